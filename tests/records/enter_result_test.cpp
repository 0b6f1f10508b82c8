/*
 * Checks EnterResult on the single-hole lists of a HoleOfFame. Each table case fills hole 3 with
 * earlier results one by one, enters one more, and compares the ten strokes and place numbers read
 * back through HoleStrokes and Places. The cases show that equal strokes share the better place, a
 * later equal result goes below the earlier ones, places skip after a tie, and a full list only
 * takes results better than its tenth. A second test checks that names move with their entries and
 * that other lists are untouched.
 */
#include "records/enter_result.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/records/fame_lists.h"

namespace {

// Only strokes[1] is set, the slot that HoleStrokes reads for every place of a hole list.
FameResult HoleResult(int hole, int strokes, const std::string& name = "Ann") {
    FameResult result;
    result.hole = hole;
    result.name = name;
    result.strokes[1] = strokes;
    return result;
}

TEST(EnterResultTest, HoleListsKeepOrderAndShareEqualPlaces) {
    struct Case {
        const char* what;
        std::vector<int> before;  // strokes entered one by one into an empty hole list
        int entered;
        std::vector<int> strokes, places;
    };
    // Each expected vector holds all ten places, best first; E marks an empty place's strokes and
    // -1 its place number. In "competition numbering", the two 30s share place 1 and the 31 gets
    // place 3, not 2.
    const Case cases[] = {
        {"into an empty list",
         {},
         3,
         {3, E, E, E, E, E, E, E, E, E},
         {1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"equal results go after the first and share its place",
         {2, 3, 3},
         3,
         {2, 3, 3, 3, E, E, E, E, E, E},
         {1, 2, 2, 2, -1, -1, -1, -1, -1, -1}},
        {"competition numbering",
         {30, 30},
         31,
         {30, 30, 31, E, E, E, E, E, E, E},
         {1, 1, 3, -1, -1, -1, -1, -1, -1, -1}},
        {"a better result pushes the rest down",
         {3, 4, 4},
         2,
         {2, 3, 4, 4, E, E, E, E, E, E},
         {1, 2, 3, 3, -1, -1, -1, -1, -1, -1}},
        {"the tenth drops out",
         {1, 2, 3, 4, 5, 6, 7, 8, 8, 8},
         5,
         {1, 2, 3, 4, 5, 5, 6, 7, 8, 8},
         {1, 2, 3, 4, 5, 5, 7, 8, 9, 9}},
        {"equal to a full list's tenth: unchanged",
         {1, 2, 3, 4, 5, 6, 7, 8, 8, 8},
         8,
         {1, 2, 3, 4, 5, 6, 7, 8, 8, 8},
         {1, 2, 3, 4, 5, 6, 7, 8, 8, 8}},
        {"better than the tenth only",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
         1,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoleOfFame fame;
        // Earlier results are named "Old" so the entered "Ann" is a distinct entry; only strokes
        // and places are compared in this loop.
        for (int strokes : c.before) EnterResult(fame, HoleResult(3, strokes, "Old"));
        EnterResult(fame, HoleResult(3, c.entered));
        EXPECT_EQ(HoleStrokes(fame.holes[3]), c.strokes);
        EXPECT_EQ(Places(fame.holes[3]), c.places);
    }
}

// Entering 1 after 2 puts the new entry first and moves the old one, with its name, to place 2;
// place 3 stays empty with an empty name.
TEST(EnterResultTest, EntryCarriesItsNameAndLeavesOtherListsAlone) {
    HoleOfFame fame;
    EnterResult(fame, HoleResult(3, 2, "Old"));
    EnterResult(fame, HoleResult(3, 1, "New"));
    EXPECT_EQ(fame.holes[3][1].name, "New");
    EXPECT_EQ(fame.holes[3][2].name, "Old");
    EXPECT_EQ(fame.holes[3][3].name, "");
    EXPECT_EQ(fame.holes[4], FameList{});
    EXPECT_EQ(fame.series[kSeries6], FameList{});
}

}  // namespace
