/*
 * Tests the records tool command against a store file in the fixture's temporary folder, reading
 * each run's output back as JSON. Each run builds a new Game on the course, initialises it, calls
 * RecordsCommand with the given options and parses what it printed as one JSON object, so nothing
 * but the store file carries from one run to the next. The helpers find a list by its title and a
 * place in it by number. The tests cover a fresh store's shape, what one entry changes, refusals
 * that print nothing and create no file, and damaged stores that are reported and left byte for
 * byte as they were.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <sstream>

#include "course/catalogue.h"
#include "tools/commands.h"
#include "tools/tool_args.h"

namespace {
class RecordsCommandTest : public ::testing::Test {
protected:
    // The folder is new for each test, so every test starts with no store file.
    std::string StoreFile() const { return (dir_.path() + "/Quelvane.conf").toStdString(); }
    // A run must return status 0. If the output is not JSON, fromJson gives a null document, whose
    // object is empty, so the comparisons fail instead of crashing.
    QJsonObject Run(const std::vector<std::string>& options) {
        Game game{course_};
        InitCourse(game);
        std::ostringstream out;
        EXPECT_EQ(RecordsCommand(game, options, out), 0);
        return QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
    }
    QJsonObject Enter(const std::string& name, const std::string& holes) {
        return Run({"enter", "--store", StoreFile(), "--name", name, "--holes", holes});
    }
    // A title that matches no list gives an empty object.
    static QJsonObject List(const QJsonObject& store, const QString& title) {
        for (const QJsonValue list : store["lists"].toArray())
            if (list["list"] == title) return list.toObject();
        return {};
    }
    // Places count from 1, so place 1 reads index 0 of the places array.
    static QJsonObject Place(const QJsonObject& store, const QString& title, int place) {
        return List(store, title)["places"].toArray()[place - 1].toObject();
    }

    const Course course_ = BuildCourse();
    QTemporaryDir dir_;
};

TEST_F(RecordsCommandTest, ShowsAFreshStoreAsFortyEmptyLists) {
    const QJsonObject store = Enter("Ann", "1:9");  // enters no list: the store as it starts
    // Show must print the same object that enter printed, which shows that enter's output is the
    // whole store after the entry.
    const QJsonObject shown = Run({"show", "--store", StoreFile()});
    EXPECT_EQ(shown, store);
    EXPECT_EQ(shown["rcs1"].toInt(), 17225000);
    EXPECT_EQ(shown["rcs2"].toInt(), 17225000);
    EXPECT_EQ(shown["checksum"].toInt(), 17225000);
    EXPECT_TRUE(shown["valid"].toBool());
    const QJsonArray lists = shown["lists"].toArray();
    // The four series lists come first, at indices 0 to 3, then one list per hole at indices 4 to
    // 39: 4 + 36 = 40.
    ASSERT_EQ(lists.size(), 40);
    EXPECT_EQ(lists[0]["list"], "36 holes");
    EXPECT_EQ(lists[3]["list"], "6 holes");
    EXPECT_EQ(lists[4]["list"], "hole 1");
    EXPECT_EQ(lists[39]["list"], "hole 36");
    // An empty place reads place -1 and an empty name, and holds one stroke entry for each hole of
    // its list, 18 here.
    const QJsonObject empty = Place(shown, "18 holes", 10);
    EXPECT_EQ(empty["place"].toInt(), -1);
    EXPECT_EQ(empty["name"].toString(), "");
    EXPECT_EQ(empty["strokes"].toArray().size(), 18);
    EXPECT_EQ(empty["total"].toInt(), 777);
}

TEST_F(RecordsCommandTest, EnterPlaysOneTournamentOfThoseHoles) {
    // Ann and then Bea both take 2 strokes on hole 3. Bea stands second in the list, but her place
    // field is 1, so equal counts share a place and the earlier entry is listed first.
    Enter("Ann", "3:2");
    const QJsonObject store = Enter("Bea", "6:1,5:2,4:3,3:2,2:9,1:3");
    EXPECT_TRUE(store["valid"].toBool());
    EXPECT_EQ(Place(store, "hole 3", 1)["name"], "Ann");
    EXPECT_EQ(Place(store, "hole 3", 2)["name"], "Bea");
    EXPECT_EQ(Place(store, "hole 3", 2)["place"].toInt(), 1);
    EXPECT_EQ(Place(store, "hole 2", 1)["place"].toInt(), -1);  // 9 strokes enter no hole list
    // The holes were given from 6 down to 1, yet the strokes are listed by hole number:
    // 3+9+2+3+2+1 = 20.
    const QJsonObject six = Place(store, "6 holes", 1);
    EXPECT_EQ(six["name"], "Bea");
    EXPECT_EQ(six["total"].toInt(), 20);
    EXPECT_EQ(six["strokes"].toArray(), QJsonArray({3, 9, 2, 3, 2, 1}));
    EXPECT_EQ(Place(store, "12 holes", 1)["place"].toInt(), -1);
    // Reading the file back with show gives exactly what enter printed.
    EXPECT_EQ(Run({"show", "--store", StoreFile()}), store);
}

// Each option list must throw UsageError before any output, whether a subcommand or a required
// option is missing, the name is empty or not UTF-8, or the holes text is malformed, out of range
// or repeats a hole.
TEST_F(RecordsCommandTest, RefusesBadArguments) {
    const std::string file = StoreFile();
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"list"},
        {"show", "--hole", "3"},
        {"enter", "--name", "Ann", "--holes", "1:2"},
        {"enter", "--store", file, "--holes", "1:2"},
        {"enter", "--store", file, "--name", "", "--holes", "1:2"},
        {"enter", "--store", file, "--name", "\xff\xfe", "--holes", "1:2"},
        {"enter", "--store", file, "--name", "Ann", "--holes", "37:2"},
        {"enter", "--store", file, "--name", "Ann", "--holes", "1:8"},
        {"enter", "--store", file, "--name", "Ann", "--holes", "1:0"},
        {"enter", "--store", file, "--name", "Ann", "--holes", "1:2,1:3"},
        {"enter", "--store", file, "--name", "Ann", "--holes", "1-2"},
        {"enter", "--store", file, "--name", "Ann", "--holes", "1:2,"},
    };
    for (const auto& options : bad) {
        Game game{course_};
        std::ostringstream out;
        EXPECT_THROW(RecordsCommand(game, options, out), UsageError)
            << testing::PrintToString(options);
        EXPECT_EQ(out.str(), "");
    }
    // No refused run created the store file.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
}

TEST_F(RecordsCommandTest, DamagedStoreIsJudgedAsTheGameJudgesItAndLeftAsItIs) {
    struct Case {
        const char* what;
        // A plain function pointer, which each captureless lambda below converts to.
        QByteArray (*damage)(QByteArray);
    };
    const Case cases[] = {
        {"a number changed", [](QByteArray text) { return text.replace("hs_3_1=2", "hs_3_1=1"); }},
        {"a line without =", [](QByteArray text) { return text + "stray line\n"; }},
        {"rcs1 gone", [](QByteArray text) { return text.replace("rcs1=", "rcs0="); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's file, so Enter starts from a fresh store.
        QFile::remove(QString::fromStdString(StoreFile()));
        Enter("Ann", "3:2");
        QFile file(QString::fromStdString(StoreFile()));
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        const QByteArray damaged = c.damage(file.readAll());
        file.close();
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write(damaged);
        file.close();

        const QJsonObject shown = Run({"show", "--store", StoreFile()});
        EXPECT_FALSE(shown["valid"].toBool());
        EXPECT_EQ(shown["state"].toString(), "damaged");
        Game game{course_};
        std::ostringstream out;
        // Entering into a damaged store throws std::runtime_error, not UsageError.
        EXPECT_THROW(
            RecordsCommand(
                game, {"enter", "--store", StoreFile(), "--name", "Bo", "--holes", "3:1"}, out),
            std::runtime_error);
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        // The file still holds exactly the damaged bytes.
        EXPECT_EQ(file.readAll(), damaged);
    }
}
}  // namespace
