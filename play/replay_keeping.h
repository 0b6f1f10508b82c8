#pragma once

#include <vector>

#include "course/hole.h"
#include "play/tournament.h"
#include "records/hole_of_fame.h"
#include "seams/replay_shelf.h"

/// Keeps on `shelf` the replay of each of `results` that holds a place in `fame` now, made
/// from the strokes its player played in `tournament`, when playing them again proves the
/// result (a tournament continued from before strokes were recorded proves nothing). Then
/// removes the replays of places that are no longer listed.
void KeepReplays(const HoleOfFame& fame, const Tournament& tournament,
                 const std::vector<FameResult>& results, const Course& course, ReplayShelf& shelf);
