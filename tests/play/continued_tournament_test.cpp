// A tournament interrupted at awkward moments and continued from its file goes on exactly
// as the same tournament played straight through: the same holes, strokes, balls and random
// numbers, and every finished hole in the Hole of Fame once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "course/catalogue.h"
#include "records/load_records.h"
#include "tests/play/play_rig.h"
#include "tests/play/stroke_finder.h"

namespace {
/// The game dying at this point: nothing after it happens.
struct Crash {};

/// The tournament file on a disk that survives every crash, watched by the test.
class WatchedFile : public MemoryTournamentFile {
public:
    bool Write(const std::string& written) override {
        if (beforeWrite) beforeWrite();
        const bool ok = MemoryTournamentFile::Write(written);
        if (afterWrite) afterWrite(written);
        return ok;
    }
    std::function<void()> beforeWrite;
    std::function<void(const std::string&)> afterWrite;
};

/// One start of the game on the disk's store and file: what a crash throws away.
struct GameRun : PlayRig {
    GameRun(const Course& course, MemoryStore& store, TournamentFile& file, std::int64_t ticks,
            std::uint32_t clockSeed)
        : PlayRig(course, store, file) {
        InitCourse(game);
        LoadRecords(game.fame, records);
        loop.StartClock(ticks);
        random.Seed(clockSeed);
    }
};

/// The three players at the table: slot 2 searches for good strokes, 5 and 7 play a fixed
/// cycle of drags (7 with the right button).
struct Players {
    void Stroke(GameRun& run) {
        static constexpr AimPoint kDrags[] = {{-40, 25}, {60, -10}, {-15, -70},
                                              {90, 45},  {-120, 0}, {30, 80}};
        Game& game = run.game;
        const AimPoint press{static_cast<int>(game.ballOnScreen.screenX),
                             static_cast<int>(game.ballOnScreen.screenY) - 7};
        AimPoint release;
        MouseButton button = MouseButton::Left;
        if (game.tournament.currentPlayer == 2) {
            release = FindStroke(game);
        } else {
            const AimPoint d = kDrags[drag++ % std::size(kDrags)];
            release = {press.x + d.x, press.y + d.y};
            if (game.tournament.currentPlayer == 7) button = MouseButton::Right;
        }
        run.loop.MouseDown(button, press.x, press.y);
        run.loop.MouseMove(release.x, release.y);
        run.loop.MouseUp(release.x, release.y);
    }
    int drag = 0;
};

/// Where a tournament is interrupted, each counted from 1 over the whole tournament.
struct Interruptions {
    std::set<int> crashBeforeWrite;   ///< the game dies just before this file write...
    std::set<int> crashAtFameSave;    ///< ... just before this save of the Hole of Fame
    std::set<int> crashBeforeResave;  ///< ... just before this write after such a save
    std::set<int> crashWhileRolling;  ///< ... in the 10th frame of this stroke's roll
    std::set<int> exitInIntro;        ///< the player quits in the 5th frame of this turn intro
    std::set<int> exitWhileAiming;    ///< the player quits while this turn waits for a stroke
};

struct Outcome {
    Tournament tournament;
    HoleOfFame fame;
    std::vector<std::string> writes;  ///< every file write but those on exit, in order
    int fameSaves = 0, resaves = 0, strokes = 0;
    std::map<std::string, int> interruptions;  ///< how often each kind happened
};

/// Every figure of a tournament record, bit for bit.
std::string RecordBytes(const Tournament& tournament) {
    SavedTournament saved;
    saved.tournament = tournament;
    return EncodeTournament(saved);
}

class ContinuedTournament : public ::testing::Test {
protected:
    Outcome Play(const Interruptions& at) {
        Outcome outcome;
        MemoryStore store;
        WatchedFile file;
        Players players;
        int writes = 0, intros = 0, aims = 0;
        int dragAtLastWrite = 0;
        bool exiting = false, starting = true, fameSavedSinceWrite = false;
        file.beforeWrite = [&] {
            if (starting) return;
            if (at.crashBeforeWrite.count(++writes)) Die(outcome, "before a write");
            if (fameSavedSinceWrite && HoldsResults(file) &&
                at.crashBeforeResave.count(++outcome.resaves))
                Die(outcome, "between the Hole of Fame and the file");
        };
        file.afterWrite = [&](const std::string& bytes) {
            dragAtLastWrite = players.drag;
            fameSavedSinceWrite = false;
            if (!exiting) outcome.writes.push_back(bytes);
        };
        // Only the saves that enter results of finished holes.
        store.beforeEachLock = [&](MemoryStore&) {
            if (starting || !HoldsResults(file)) return;
            if (at.crashAtFameSave.count(++outcome.fameSaves))
                Die(outcome, "between the file and the Hole of Fame");
            fameSavedSinceWrite = true;
        };

        std::int64_t ticks = 7000000;
        auto run = std::make_unique<GameRun>(course_, store, file, ticks, 1);
        starting = false;
        run->random.Seed(424242);
        Tournament& settings = run->game.tournament;
        for (int p : {2, 5, 7}) {
            settings.players[p].name = "P" + std::to_string(p);
            settings.players[p].status = PlayerStatus::Playing;
        }
        settings.holeCountMode = HoleCountMode::Twelve;
        settings.holeOrder = HoleOrder::Random;
        settings.playerOrder = PlayerOrder::Random;
        // Every start but the first comes up with another seed from the clock.
        const auto restart = [&] {
            // Nothing dies again while the game comes up.
            starting = true;
            exiting = false;
            run.reset();
            players.drag = dragAtLastWrite;
            run = std::make_unique<GameRun>(course_, store, file, ticks,
                                            99 + static_cast<std::uint32_t>(writes));
            EXPECT_EQ(run->loop.FindInterruptedTournament().kind,
                      PlayLoop::Interrupted::Kind::Waiting);
            run->loop.ContinueTournament();
            starting = false;
        };
        const auto exit = [&](const char* when) {
            ++outcome.interruptions[when];
            exiting = true;
            run->loop.KeepTournamentOnExit();
            exiting = false;
            restart();
        };
        try {
            run->loop.StartTournamentPlay();
        } catch (const Crash&) {
            ADD_FAILURE() << "no crash is planned at the start";
        }

        int rollFrame = 0;
        for (int step = 0; step < 600000 && run->game.playState != PlayState::Idle; ++step) {
            try {
                Game& game = run->game;
                if (game.playState == PlayState::Aiming) {
                    if (at.exitWhileAiming.count(++aims)) {
                        exit("exit while aiming");
                        continue;
                    }
                    ++outcome.strokes;
                    rollFrame = 0;
                    players.Stroke(*run);
                    continue;
                }
                if (game.playState == PlayState::TurnIntro && game.intro.frame == 4 &&
                    at.exitInIntro.count(++intros)) {
                    exit("exit in a turn intro");
                    continue;
                }
                if (game.playState == PlayState::Rolling && ++rollFrame == 10 &&
                    at.crashWhileRolling.count(outcome.strokes))
                    Die(outcome, "while rolling");
                ticks += 20;
                run->loop.AppIdle(ticks);
            } catch (const Crash&) {
                restart();
            }
        }
        EXPECT_EQ(run->game.playState, PlayState::Idle);
        outcome.tournament = run->game.tournament;
        outcome.fame = run->game.fame;
        EXPECT_FALSE(file.Exists());
        return outcome;
    }

