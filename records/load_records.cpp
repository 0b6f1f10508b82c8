#include "records/load_records.h"

#include "records/records_io.h"
#include "records/save_records.h"

StoreVerdict ReadStoredRecords(HoleOfFame& fame, KeyValueStore& store) {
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

void LoadRecords(HoleOfFame& fame, KeyValueStore& store, Prompt& prompt) {
    fame.closeOnPaint = false;
    switch (ReadStoredRecords(fame, store)) {
        case StoreVerdict::Unavailable: {
            ClearRecords(fame);
            const std::string problem = store.Problem();
            WarnKeptInMemory(fame, prompt,
                             "The Hole of Fame cannot be read from " + store.Location() +
                                 (problem.empty() ? "." : ": " + problem + "."));
            return;
        }
        case StoreVerdict::FirstStart:
            SaveRecords(fame, store, prompt);
            return;
        case StoreVerdict::Verified:
            return;
        case StoreVerdict::Damaged:
            break;
    }
    const Prompt::Answer answer =
        prompt.Ask("Error reading Hole of Fame. Do you want to clear all records?", "Error message",
                   Prompt::Buttons::OkCancel, Prompt::Icon::Stop, Prompt::Answer::Ok);
    if (answer == Prompt::Answer::Ok) {
        store.KeepAsDamaged();
        ClearRecords(fame);
        SaveRecords(fame, store, prompt);
    } else {
        fame.closeOnPaint = true;
    }
}
