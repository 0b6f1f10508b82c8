/*
 * Stores on the shelf the encoded replay of each result that now holds a fame place and whose
 * replay passes verification, then prunes the replays of places no longer listed.
 */
#include "play/replay_keeping.h"

#include "play/replay.h"
#include "play/replay_check.h"
#include "play/replay_file.h"
#include "records/enter_result.h"
#include "records/replay_key.h"

void KeepReplays(const HoleOfFame& fame, const Tournament& tournament,
                 const std::vector<FameResult>& results, const Course& course, ReplayShelf& shelf) {
    for (const FameResult& result : results) {
        if (result.player < 1 || result.player > kPlayerSlots || !IsListed(fame, result)) continue;
        const Replay replay = ReplayOfResult(tournament, result.player, result);
        FameRecord shown;
        // Place 1 keeps this record from being taken for an empty place, so ReplayShowsPlace
        // compares the name and the counts.
        shown.place = 1;
        shown.name = result.name;
        shown.strokes = result.strokes;
        shown.total = result.total;
        if (!ReplayShowsPlace(VerifyReplay(replay, course), replay.name, result.series, result.hole,
                              shown))
            continue;
        shelf.Put(ReplayKey(result), EncodeReplay(replay));
    }
    // Runs even when no result was kept, so places that have dropped off the list lose their
    // replays.
    shelf.KeepOnly(ListedReplayKeys(fame));
}
