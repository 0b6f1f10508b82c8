#pragma once

#include "records/hole_of_fame.h"
#include "records/records_keeper.h"

/// What the start-up check leaves the game to do.
enum class RecordsLoad {
    Ready,    ///< play on with the lists as loaded or cleared
    Refused,  ///< the user refused to clear a damaged store: the game ends, the store untouched
};

/// What a store holds, as the game judges it at start-up.
enum class StoreVerdict {
    FirstStart,   ///< no Hole of Fame value at all
    Verified,     ///< every value read and both check values agree with the lists
    Damaged,      ///< values are there, but one is missing or unreadable, the check values
                  ///< do not match, or the file cannot be parsed
    Unavailable,  ///< the store cannot be read at all (Problem() says why)
};

/// Opens the store and reads it into `fame` (cleared first), changing nothing stored. The one
/// reading of a store: the game's start-up and the tool both judge a store by it.
StoreVerdict ReadStoredRecords(HoleOfFame& fame, KeyValueStore& store);

/// The start-up check of the Hole of Fame, run once when the main window is created:
/// clears the lists, opens the store and reads it.
/// - No Hole of Fame value stored yet: the lists start empty and are written at once,
///   without asking.
/// - Damaged, including a store whose first check value "rcs1" is missing or unreadable
///   while other values are there: asks "Error reading Hole of Fame. Do you want to clear
///   all records?". OK keeps the stored file aside as a damaged copy, clears the lists and
///   writes them; Cancel answers `Refused` and writes nothing, so the stored values stay
///   untouched.
/// - A store that cannot be read at all: the user is warned, and the run plays on with
///   empty lists kept in memory.
RecordsLoad LoadRecords(HoleOfFame& fame, RecordsKeeper& keeper);
