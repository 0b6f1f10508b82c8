/*
 * Judges the stored Hole of Fame at start-up and acts on the verdict. ReadStoredRecords only
 * opens, reads and classifies the store. LoadRecords then warns and plays on in memory when the
 * store is unreadable, writes empty lists on a first start, and asks before replacing a damaged
 * store.
 */
#include "records/load_records.h"

#include "records/records_io.h"
#include "records/save_records.h"

StoreVerdict ReadStoredRecords(HoleOfFame& fame, KeyValueStore& store) {
    // Cleared first because ReadRecords leaves every value it did not read untouched, so a failed
    // read leaves cleared places rather than stale ones.
    ClearRecords(fame);
    switch (store.Open()) {
        case KeyValueStore::OpenResult::Unavailable:
            return StoreVerdict::Unavailable;
        case KeyValueStore::OpenResult::Damaged:
            return StoreVerdict::Damaged;
        case KeyValueStore::OpenResult::Opened:
            break;
    }
    // Only a store with no values at all is new. One that lost "rcs1" (a flipped bit in its
    // line, a hand edit) still holds results, and clearing it without asking would lose them.
    if (store.IsEmpty()) return StoreVerdict::FirstStart;
    if (ReadRecords(fame, store) && RecordsVerified(fame)) return StoreVerdict::Verified;
    return StoreVerdict::Damaged;
}

RecordsLoad LoadRecords(HoleOfFame& fame, RecordsKeeper& keeper) {
    KeyValueStore& store = keeper.store;
    switch (ReadStoredRecords(fame, store)) {
        case StoreVerdict::Unavailable: {
            ClearRecords(fame);
            const std::string problem = store.Problem();
            WarnKeptInMemory(keeper, "The Hole of Fame cannot be read from " + store.Location() +
                                         (problem.empty() ? "." : ": " + problem + "."));
            return RecordsLoad::Ready;
        }
        case StoreVerdict::FirstStart:
            SaveRecords(fame, keeper);
            return RecordsLoad::Ready;
        case StoreVerdict::Verified:
            return RecordsLoad::Ready;
        case StoreVerdict::Damaged:
            break;
    }
    const Prompt::Answer answer = keeper.prompt.Ask(
        "Error reading Hole of Fame. Do you want to clear all records?", "Error message",
        Prompt::Buttons::OkCancel, Prompt::Icon::Stop, Prompt::Answer::Ok);
    // Cancel returns before anything is kept aside or written.
    if (answer != Prompt::Answer::Ok) return RecordsLoad::Refused;
    // The damaged file is set aside before the cleared lists are written over it, so its values
    // are not lost.
    store.KeepAsDamaged();
    ClearRecords(fame);
    SaveRecords(fame, keeper);
    return RecordsLoad::Ready;
}
