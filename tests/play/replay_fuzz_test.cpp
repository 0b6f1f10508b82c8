// Hostile replays: thousands of seeded mutations of real ones, as a score-list server would
// receive them. Text mutations test the file's reader; mutations of the strokes themselves
// (bits of positions and velocities flipped, strokes dropped, repeated or moved, holes
// renumbered) go straight to the re-simulation. Nothing may crash, read past a table or
// roll without end. QUELVANE_FUZZ_SEED and QUELVANE_FUZZ_COUNT pick another run.
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "course/catalogue.h"
#include "play/replay_check.h"
#include "play/replay_file.h"
#include "play/saved_tournament.h"
#include "tests/play/fuzz_settings.h"
#include "tests/play/tournament_saves.h"

namespace {

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    int Draw(int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random_);
    }

    void DamageText(std::string& text) {
        if (text.empty()) return;
        const int at = Draw(0, static_cast<int>(text.size()) - 1);
        switch (Draw(0, 4)) {
            case 0:  // a digit changed: the file usually still reads
                for (int n = Draw(1, 3); n > 0; --n) {
                    const int spot = Draw(0, static_cast<int>(text.size()) - 1);
                    if (text[spot] >= '0' && text[spot] <= '9')
                        text[spot] = static_cast<char>('0' + Draw(0, 9));
                }
                break;
            case 1:  // a byte set to anything
                text[at] = static_cast<char>(Draw(0, 255));
                break;
            case 2:  // cut short
                text.resize(at);
                break;
            case 3:  // a stretch repeated
                text.insert(at, text.substr(at, Draw(1, 200)));
                break;
            case 4:  // a stretch lost
                text.erase(at, Draw(1, 200));
                break;
        }
    }

    void DamageStrokes(Replay& replay) {
        if (replay.holes.empty()) return;
        ReplayHole& hole = replay.holes[Draw(0, static_cast<int>(replay.holes.size()) - 1)];
        switch (Draw(0, 4)) {
            case 0:  // a bit of a position or velocity flipped
                if (!hole.strokes.empty()) {
                    ReplayStroke& s =
                        hole.strokes[Draw(0, static_cast<int>(hole.strokes.size()) - 1)];
                    float* values[] = {&s.x, &s.y, &s.z, &s.vx, &s.vy};
                    float& value = *values[Draw(0, 4)];
                    value = std::bit_cast<float>(std::bit_cast<std::uint32_t>(value) ^
                                                 (1u << Draw(0, 31)));
                }
                break;
            case 1:  // a stroke dropped
                if (!hole.strokes.empty())
                    hole.strokes.erase(hole.strokes.begin() +
                                       Draw(0, static_cast<int>(hole.strokes.size()) - 1));
                break;
            case 2:  // a stroke repeated
                if (!hole.strokes.empty())
                    hole.strokes.push_back(
                        hole.strokes[Draw(0, static_cast<int>(hole.strokes.size()) - 1)]);
                break;
            case 3:  // a hole renumbered
                hole.hole = Draw(-2, 40);
                break;
            case 4:  // a face changed
                if (!hole.strokes.empty()) hole.strokes.front().face = Draw(0, 60);
                break;
        }
    }

private:
    std::mt19937 random_;
};

TEST(ReplayFuzz, MutatedReplaysAreRefusedOrProveWhatTheyPlay) {
    const Course course = BuildCourse();
    // Each player's six-hole round of a tournament struck through the frame loop.
    const std::vector<std::string> saves = TournamentSaves(course, 8, HoleCountMode::Six);
    const Tournament tournament = DecodeTournament(saves.back(), course).saved->tournament;
    std::vector<Replay> replays;
    for (int p = 1; p <= kPlayerSlots; ++p) {
        FameResult series;
        series.series = kSeries6;
        series.name = tournament.players[p].name;
        replays.push_back(ReplayOfResult(tournament, p, series));
    }
    const std::uint32_t seed = FuzzSetting("QUELVANE_FUZZ_SEED", 20261213);
    const std::uint32_t count = FuzzSetting("QUELVANE_FUZZ_COUNT", 2000);
    int read = 0, proved = 0;
    for (std::uint32_t n = 0; n < count; ++n) {
        Mutator mutator(seed + n);
        Replay replay = replays[mutator.Draw(0, static_cast<int>(replays.size()) - 1)];
        if (n % 2 == 0) {
            std::string text = EncodeReplay(replay);
            for (int damages = mutator.Draw(1, 3); damages > 0; --damages) mutator.DamageText(text);
            const ReplayRead decoded = DecodeReplay(text);
            if (!decoded.replay) {
                ASSERT_FALSE(decoded.reason.empty());
                continue;
            }
            ++read;
            replay = *decoded.replay;
        } else {
            for (int damages = mutator.Draw(1, 3); damages > 0; --damages)
                mutator.DamageStrokes(replay);
        }
        const ReplayVerdict verdict = VerifyReplay(replay, course);
        if (!verdict.valid) {
            ASSERT_FALSE(verdict.reason.empty());
            continue;
        }
        ++proved;
        // What a mutation leaves valid still proves exactly the counts it plays.
        int total = 0;
        for (const ReplayedHole& played : verdict.holes) {
            ASSERT_TRUE(played.strokes >= 1 && played.strokes <= kStrokeLimitScore);
            total += played.strokes;
        }
        ASSERT_EQ(total, verdict.total);
    }
    std::printf("%u mutations: %d read after text damage, %d still valid\n", count, read, proved);
    EXPECT_GT(read, 0);
}

}  // namespace
