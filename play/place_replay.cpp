/*
 * Finds the replay kept for a Hole of Fame place. A replay is accepted only if it decodes, plays
 * again on the course and scores what the place shows. Any failing step gives no replay.
 */
#include "play/place_replay.h"

#include "play/replay_check.h"
#include "play/replay_file.h"
#include "records/replay_key.h"

std::optional<PlaceReplay> FindPlaceReplay(ReplayShelf& shelf, const Course& course, int series,
                                           int hole, const FameRecord& record) {
    // Empty places are turned away before the shelf is touched.
    if (record.place == kEmptyPlace) return std::nullopt;
    std::optional<std::string> text = shelf.Get(ReplayKey(series, hole, record));
    if (!text) return std::nullopt;
    ReplayRead read = DecodeReplay(*text);
    if (!read.replay || !ReplayShowsPlace(VerifyReplay(*read.replay, course), read.replay->name,
                                          series, hole, record))
        return std::nullopt;
    return PlaceReplay{std::move(*read.replay), std::move(*text)};
}
