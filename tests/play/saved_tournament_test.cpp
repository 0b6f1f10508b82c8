/*
 * Tests the tournament save format against saves taken from one whole eight-player, six-hole
 * tournament, played once for the suite. DecodeTournament returns a verdict that holds either a
 * SavedTournament or a reason for refusing the bytes. The tests check four things: every save
 * re-encodes to the same bytes, the fields that steer later play survive, damaged or out-of-range
 * files are refused with their own reason, and a file laid out in format 1 still decodes. Middle
 * and Reason are the shared ways the tests read one save or one refusal.
 */
#include "play/saved_tournament.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "course/catalogue.h"
#include "tests/play/crc32.h"
#include "tests/play/tournament_saves.h"

namespace {
class SavedTournamentTest : public ::testing::Test {
protected:
    // The course is built before the saves because TournamentSaves plays against it; replaying a
    // whole tournament per test would be slow, and no test changes either object.
    static void SetUpTestSuite() {
        course_ = new Course(BuildCourse());
        saves_ = new std::vector<std::string>(TournamentSaves(*course_, 8, HoleCountMode::Six));
    }
    // Freed in reverse order of creation, saves first, since they were built from the course.
    static void TearDownTestSuite() {
        delete saves_;
        delete course_;
    }
    /// A save from the middle of the tournament, as the game reads it.
    static SavedTournament Middle() {
        // Index size/2 picks a save partway through play; the optional is dereferenced unchecked,
        // which the round-trip test backs by asserting every save decodes.
        return *DecodeTournament((*saves_)[saves_->size() / 2], *course_).saved;
    }
    // EXPECT_FALSE records a failure without returning, so a file that wrongly decodes still hands
    // back its (empty) reason and the caller's comparison names the case.
    static std::string Reason(const std::string& bytes) {
        const TournamentVerdict verdict = DecodeTournament(bytes, *course_);
        EXPECT_FALSE(verdict.saved.has_value());
        return verdict.reason;
    }

    static Course* course_;
    static std::vector<std::string>* saves_;
};
Course* SavedTournamentTest::course_ = nullptr;
std::vector<std::string>* SavedTournamentTest::saves_ = nullptr;

TEST_F(SavedTournamentTest, EverySaveOfATournamentReadsBackToTheSameBytes) {
    // A floor on the count keeps the loop below from passing on an empty or near-empty list.
    ASSERT_GT(saves_->size(), 100u);
    for (const std::string& bytes : *saves_) {
        const TournamentVerdict verdict = DecodeTournament(bytes, *course_);
        ASSERT_TRUE(verdict.saved) << verdict.reason;
        // Byte equality after decode and encode shows no field is lost or reordered across a save.
        EXPECT_EQ(EncodeTournament(*verdict.saved), bytes);
    }
    // The last holes' results go into the file before they are entered; the end of the
    // tournament is its last write.
    const SavedTournament last = *DecodeTournament(saves_->back(), *course_).saved;
    EXPECT_EQ(last.playState, PlayState::TournamentOver);
    EXPECT_FALSE(last.unenteredResults.empty());
}

TEST_F(SavedTournamentTest, TheFieldsThatDecideTheRestOfTheTournamentComeBack) {
    const SavedTournament middle = Middle();
    // Re-encodes a decoded save and reads it again, so any field dropped by either direction shows
    // up as a mismatch below.
    const SavedTournament read = *DecodeTournament(EncodeTournament(middle), *course_).saved;
    EXPECT_EQ(read.tournament.currentHole, middle.tournament.currentHole);
    EXPECT_EQ(read.tournament.currentPlayer, middle.tournament.currentPlayer);
    EXPECT_EQ(read.tournament.turnOrder, middle.tournament.turnOrder);
    EXPECT_EQ(read.tournament.holePlayed, middle.tournament.holePlayed);
    EXPECT_EQ(read.random, middle.random);
    for (int p = 1; p <= kPlayerSlots; ++p) {
        EXPECT_EQ(read.tournament.players[p].strokes, middle.tournament.players[p].strokes);
        EXPECT_EQ(read.tournament.players[p].totalStrokes,
                  middle.tournament.players[p].totalStrokes);
        EXPECT_EQ(read.tournament.players[p].totalOverPar,
                  middle.tournament.players[p].totalOverPar);
    }
    // Guards against the comparisons passing only because every total is still zero.
    EXPECT_GT(middle.tournament.players[1].totalStrokes, 0);
}

TEST_F(SavedTournamentTest, DamagedOrForeignFilesAreRefusedWithTheirReason) {
    const std::string good = (*saves_)[saves_->size() / 2];
    std::string otherFormat = good;
    // Byte 4 is the low byte of the two-byte format number, as the format 1 file built below
    // shows.
    otherFormat[4] = 3;
    std::string flipped = good;
    // Flipping one bit mid-file keeps the length right, so only the check value can catch it.
    flipped[good.size() / 2] ^= 0x10;
    const struct {
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"", "the file is not a saved tournament"},
        {"[General]\nrcs1=5\n", "the file is not a saved tournament"},
        {good.substr(0, 7), "the file is cut short"},
        {otherFormat, "it was saved in format 3, which this version of the game does not read"},
        {good.substr(0, good.size() - 1), "the file is cut short"},
        {good + "x", "the file goes on past its end"},
        {flipped, "its check value does not match its contents"},
    };
    // The byte count is printed so a failing row can be told apart from the others that share its
    // reason.
    for (const auto& c : cases) EXPECT_EQ(Reason(c.bytes), c.reason) << c.bytes.size();
}