    /// The file holds results that may not be in the Hole of Fame yet.
    bool HoldsResults(const WatchedFile& file) const {
        if (!file.bytes) return false;
        const TournamentVerdict verdict = DecodeTournament(*file.bytes, course_);
        return verdict.saved && !verdict.saved->unenteredResults.empty();
    }

    static void Die(Outcome& outcome, const char* when) {
        ++outcome.interruptions[when];
        throw Crash{};
    }

    const Course course_ = BuildCourse();
};

TEST_F(ContinuedTournament, InterruptedAtManyPointsEndsBitForBitAsPlayedStraight) {
    const Outcome straight = Play({});
    EXPECT_EQ(straight.tournament.players[2].totalStrokes, 14);  // the golden tournament
    EXPECT_TRUE(straight.interruptions.empty());

    Interruptions at;
    at.crashBeforeWrite = {5, 40, 111};
    at.crashAtFameSave = {2, 8, 13};
    at.crashBeforeResave = {4, 13};
    at.crashWhileRolling = {12, 90};
    at.exitInIntro = {20, 120};
    at.exitWhileAiming = {33, 150};
    const Outcome interrupted = Play(at);
    const std::map<std::string, int> planned = {
        {"before a write", 3},
        {"between the file and the Hole of Fame", 3},
        {"between the Hole of Fame and the file", 2},
        {"while rolling", 2},
        {"exit in a turn intro", 2},
        {"exit while aiming", 2},
    };
    EXPECT_EQ(interrupted.interruptions, planned);
    // The strokes cut off while rolling and before their files were written are replayed.
    EXPECT_GT(interrupted.strokes, straight.strokes);

    // Every figure of the record, every ball and the generator's state at every turn.
    EXPECT_EQ(RecordBytes(interrupted.tournament), RecordBytes(straight.tournament));
    const std::set<std::string> straightWrites(straight.writes.begin(), straight.writes.end());
    for (std::size_t i = 0; i < interrupted.writes.size(); ++i)
        EXPECT_TRUE(straightWrites.count(interrupted.writes[i])) << "write " << i;
    // Each finished hole and series entered exactly once, however the game died.
    EXPECT_TRUE(SameLists(interrupted.fame, straight.fame));
}
}  // namespace
