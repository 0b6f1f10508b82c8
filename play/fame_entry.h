#pragma once

#include <vector>

#include "play/tournament.h"
#include "records/hole_of_fame.h"
#include "records/records_keeper.h"

/// The results a player reaches by finishing course hole `hole`, his strokes on it final:
/// the hole's own result when it took fewer than 9 strokes, and each series whose holes
/// 1..N he has now all finished and has not entered yet in this tournament. Marks those
/// series entered in his `SeriesEntered` flags, whether or not they make a list.
std::vector<FameResult> FinishedHoleResults(PlayerRecord& player, int hole);

/// Enters what `player` reaches by finishing course hole `hole` (strokes final, hole marked
/// done) into the lists, and always saves them.
void UpdateRecords(HoleOfFame& fame, PlayerRecord& player, int hole, RecordsKeeper& keeper);
