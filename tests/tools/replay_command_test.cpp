/*
 * Tests the replay tool command's make and verify subcommands. Each run prints one JSON line to a
 * stream that the fixture clears first. A made replay verifies with its hole counts. Verifying an
 * edited, truncated or missing file returns status 1 and a reason, and bad options throw
 * UsageError with nothing printed.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "course/catalogue.h"
#include "tools/commands.h"
#include "tools/tool_args.h"

namespace {
class ReplayCommandTest : public ::testing::Test {
protected:
    // The stream is cleared first, so each check sees only this run's line.
    int Run(const std::vector<std::string>& options) {
        out_.str("");
        return ReplayCommand(game_, options, out_);
    }
    std::string File(const char* name) const { return dir_.filePath(name).toStdString(); }
    static std::string Read(const std::string& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& file, const std::string& text) {
        // The temporary stream is flushed and closed at the end of the statement, before the next
        // Run reads the file.
        std::ofstream(file) << text;
    }

    const Course course_ = BuildCourse();
    // Declared after course_, so course_ is already built when game_ is constructed from it.
    Game game_{course_};
    QTemporaryDir dir_;
    std::ostringstream out_;
};

TEST_F(ReplayCommandTest, AMadeReplayVerifiesWithItsCountsAndATamperedOneDoesNot) {
    const std::string file = File("round.json");
    // The total is 1 stroke on hole 26 plus 2 on hole 23, which is 3, with the holes kept in the
    // order given.
    ASSERT_EQ(Run({"make", "--holes", "26,23", "--name", "Anna", "--out", file}), 0);
    EXPECT_EQ(out_.str(), "{\"made\":true,\"file\":\"" + file + "\",\"total\":3}\n");

    ASSERT_EQ(Run({"verify", file}), 0);
    EXPECT_EQ(out_.str(),
              "{\"valid\":true,\"name\":\"Anna\",\"holes\":[{\"hole\":26,\"strokes\":1},"
              "{\"hole\":23,\"strokes\":2}],\"total\":3}\n");

    std::string text = Read(file);
    // The search text is exactly 12 characters. If it were absent, find would give npos and
    // replace would throw std::out_of_range.
    text.replace(text.find("\"physics\": 1"), 12, "\"physics\": 7");
    Write(file, text);
    EXPECT_EQ(Run({"verify", file}), 1);
    EXPECT_EQ(out_.str(),
              "{\"valid\":false,\"reason\":\"it was made with physics version 7, this game "
              "plays version 1\"}\n");

    Write(file, "{\"format\": 1");
    EXPECT_EQ(Run({"verify", file}), 1);
    EXPECT_EQ(out_.str(), "{\"valid\":false,\"reason\":\"it is not JSON text\"}\n");
    // A missing file is a failed verify with status 1, not an exception.
    EXPECT_EQ(Run({"verify", File("missing.json")}), 1);
    EXPECT_EQ(out_.str(), "{\"valid\":false,\"reason\":\"the file cannot be read\"}\n");
}

TEST_F(ReplayCommandTest, RefusesBadArguments) {
    const std::string out = File("r.json");
    // Refused option lists include make without --out, holes 0 or 37, a repeated hole, an empty
    // holes list, an empty name or a 17-character name, and verify with no file, two files, or a
    // --file option.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"show"},
        {"make", "--holes", "1", "--name", "A"},
        {"make", "--holes", "0", "--name", "A", "--out", out},
        {"make", "--holes", "1,37", "--name", "A", "--out", out},
        {"make", "--holes", "1,1", "--name", "A", "--out", out},
        {"make", "--holes", "", "--name", "A", "--out", out},
        {"make", "--holes", "1", "--name", "", "--out", out},
        {"make", "--holes", "1", "--name", "Seventeen letters", "--out", out},
        {"verify"},
        {"verify", "a.json", "b.json"},
        {"verify", "--file", "a.json"},
    };
    for (const auto& options : bad) {
        EXPECT_THROW(Run(options), UsageError) << ::testing::PrintToString(options);
        EXPECT_EQ(out_.str(), "");
    }
}
}  // namespace
