#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <sstream>

#include "adapters/tournament_save_file.h"
#include "course/catalogue.h"
#include "tests/play/tournament_saves.h"
#include "tools/commands.h"
#include "tools/tool_args.h"

namespace {
class TournamentCommandTest : public ::testing::Test {
protected:
    std::string File() const { return (dir_.path() + "/tournament").toStdString(); }
    int Show(std::ostringstream& out) {
        Game game{course_};
        InitCourse(game);
        return TournamentCommand(game, {"show", "--file", File()}, out);
    }

    const Course course_ = BuildCourse();
    QTemporaryDir dir_;
};

TEST_F(TournamentCommandTest, ShowsTheHolePlayerToPlayAndEveryCount) {
    const std::vector<std::string> saves = TournamentSaves(course_, 3, HoleCountMode::Six);
    const std::string bytes = saves[saves.size() / 2];
    const SavedTournament saved = *DecodeTournament(bytes, course_).saved;
    TournamentSaveFile(QString::fromStdString(File())).Write(bytes);
    std::ostringstream out;
    ASSERT_EQ(Show(out), 0);
    const QJsonObject shown =
        QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
    const Tournament& t = saved.tournament;
    EXPECT_EQ(shown["hole"].toInt(), t.currentHole);
    EXPECT_EQ(shown["holeName"].toString().toStdString(), course_[t.currentHole].name);
    EXPECT_EQ(shown["currentPlayer"].toInt(), t.currentPlayer);
    EXPECT_EQ(shown["state"].toString(), "turn intro");
    const QJsonArray players = shown["players"].toArray();
    ASSERT_EQ(players.size(), 3);
    for (int p = 1; p <= 3; ++p) {
        const QJsonObject player = players[p - 1].toObject();
        EXPECT_EQ(player["slot"].toInt(), p);
        EXPECT_EQ(player["name"].toString().toStdString(), t.players[p].name);
        EXPECT_EQ(player["total"].toInt(), t.players[p].totalStrokes);
        const QJsonArray strokes = player["strokes"].toArray();
        ASSERT_EQ(strokes.size(), kHoleCount);
        for (int h = 1; h <= kHoleCount; ++h)
            EXPECT_EQ(strokes[h - 1].toInt(), t.players[p].strokes[h]);
    }
    EXPECT_EQ(shown["random"].toInteger(), static_cast<qint64>(saved.random));
}

TEST_F(TournamentCommandTest, AMissingOrDamagedFileFailsWithItsReason) {
    std::ostringstream out;
    EXPECT_THROW(Show(out), std::runtime_error);
    TournamentSaveFile(QString::fromStdString(File())).Write("QVTS");
    try {
        Show(out);
        ADD_FAILURE() << "a damaged file was shown";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the tournament in " + File() + " cannot be continued: the file is cut short");
    }
    EXPECT_TRUE(out.str().empty());
}
}  // namespace
