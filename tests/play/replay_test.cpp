/*
 * Tests how replays are checked, written and read, and how a played tournament stores them. The
 * ReplayTest fixture builds the course once for the whole suite. Replays are made either from the
 * stroke search's plan or from given velocities struck through Roll. Each test then either checks
 * VerifyReplay's verdict (counts per hole, total, or the exact refusal reason) or round-trips text
 * through EncodeReplay and DecodeReplay. The tournament tests play real rounds through the frame
 * loop, then check that the stored replays prove every player's counts and every listed place.
 */
#include "play/replay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "course/catalogue.h"
#include "course/solid.h"
#include "play/replay_check.h"
#include "play/replay_file.h"
#include "play/saved_tournament.h"
#include "records/replay_key.h"
#include "tests/play/memory_replay_shelf.h"
#include "tests/play/replay_holes.h"
#include "tests/play/tournament_saves.h"

namespace {

// Shares one Course across all tests of the suite, so the costly BuildCourse runs only once.
class ReplayTest : public ::testing::Test {
protected:
    // SetUpTestSuite runs before the first test and TearDownTestSuite after the last, so course_
    // is valid inside every test body and owned only by these two.
    static void SetUpTestSuite() { course_ = new Course(BuildCourse()); }
    static void TearDownTestSuite() { delete course_; }

    static ReplayHole Searched(int number) { return SearchedHole(*course_, number); }
    // Each recorded stroke starts where the previous one came to rest, which is exactly what
    // VerifyReplay requires of a stroke's starting position.
    static ReplayHole Played(int number, const std::vector<BallVelocity>& velocities) {
        return PlayedHole(*course_, number, velocities);
    }

    // Every replay made here carries the name "Anna", a valid name, so name checks never decide a
    // verdict in these tests.
    static Replay Of(std::vector<ReplayHole> holes) {
        Replay replay;
        replay.name = "Anna";
        replay.holes = std::move(holes);
        return replay;
    }

