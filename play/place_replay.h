#pragma once

#include <optional>
#include <string>

#include "course/hole.h"
#include "play/replay.h"
#include "records/hole_of_fame.h"
#include "seams/replay_shelf.h"

/// The replay of a place of the Hole of Fame, as read from the shelf.
struct PlaceReplay {
    Replay replay;
    std::string text;  ///< the replay file's text, as kept
};

/// The replay kept for `record` on the list of series `series` (1..4), or, for series 0, on
/// the list of course hole `hole`, when the shelf holds one under the place's key that reads,
/// plays again on `course` and scores exactly what the place shows. Anything else (no file, a
/// damaged or foreign one, one of an older result) is no replay.
std::optional<PlaceReplay> FindPlaceReplay(ReplayShelf& shelf, const Course& course, int series,
                                           int hole, const FameRecord& record);
