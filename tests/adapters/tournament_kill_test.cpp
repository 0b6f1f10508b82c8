// The tournament file against the game being killed at any moment: across strokes, hole
// changes, the end of tournaments and exits, the file is always the last whole save or
// none, never something the next start has to refuse.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <random>
#include <set>

#include "adapters/tournament_save_file.h"
#include "course/catalogue.h"
#include "play/saved_tournament.h"

namespace {
TEST(TournamentKill, KilledAtAnyMomentTheFileIsWholeOrAbsent) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Dolvarn/Quelvane/tournament";
    const Course course = BuildCourse();
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> microseconds(0, 40000);
    int found = 0;
    std::set<int> holes;
    for (int kill = 1; kill <= 200; ++kill) {
        SCOPED_TRACE(::testing::Message() << "kill " << kill);
        QProcess game;
        game.start(TOURNAMENT_FILE_HELPER, {path, QString::number(kill)});
        ASSERT_TRUE(game.waitForStarted());
        ASSERT_TRUE(game.waitForReadyRead(30000));
        ASSERT_EQ(game.readLine().trimmed(), "playing");
        QThread::usleep(microseconds(random));
        ::kill(static_cast<pid_t>(game.processId()), SIGKILL);
        ASSERT_TRUE(game.waitForFinished());
        ASSERT_EQ(game.exitStatus(), QProcess::CrashExit) << game.readAll().toStdString();

        TournamentSaveFile file(path);
        if (file.Exists()) {
            ++found;
            const TournamentVerdict verdict = DecodeTournament(*file.Read(), course);
            ASSERT_TRUE(verdict.saved.has_value()) << verdict.reason;
            holes.insert(verdict.saved->tournament.currentHole);
        }
        ASSERT_FALSE(QFile::exists(path + ".damaged"));
    }
    // The kills fall all over the tournaments: on many holes, with a tournament to continue
    // nearly always (a new one starts as soon as one ends).
    EXPECT_GT(found, 100);
    EXPECT_GE(holes.size(), 4u);
    std::cout << found << " of 200 kills left a tournament to continue, on " << holes.size()
              << " different holes\n";
}
}  // namespace
