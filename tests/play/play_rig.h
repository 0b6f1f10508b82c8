#pragma once

#include "adapters/standard_random.h"
#include "play/play_loop.h"
#include "tests/platform_doubles.h"
#include "tests/play/fake_play_host.h"
#include "tests/recording_prompt.h"

/// What one start of the game plays with: the game on the fake host with the standard
/// generator, its Hole of Fame kept on `store`, the places' replays on `shelf` (none kept
/// without one) and the tournament on `file`.
struct PlayRig {
    PlayRig(const Course& course, KeyValueStore& store, TournamentFile& file,
            ReplayShelf* shelf = nullptr)
        : game(course),
          records{store, prompt, false, shelf},
          loop(game, host, random, records, file) {}

    Game game;
    FakePlayHost host;
    StandardRandom random;
    RecordingPrompt prompt;
    RecordsKeeper records;
    PlayLoop loop;
};
