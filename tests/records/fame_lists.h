#pragma once

#include <vector>

#include "records/hole_of_fame.h"

// What the tests read off a Hole of Fame list, best place first.
inline std::vector<int> Places(const FameList& list) {
    std::vector<int> places;
    for (int i = 1; i <= kFamePlaces; ++i) places.push_back(list[i].place);
    return places;
}
inline std::vector<int> HoleStrokes(const FameList& list) {
    std::vector<int> strokes;
    for (int i = 1; i <= kFamePlaces; ++i) strokes.push_back(list[i].strokes[1]);
    return strokes;
}
inline std::vector<int> Totals(const FameList& list) {
    std::vector<int> totals;
    for (int i = 1; i <= kFamePlaces; ++i) totals.push_back(list[i].total);
    return totals;
}

/// The strokes and total of an empty place.
inline constexpr int E = NoResult;
