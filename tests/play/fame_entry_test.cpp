/*
 * Checks how a player's finished holes reach the Hole of Fame. FinishedHoleResults turns the
 * player record into results, and EnterResult files them into hole lists and series lists. One
 * player plays holes in sequence, in random order and with a gap. The tests watch when each series
 * is entered and that seriesEntered keeps it from being entered twice. Entry 1 of a list is its
 * top; the last test enters series results directly to check the tie order.
 */
#include "play/fame_entry.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/enter_result.h"
#include "tests/records/fame_lists.h"

namespace {
class FinishedHoleTest : public ::testing::Test {
protected:
    // The player finishes `hole` in `strokes` and his results are entered, as at the cup.
    void Finish(int hole, int strokes) {
        // The record is completed before results are asked for, because the results are computed
        // from it.
        player_.strokes[hole] = strokes;
        player_.holeDone[hole] = 1;
        player_.status = PlayerStatus::Finished;
        for (const FameResult& result : FinishedHoleResults(player_, hole))
            EnterResult(fame_, result);
    }
    PlayerRecord player_ = [] {
        PlayerRecord p;
        p.name = "Bea";
        return p;
    }();
    HoleOfFame fame_;
};

TEST_F(FinishedHoleTest, NineStrokesNeverEnterTheHoleButCountInTheSeries) {
    for (int hole = 1; hole <= 6; ++hole) Finish(hole, hole == 2 ? 9 : 3);
    // Nine strokes leave hole 2's list empty, while the other holes are entered.
    EXPECT_EQ(fame_.holes[2], FameList{});
    EXPECT_EQ(fame_.holes[1][1].strokes[1], 3);
    // The series total still includes the 9: five holes of 3 plus 9 is 24.
    EXPECT_EQ(fame_.series[kSeries6][1].total, 5 * 3 + 9);
    EXPECT_EQ(fame_.series[kSeries6][1].strokes[2], 9);
    EXPECT_EQ(fame_.series[kSeries6][1].name, "Bea");
    EXPECT_EQ(fame_.series[kSeries6][1].place, 1);
}

TEST_F(FinishedHoleTest, SeriesEnterWhenTheirLastHoleIsDoneAndOnlyOnce) {
    // A twelve-hole tournament in sequence: the 6-hole series at hole 6, 12 at hole 12.
    for (int hole = 1; hole <= 12; ++hole) {
        Finish(hole, 2);
        // Two strokes per hole give 12 for the 6-hole series and 24 for the 12-hole series. Each
        // total appears only from that series' last hole on.
        const bool six = hole >= 6, twelve = hole >= 12;
        EXPECT_EQ(player_.seriesEntered[kSeries6], six) << "after hole " << hole;
        EXPECT_EQ(fame_.series[kSeries6][1].total, six ? 12 : E) << "after hole " << hole;
        EXPECT_EQ(fame_.series[kSeries12][1].total, twelve ? 24 : E) << "after hole " << hole;
    }
    // Only one of the ten entries is filled: the 6-hole series was entered just once over all
    // twelve holes.
    EXPECT_EQ(Totals(fame_.series[kSeries6]), (std::vector<int>{12, E, E, E, E, E, E, E, E, E}));
    EXPECT_EQ(fame_.series[kSeries18], FameList{});

    // Finishing a hole again in the same tournament enters no series again.
    Finish(13, 2);
    // Entry 2 stays empty, so finishing hole 13 did not enter the 6-hole series again.
    EXPECT_EQ(fame_.series[kSeries6][2].total, E);
}

TEST_F(FinishedHoleTest, RandomOrderEntersTheSeriesAtTheLastOfItsHoles) {
    const int order[] = {5, 2, 6, 1, 4, 3};
    for (int hole : order) {
        // In this order the set of holes 1 to 6 is completed only by hole 3, so the series must
        // stay empty until then.
        EXPECT_EQ(fame_.series[kSeries6][1].total, E) << "before hole " << hole;
        Finish(hole, hole);
    }
    // Each hole takes as many strokes as its number: 1+2+…+6 is 21, and each stroke count stays
    // filed under its own hole.
    EXPECT_EQ(fame_.series[kSeries6][1].total, 21);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(fame_.series[kSeries6][1].strokes[k], k);
}

TEST_F(FinishedHoleTest, TournamentWithoutAllOfHoles1To6EntersNoSeries) {
    // Twelve holes are finished, but hole 6 is missing, so no series has all of its holes.
    for (int hole : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}) Finish(hole, 2);
    for (int s = kSeries6; s <= kSeries36; ++s) {
        EXPECT_EQ(fame_.series[s], FameList{}) << "series " << s;
        EXPECT_FALSE(player_.seriesEntered[s]);
    }
    // Hole results are entered all the same: hole 13's list holds the 2.
    EXPECT_EQ(fame_.holes[13][1].strokes[1], 2);
}

TEST_F(FinishedHoleTest, SeriesShareTheTieRuleAndMoveWithAllTheirStrokes) {
    const auto series = [](int strokePerHole, const std::string& name) {
        FameResult result;
        result.series = kSeries6;
        result.name = name;
        result.total = 0;
        for (int k = 1; k <= 6; ++k) {
            result.strokes[k] = strokePerHole;
            result.total += strokePerHole;
        }
        return result;
    };
    EnterResult(fame_, series(5, "A"));  // 30
    EnterResult(fame_, series(5, "B"));  // 30, after A, sharing place 1
    EnterResult(fame_, series(4, "C"));  // 24, first
    const FameList& list = fame_.series[kSeries6];
    // C's 24 comes first. A and B keep the order they were entered in, with A above B.
    EXPECT_EQ(Totals(list), (std::vector<int>{24, 30, 30, E, E, E, E, E, E, E}));
    // Equal totals share a place: after C, both 30s are place 2, and empty entries show -1.
    EXPECT_EQ(Places(list), (std::vector<int>{1, 2, 2, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(list[2].name, "A");
    EXPECT_EQ(list[3].name, "B");
    // B's strokes for each hole moved down with it when C was placed above.
    EXPECT_EQ(list[3].strokes[6], 5);
}
}  // namespace
