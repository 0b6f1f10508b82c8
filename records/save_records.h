#pragma once

#include <string>

#include "records/hole_of_fame.h"
#include "records/records_keeper.h"

/// Writes the lists in memory under the store's lock. When another running copy of the game
/// has stored other lists since, this run's unsaved results are entered into those first,
/// so that neither copy's results are lost. When the store cannot be locked or written the
/// results stay in memory for the next save, and the user is told once per run.
/// True when the store now holds every result of this run.
bool SaveRecords(HoleOfFame& fame, RecordsKeeper& keeper);

/// Enters `results` into the lists and always saves them.
void EnterAndSaveResults(HoleOfFame& fame, std::vector<FameResult> results, RecordsKeeper& keeper);

/// Tells the user, once per run, that `problem` and that the results stay in memory.
void WarnKeptInMemory(RecordsKeeper& keeper, const std::string& problem);