TEST_F(SavedTournamentTest, StrokesComeBackAndFilesFromBeforeStrokesWereKeptStillContinue) {
    const SavedTournament last = *DecodeTournament(saves_->back(), *course_).saved;
    ASSERT_FALSE(last.tournament.strokes.empty());
    EXPECT_EQ(DecodeTournament(EncodeTournament(last), *course_).saved->tournament.strokes,
              last.tournament.strokes);

    // Format 1 ended after the unentered results: no players of theirs, no strokes.
    SavedTournament middle = Middle();
    middle.tournament.strokes.clear();
    middle.unenteredResults.clear();
    const std::string now = EncodeTournament(middle);
    // Layout of a file: 10 header bytes (4 leading bytes, 2 of format, 4 of body length), the
    // body, then a 4-byte check value; with no strokes the current body ends in a 2-byte stroke
    // count that format 1 lacks.
    const std::size_t header = 10, trailer = 4, strokeCount = 2;
    std::string body = now.substr(header, now.size() - header - trailer - strokeCount);
    // Keeps the first four bytes and writes format 1 low byte first.
    std::string old = now.substr(0, 4) + std::string("\x01\x00", 2);
    // Body length in four bytes, low byte first: a 300-byte body gives 0x2C, 0x01, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) old += static_cast<char>(body.size() >> shift);
    old += body;
    // The check value covers header and body and is appended low byte first like the length.
    const std::uint32_t crc = Crc32(old);
    for (int shift = 0; shift < 32; shift += 8) old += static_cast<char>(crc >> shift);

    const TournamentVerdict verdict = DecodeTournament(old, *course_);
    ASSERT_TRUE(verdict.saved) << verdict.reason;
    // Reading the old file and writing it again must give the current file, so the missing stroke
    // count reads as no strokes.
    EXPECT_EQ(EncodeTournament(*verdict.saved), now);
}

