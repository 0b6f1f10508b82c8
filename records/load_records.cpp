#include "records/load_records.h"

#include "records/records_io.h"
#include "records/save_records.h"

RecordsLoad LoadRecords(HoleOfFame& fame, RecordsKeeper& keeper) {
    KeyValueStore& store = keeper.store;
    ClearRecords(fame);
    const KeyValueStore::OpenResult opened = store.Open();
    if (opened == KeyValueStore::OpenResult::Unavailable) {
        WarnKeptInMemory(keeper, "The Hole of Fame cannot be read from " + store.Location() + ".");
        return RecordsLoad::Ready;
    }
    const bool parsed = opened == KeyValueStore::OpenResult::Opened;
    const bool complete = parsed && ReadRecords(fame, store);
    // Without "rcs1" the store starts afresh: on a first start, or when "rcs1" was removed
    // by hand. A store that lost "rcs2" as well was cut short, and is asked about.
    const bool firstValueGone = !complete && fame.rcs1 == 0;
    if (parsed && firstValueGone && (store.IsEmpty() || store.ReadInt("rcs2"))) {
        ClearRecords(fame);
        SaveRecords(fame, keeper);
        return RecordsLoad::Ready;
    }
    if (RecordsVerified(fame)) return RecordsLoad::Ready;
    const Prompt::Answer answer = keeper.prompt.Ask(
        "Error reading Hole of Fame. Do you want to clear all records?", "Error message",
        Prompt::Buttons::OkCancel, Prompt::Icon::Stop, Prompt::Answer::Ok);
    if (answer != Prompt::Answer::Ok) return RecordsLoad::Refused;
    ClearRecords(fame);
    SaveRecords(fame, keeper);
    return RecordsLoad::Ready;
}
