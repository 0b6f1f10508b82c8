#pragma once

#include <optional>
#include <string>
#include <vector>

#include "course/hole.h"
#include "play/replay.h"
#include "records/hole_of_fame.h"
#include "records/score_code.h"

// Proving a replay: its strokes are played again from the tees with the game's own rolling
// frames, and the counts are those the game would have given. The work is bounded: at most
// 36 holes, kStrokeLimit strokes each and kMostReplayFrames frames per stroke, whatever the
// replay holds.

/// The longest roll of one stroke that a replay may show, in 20 ms frames.
inline constexpr int kMostReplayFrames = 5000;

/// The fastest ball a stroke can give: the longest drag of either button on the tilted view.
float FastestStroke();

/// A hole played again: its course number and the strokes it scored (9 after the stroke
/// limit).
struct ReplayedHole {
    int hole = 0;
    int strokes = 0;
};

/// What playing a replay again gave: its holes' counts and their total, or the reason why it
/// does not prove them (`valid` false; one phrase, such as "hole 5 does not end in the cup").
struct ReplayVerdict {
    bool valid = false;
    std::string reason;
    std::vector<ReplayedHole> holes;
    int total = 0;
};

/// Plays the replay again on `course`. Each hole starts on its tee; every stroke must start
/// where the ball lay, bit for bit, be no faster than FastestStroke and come to rest within
/// kMostReplayFrames frames; a hole ends when the ball drops into the cup (or rests where the
/// cup catches it as the turn passes), or after the seventh stroke, which scores 9.
ReplayVerdict VerifyReplay(const Replay& replay, const Course& course);

/// The counts of holes 1..36 when a valid verdict covers exactly those holes.
std::optional<SeriesStrokes> ThirtySixHoleCounts(const ReplayVerdict& verdict);

/// Whether a valid verdict of a replay named `name` scored exactly what `record` shows on
/// the list of series `series` (1..4), or, for series 0, on the list of course hole `hole`.
bool ReplayShowsPlace(const ReplayVerdict& verdict, const std::string& name, int series, int hole,
                      const FameRecord& record);
