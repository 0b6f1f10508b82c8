/*
 * Enters new results and saves the Hole of Fame under the store's lock, merging in lists another
 * run stored. Results stay in fame.unsaved until a write succeeds.
 */
#include "records/save_records.h"

#include "records/enter_result.h"
#include "records/records_io.h"

bool SaveRecords(HoleOfFame& fame, RecordsKeeper& keeper) {
    KeyValueStore& store = keeper.store;
    bool saved = false;
    if (store.Lock()) {
        HoleOfFame stored;
        // Memory is replaced only by a readable, verified store whose lists differ. The unsaved
        // results are then entered again, so this run's places stand among the other run's.
        if (ReadRecords(stored, store) && RecordsVerified(stored) && !SameLists(stored, fame)) {
            fame.series = stored.series;
            fame.holes = stored.holes;
            for (const FameResult& result : fame.unsaved) EnterResult(fame, result);
        }
        saved = WriteRecords(fame, store);
        store.Unlock();
    }
    if (saved)
        fame.unsaved.clear();
    else
        WarnKeptInMemory(keeper, "The Hole of Fame cannot be saved to " + store.Location() + ".");
    return saved;
}

void EnterAndSaveResults(HoleOfFame& fame, std::vector<FameResult> results, RecordsKeeper& keeper) {
    for (FameResult& result : results) {
        EnterResult(fame, result);
        // Kept as unsaved even though already entered, so a later merge in SaveRecords can enter
        // it again into lists written by another run.
        fame.unsaved.push_back(std::move(result));
    }
    SaveRecords(fame, keeper);
}

void WarnKeptInMemory(RecordsKeeper& keeper, const std::string& problem) {
    if (keeper.toldKeptInMemory) return;
    keeper.toldKeptInMemory = true;
    keeper.prompt.Ask(
        problem +
            "\nThe results of this run are kept in memory and saved as soon as the store "
            "can be written again.",
        "Warning", Prompt::Buttons::Ok, Prompt::Icon::Exclamation, Prompt::Answer::Ok);
}
