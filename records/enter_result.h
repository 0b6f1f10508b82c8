#pragma once

#include <vector>

#include "records/hole_of_fame.h"

/// Enters a result into its list: before the first place whose result is strictly worse,
/// the places below moving down one and the tenth dropping out; then the places are
/// numbered anew so that equal results share the number of the first of them. A result
/// no better than the tenth place leaves the list unchanged.
void EnterResult(HoleOfFame& fame, const FameResult& result);

/// Whether the result's list holds a place with this very result: the same name, strokes
/// and total. Lists only ever get better, so a result entered once is either still listed
/// or would not enter again.
bool IsListed(const HoleOfFame& fame, const FameResult& result);