    static Course* course_;
};
Course* ReplayTest::course_ = nullptr;

TEST_F(ReplayTest, ReplaysPlayAgainToTheirCounts) {
    // Seven taps at 0.5 never reach the cup on hole 1. The case below shows that seven misses
    // count as kStrokeLimitScore rather than being refused.
    const std::vector<BallVelocity> sevenTaps(7, BallVelocity{0.5f, 0.0f});
    const struct {
        const char* what;
        Replay replay;
        std::vector<int> counts;
    } cases[] = {
        {"one hole in one", Of({Searched(1)}), {1}},
        {"a hole in two", Of({Searched(23)}), {2}},
        {"holes in any order", Of({Searched(3), Searched(1)}), {1, 1}},
        {"seven misses score 9", Of({Played(1, sevenTaps)}), {kStrokeLimitScore}},
    };
    // Expects verdict.holes in the replay's own order, so the "3 then 1" case is kept as played,
    // not sorted.
    for (const auto& c : cases) {
        const ReplayVerdict verdict = VerifyReplay(c.replay, *course_);
        ASSERT_TRUE(verdict.valid) << c.what << ": " << verdict.reason;
        int total = 0;
        ASSERT_EQ(verdict.holes.size(), c.counts.size()) << c.what;
        for (std::size_t h = 0; h < c.counts.size(); ++h) {
            EXPECT_EQ(verdict.holes[h].hole, c.replay.holes[h].hole) << c.what;
            EXPECT_EQ(verdict.holes[h].strokes, c.counts[h]) << c.what;
            total += c.counts[h];
        }
        EXPECT_EQ(verdict.total, total) << c.what;
        // None of these replays covers more than two holes, so none may pass as a full set of
        // counts.
        EXPECT_FALSE(ThirtySixHoleCounts(verdict)) << c.what;
    }
}

// Each case changes one thing in an honest replay and expects the exact reason string. A refused
// verdict must also carry no per-hole counts and a total of 0, never partial results.
TEST_F(ReplayTest, TamperedReplaysAreRefusedWithTheirReason) {
    const Replay honest = Of({Searched(1), Searched(23)});
    ASSERT_TRUE(VerifyReplay(honest, *course_).valid);
    // The cases that erase the first stroke of hole 23 or nudge its second rely on that hole
    // having exactly two strokes.
    ASSERT_EQ(honest.holes[1].strokes.size(), 2u);
    const struct {
        const char* reason;
        std::function<void(Replay&)> tamper;
    } cases[] = {
        {"hole 1 does not end in the cup", [](Replay& r) { r.holes[0].strokes[0].vx *= 0.5f; }},
        {"stroke 1 of hole 23 does not start where the ball lay",
         [](Replay& r) { r.holes[1].strokes.erase(r.holes[1].strokes.begin()); }},
        {"stroke 2 of hole 23 does not start where the ball lay",
         [](Replay& r) {
             // nextafter moves x by a single float step toward zero. The expected refusal shows
             // that starting positions must match the previous resting place exactly, with no
             // tolerance.
             r.holes[1].strokes[1].x = std::nextafter(r.holes[1].strokes[1].x, 0.0f);
         }},
        {"hole 37 is not a hole of the course", [](Replay& r) { r.holes[0].hole = 37; }},
        {"hole 0 is not a hole of the course", [](Replay& r) { r.holes[0].hole = 0; }},
        {"hole 1 is played twice", [](Replay& r) { r.holes[1] = r.holes[0]; }},
        {"it was made with physics version 2, this game plays version 1",
         [](Replay& r) { r.physics = 2; }},
        {"stroke 1 of hole 1 is faster than any stroke can be",
         [](Replay& r) { r.holes[0].strokes[0].vx = 80.0f; }},
        {"stroke 1 of hole 1 is faster than any stroke can be",
         [](Replay& r) { r.holes[0].strokes[0].vy = std::numeric_limits<float>::quiet_NaN(); }},
        {"hole 23 has no strokes", [](Replay& r) { r.holes[1].strokes.clear(); }},
        {"hole 1 goes on after the ball dropped into the cup",
         [](Replay& r) { r.holes[0].strokes.push_back(r.holes[0].strokes[0]); }},
        {"hole 1 has more than 7 strokes",
         [](Replay& r) { r.holes[0].strokes.resize(8, r.holes[0].strokes[0]); }},
        {"it has no holes", [](Replay& r) { r.holes.clear(); }},
    };
    for (const auto& c : cases) {
        Replay replay = honest;
        c.tamper(replay);
        const ReplayVerdict verdict = VerifyReplay(replay, *course_);
        EXPECT_FALSE(verdict.valid) << c.reason;
        EXPECT_EQ(verdict.reason, c.reason);
        EXPECT_TRUE(verdict.holes.empty());
        EXPECT_EQ(verdict.total, 0);
    }
}

// With eight taps the limit is exceeded. With two removed, six taps is under the limit but the
// ball is not in the cup, so a hole is accepted only if it ends in the cup or stops at exactly
// seven strokes.
TEST_F(ReplayTest, AMissAfterTheSeventhStrokeOrARollWithoutEndIsRefused) {
    std::vector<BallVelocity> eightTaps(8, BallVelocity{0.5f, 0.0f});
    EXPECT_EQ(VerifyReplay(Of({Played(1, eightTaps)}), *course_).reason,
              "hole 1 has more than 7 strokes");
    eightTaps.pop_back();
    eightTaps.pop_back();
    EXPECT_EQ(VerifyReplay(Of({Played(1, eightTaps)}), *course_).reason,
              "hole 1 does not end in the cup");
}

// The replays are rebuilt from the tournament's recorded strokes for each player slot.
TEST_F(ReplayTest, TheStrokesOfAPlayedTournamentProveEveryPlayersSeries) {
    // Eight players over six holes in random order, struck through the real frame loop.
    const std::vector<std::string> saves = TournamentSaves(*course_, 8, HoleCountMode::Six);
    const SavedTournament last = *DecodeTournament(saves.back(), *course_).saved;
    const Tournament& tournament = last.tournament;
    int strokes = 0;
    for (int p = 1; p <= kPlayerSlots; ++p) {
        const PlayerRecord& player = tournament.players[p];
        FameResult series;
        series.series = kSeries6;
        series.name = player.name;
        const Replay replay = ReplayOfResult(tournament, p, series);
        const ReplayVerdict verdict = VerifyReplay(replay, *course_);
        ASSERT_TRUE(verdict.valid) << player.name << ": " << verdict.reason;
        // Each replayed hole's count must equal the player's stored count for that hole number,
        // not for its position in the round.
        for (const ReplayedHole& played : verdict.holes)
            EXPECT_EQ(played.strokes, player.strokes[played.hole])
                << player.name << ", hole " << played.hole;
        EXPECT_EQ(verdict.total, player.totalStrokes) << player.name;
        for (const ReplayHole& hole : replay.holes)
            strokes += static_cast<int>(hole.strokes.size());
    }
    // Together the players' replays hold every recorded stroke once: their sum equals the
    // tournament's stroke list.
    EXPECT_EQ(static_cast<std::size_t>(strokes), tournament.strokes.size());
}

// A stale replay is placed on the shelf before play. Afterwards the shelf holds exactly one replay
// per listed key, so entries for places no longer listed are removed.
TEST_F(ReplayTest, APlayedTournamentKeepsTheReplayOfEveryListedPlace) {
    MemoryStore store;
    MemoryReplayShelf shelf;
    MemoryTournamentFile file;
    PlayRig rig{*course_, store, file, &shelf};
    const Game& game = rig.game;
    shelf.Put("hole1-stale", "a place that has dropped out");
    PlayTournament(rig.game, rig.loop, rig.random, 3, HoleCountMode::Six);

    const std::vector<std::string> listed = ListedReplayKeys(game.fame);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(shelf.replays.size(), listed.size());
    for (const std::string& key : listed) {
        const std::optional<std::string> text = shelf.Get(key);
        ASSERT_TRUE(text) << key;
        const ReplayRead read = DecodeReplay(*text);
        ASSERT_TRUE(read.replay) << read.reason;
        EXPECT_TRUE(VerifyReplay(*read.replay, *course_).valid) << key;
    }
    // Each place finds the replay that proves what it shows.
    const FameList& series = game.fame.series[kSeries6];
    // place % 3 + 1 maps 1→2, 2→3, 3→1. Each replay must therefore be refused against a different
    // place's entry, not only accepted for its own.
    for (int place = 1; place <= 3; ++place) {
        const Replay replay =
            *DecodeReplay(*shelf.Get(ReplayKey(kSeries6, 0, series[place]))).replay;
        EXPECT_TRUE(ReplayShowsPlace(VerifyReplay(replay, *course_), replay.name, kSeries6, 0,
                                     series[place]));
        EXPECT_FALSE(ReplayShowsPlace(VerifyReplay(replay, *course_), replay.name, kSeries6, 0,
                                      series[place % 3 + 1]));
    }
}

// The name holds a quote, a backslash and non-ASCII letters. The added stroke holds -0.0, the
// smallest denormal, the largest float and a tiny negative value, all of which must survive the
// text form.
TEST_F(ReplayTest, FilesReadBackBitForBit) {
    Replay replay = Of({Searched(23)});
    replay.name = "Zoë \"Ace\" \\ Ł";
    replay.holes.push_back({5,
                            {{3, -0.0f, std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::max(), 0.1f, -1.0e-7f}}});
    const std::string text = EncodeReplay(replay);
    const ReplayRead read = DecodeReplay(text);
    ASSERT_TRUE(read.replay) << read.reason;
    ASSERT_EQ(read.replay->holes.size(), 2u);
    const ReplayStroke& odd = read.replay->holes[1].strokes[0];
    EXPECT_TRUE(std::signbit(odd.x));
    // memcmp compares bits, so it also tells -0.0 from 0.0, which == would treat as equal.
    for (std::size_t h = 0; h < replay.holes.size(); ++h)
        for (std::size_t s = 0; s < replay.holes[h].strokes.size(); ++s)
            EXPECT_EQ(std::memcmp(&read.replay->holes[h].strokes[s], &replay.holes[h].strokes[s],
                                  sizeof(ReplayStroke)),
                      0);
    EXPECT_EQ(*read.replay, replay);
    // Re-encoding the decoded replay must give the same text, so the encoding is deterministic.
    EXPECT_EQ(EncodeReplay(*read.replay), text);
}

TEST_F(ReplayTest, TheLargestReplayFitsTheFileLimit) {
    // Every hole to the stroke limit, every number as long as a float's decimal gets.
    Replay replay;
    // Sixteen characters, the name limit, each taking four bytes in UTF-8, gives 64 bytes: the
    // longest name the reader accepts.
    for (int i = 0; i < 16; ++i) replay.name += "\xF0\x9F\x8F\x8C";  // four bytes each
    const float longest = -1.17549421e-38f;
    // Every hole of the course, each with kStrokeLimit strokes, using the highest face number
    // allowed.
    for (int h = 1; h <= kHoleCount; ++h)
        replay.holes.push_back(
            {h, std::vector<ReplayStroke>(
                    kStrokeLimit, {kMaxFaces, longest, longest, longest, longest, longest})});
    const std::string text = EncodeReplay(replay);
    EXPECT_LE(text.size(), kMostReplayBytes);
    EXPECT_TRUE(DecodeReplay(text).replay);
}

// Each case is written to fail one check only, so its reason shows which check comes first. For
// example, 37 holes of empty strokes is refused for length before the strokes are looked at. The
// 0.1 velocity is refused because, as a double, it is not exactly a 32-bit float.
TEST_F(ReplayTest, MalformedFilesAreRefusedWithTheirReason) {
    const std::string stroke = "[1, 0, 0, 0, 1, 1]";
    const auto file = [](const std::string& name, const std::string& holes) {
        return "{\"format\": 1, \"physics\": 1, \"name\": " + name + ", \"holes\": " + holes + "}";
    };
    const std::string oneHole = "[{\"hole\": 1, \"strokes\": [" + stroke + "]}]";
    // eightStrokes has one stroke more than kStrokeLimit for a single hole.
    std::string manyHoles = "[", eightStrokes = "[{\"hole\": 1, \"strokes\": [";
    for (int h = 0; h < 37; ++h)
        manyHoles += (h ? "," : "") + std::string("{\"hole\": 1, \"strokes\": []}");
    manyHoles += "]";
    for (int s = 0; s < 8; ++s) eightStrokes += (s ? "," : "") + stroke;
    eightStrokes += "]}]";
    const struct {
        std::string text, reason;
    } cases[] = {
        {"", "it is not JSON text"},
        {"{\"format\": 1,", "it is not JSON text"},
        {"[1, 2]", "it is not a replay"},
        {"{\"format\": 2, \"physics\": 1, \"name\": \"A\", \"holes\": []}",
         "it is in a format this game does not read"},
        {"{\"physics\": 1, \"name\": \"A\", \"holes\": []}", "the format is missing"},
        {file("7", oneHole), "the name is not text"},
        {file("\"Seventeen letters\"", oneHole), "the name is longer than 16 characters"},
        {file("\"Tab\\there\"", oneHole), "the name holds control characters"},
        {file("\"A\"", manyHoles), "the list of holes is too long"},
        {file("\"A\"", eightStrokes), "a hole's strokes is too long"},
        {file("\"A\"", "[{\"strokes\": []}]"), "a hole's number is missing"},
        {file("\"A\"", "[{\"hole\": 1.5, \"strokes\": []}]"),
         "a hole's number is not a whole number"},
        {file("\"A\"", "[{\"hole\": 1, \"strokes\": [[1, 0, 0, 0, 1]]}]"),
         "a stroke is not a list of six numbers"},
        {file("\"A\"", "[{\"hole\": 1, \"strokes\": [[0, 0, 0, 0, 1, 1]]}]"),
         "a stroke's face is out of range"},
        {file("\"A\"", "[{\"hole\": 1, \"strokes\": [[1, 0, 0, 0, 0.1, 1]]}]"),
         "a stroke's velocity is not a 32-bit float"},
        {file("\"A\"", "[{\"hole\": 1, \"strokes\": [[1, \"0\", 0, 0, 1, 1]]}]"),
         "a stroke's position is not a number"},
        {file("\"A\"", "[{\"hole\": 1, \"strokes\": [[1, 1e39, 0, 0, 1, 1]]}]"),
         "a stroke's position is not a 32-bit float"},
        {std::string(kMostReplayBytes + 1, ' '), "it is larger than any replay"},
    };
    // Only the first 80 characters of the text are shown on failure, since the oversized case is
    // kMostReplayBytes + 1 spaces.
    for (const auto& c : cases) {
        const ReplayRead read = DecodeReplay(c.text);
        EXPECT_FALSE(read.replay) << c.text.substr(0, 80);
        EXPECT_EQ(read.reason, c.reason) << c.text.substr(0, 80);
    }
    // Name length is counted in characters, not bytes. "Łukasz Żółć-Ängström" is 20 characters and
    // is refused. "Łukasz Żółć" is 11 characters but 18 bytes, and is accepted.
    EXPECT_EQ(DecodeReplay(file("\"Łukasz Żółć-Ängström\"", oneHole)).reason,
              "the name is longer than 16 characters");
    EXPECT_TRUE(DecodeReplay(file("\"Łukasz Żółć\"", oneHole)).replay);
}

}  // namespace
