#pragma once

#include "seams/key_value_store.h"
#include "seams/platform.h"
#include "seams/replay_shelf.h"

/// Where a run keeps its Hole of Fame between runs, and what it has told the user about it:
/// the store, the prompt for questions and warnings, and whether the user already knows
/// that results are kept in memory only (he is told once per run), and where the replays of
/// the places are kept (none are kept without a shelf).
struct RecordsKeeper {
    KeyValueStore& store;
    Prompt& prompt;
    bool toldKeptInMemory = false;
    ReplayShelf* replays = nullptr;
};
