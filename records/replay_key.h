#pragma once

#include <string>
#include <vector>

#include "records/hole_of_fame.h"

// A place of the Hole of Fame finds its replay by a key made from what the place shows: its
// list, the name and the strokes. The store itself stays as it is; a key that matches no
// replay only means that the place has none. Two equal results of one name share a replay,
// which shows either of them truly.

/// The key of the replay of `record` on the list of series `series` (1..4), or, for series
/// 0, on the list of course hole `hole`. Letters, digits and '-' only: fit for a file name.
std::string ReplayKey(int series, int hole, const FameRecord& record);
/// The key of the place `result` takes when it enters its list.
std::string ReplayKey(const FameResult& result);
/// The keys of every place of every list that holds a result.
std::vector<std::string> ListedReplayKeys(const HoleOfFame& fame);
