/*
 * Turns a player's finished hole into Hole of Fame results and passes them on to be entered and
 * saved. FinishedHoleResults yields at most one result for the hole itself, plus one for each
 * series the player has just completed. Each such series is marked entered, so a later hole never
 * offers it again.
 */
#include "play/fame_entry.h"

#include "records/save_records.h"

std::vector<FameResult> FinishedHoleResults(PlayerRecord& player, int hole) {
    std::vector<FameResult> results;
    // A hole at or over the stroke limit score gives no hole result. A hole result keeps its
    // single count in slot 1, the slot a series uses for its first hole.
    if (player.strokes[hole] < kStrokeLimitScore) {
        FameResult result;
        result.hole = hole;
        result.name = player.name;
        result.strokes[1] = player.strokes[hole];
        results.push_back(result);
    }
    for (int s = kSeries6; s <= kSeries36; ++s) {
        const int holes = kSeriesHoles[s];
        if (player.seriesEntered[s]) continue;
        bool allDone = true;
        // Every hole 1..holes must be done. For a 6-hole series, holeDone[1] through holeDone[6]
        // must all be set; one gap skips the series for now.
        for (int k = 1; k <= holes; ++k) allDone = allDone && player.holeDone[k];
        if (!allDone) continue;
        // The flag is set whether or not the result makes a list.
        player.seriesEntered[s] = 1;
        FameResult result;
        result.series = s;
        result.name = player.name;
        result.total = 0;
        for (int k = 1; k <= holes; ++k) {
            result.strokes[k] = player.strokes[k];
            result.total += player.strokes[k];
        }
        results.push_back(result);
    }
    return results;
}

void UpdateRecords(HoleOfFame& fame, PlayerRecord& player, int hole, RecordsKeeper& keeper) {
    EnterAndSaveResults(fame, FinishedHoleResults(player, hole), keeper);
}