// Values that pass the check value but would lead play out of its tables.
TEST_F(SavedTournamentTest, ValuesOutOfRangeAreRefusedBeforePlayUsesThem) {
    using Edit = std::function<void(SavedTournament&)>;
    // Each edit is re-encoded before decoding, so the check value matches and only the range
    // checks can refuse it.
    const struct {
        const char* what;
        Edit edit;
        std::string reason;
    } cases[] = {
        {"rolling", [](SavedTournament& s) { s.playState = PlayState::Rolling; },
         "the play state is out of range"},
        {"idle", [](SavedTournament& s) { s.playState = PlayState::Idle; },
         "the play state is out of range"},
        {"hole 0", [](SavedTournament& s) { s.tournament.currentHole = 0; },
         "the current hole is out of range"},
        {"hole 37", [](SavedTournament& s) { s.tournament.currentHole = 37; },
         "the current hole is out of range"},
        {"player 9", [](SavedTournament& s) { s.tournament.currentPlayer = 9; },
         "the current player is out of range"},
        {"player finished",
         [](SavedTournament& s) {
             s.tournament.players[s.tournament.currentPlayer].status = PlayerStatus::Finished;
         },
         "the player to play is not playing"},
        {"status 3",
         [](SavedTournament& s) { s.tournament.players[4].status = static_cast<PlayerStatus>(3); },
         "a player's status is out of range"},
        {"8 strokes", [](SavedTournament& s) { s.tournament.players[3].strokes[5] = 8; },
         "a stroke count is out of range"},
        {"10 strokes", [](SavedTournament& s) { s.tournament.players[3].strokes[5] = 10; },
         "a stroke count is out of range"},
        {"over par", [](SavedTournament& s) { s.tournament.players[3].overPar[5] = 40; },
         "a count over par does not match its strokes"},
        {"done unplayed",
         [](SavedTournament& s) {
             // Strokes and over-par are both zeroed so they still agree, leaving the finished flag
             // on an unplayed hole as the only fault.
             s.tournament.players[3].strokes[30] = 0;
             s.tournament.players[3].overPar[30] = 0;
             s.tournament.players[3].holeDone[30] = 1;
         },
         "a finished hole has no strokes"},
        {"face 50", [](SavedTournament& s) { s.ball.face = 50; }, "a ball's face is out of range"},
        {"face beyond the hole",
         [](SavedTournament& s) {
             // One past the hole's own face count.
             s.ball.face = (*course_)[s.tournament.currentHole].faceCount + 1;
         },
         "the ball lies on a face the hole does not have"},
        {"NaN", [](SavedTournament& s) { s.ball.x = std::nanf(""); },
         "a ball's position is not a sound number"},
        {"far away", [](SavedTournament& s) { s.tournament.playerBall[2].y = 1e6f; },
         "a ball's position is not a sound number"},
        {"infinite speed", [](SavedTournament& s) { s.ball.vx = INFINITY; },
         "a ball's velocity is not a sound number"},
        {"turn order 9", [](SavedTournament& s) { s.tournament.turnOrder[3] = 9; },
         "the turn order is out of range"},
        {"no end", [](SavedTournament& s) { s.tournament.turnOrder[9] = 2; },
         "the turn order has lost its end"},
        {"intro", [](SavedTournament& s) { s.intro.length = 5; },
         "the turn intro's length is out of range"},
        {"spin step", [](SavedTournament& s) { s.intro.spinStep = 3.0f; },
         "the turn intro's spin is out of range"},
        {"hole mode", [](SavedTournament& s) { s.tournament.holeCountMode = HoleCountMode(5); },
         "the number of holes is out of range"},
        {"control name", [](SavedTournament& s) { s.tournament.players[1].name = "a\nb"; },
         "a name holds control characters"},
        {"no players",
         [](SavedTournament& s) {
             // With every slot absent, the range check on the current player passes and the
             // playing check is the one that refuses.
             for (PlayerRecord& player : s.tournament.players) player.status = PlayerStatus::Absent;
         },
         "the player to play is not playing"},
        {"result hole 0",
         [](SavedTournament& s) {
             // A default result with its hole set to 0, appended to an otherwise valid save.
             FameResult result;
             result.hole = 0;
             s.unenteredResults.push_back(result);
         },
         "a result's hole is out of range"},
    };
    for (const auto& c : cases) {
        // A fresh save per case, so one edit never carries into the next.
        SavedTournament saved = Middle();
        c.edit(saved);
        EXPECT_EQ(Reason(EncodeTournament(saved)), c.reason) << c.what;
    }
}
}  // namespace
