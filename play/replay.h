#pragma once

#include <string>
#include <vector>

#include "play/tournament.h"
#include "records/hole_of_fame.h"

// A replay: one player's strokes on some holes, enough to play his round again from the tees
// and to prove what it scored.

/// The format of replay files this game writes and reads.
inline constexpr int kReplayFormat = 1;
/// The version of the ball's physics: a replay made under another one may roll differently,
/// so it is refused. Raise it whenever a change to play/ moves any ball by a single bit.
inline constexpr int kPhysicsVersion = 1;

/// One stroke: the face and position the ball lay on, and the velocity the stroke gave it.
struct ReplayStroke {
    int face = 1;
    float x = 0, y = 0, z = 0;
    float vx = 0, vy = 0;

    bool operator==(const ReplayStroke&) const = default;
};

/// A course hole and the strokes played on it, in order.
struct ReplayHole {
    int hole = 0;
    std::vector<ReplayStroke> strokes;

    bool operator==(const ReplayHole&) const = default;
};

struct Replay {
    int physics = kPhysicsVersion;
    std::string name;
    std::vector<ReplayHole> holes;

    bool operator==(const Replay&) const = default;
};

/// The replay of `result`, reached by slot `player` of `tournament`: his recorded strokes on
/// the result's hole, or on holes 1..N of its series.
Replay ReplayOfResult(const Tournament& tournament, int player, const FameResult& result);
