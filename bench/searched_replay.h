#pragma once

#include <string>

#include "course/hole.h"
#include "course/solid.h"
#include "play/replay.h"
#include "play/tournament.h"
#include "tools/solver/stroke_search.h"

/// A replay of one player's round on holes 1..36 with strokes found by the game's own stroke
/// search, as quelvane-tool replay make writes it: par first, the stroke limit when par is out
/// of reach. Holes the search cannot finish are left out.
inline Replay SearchedReplay(const Course& course, const std::string& name) {
    Replay replay;
    replay.name = name;
    Solid solid;
    for (int number = 1; number <= kHoleCount; ++number) {
        const Hole& hole = course[number];
        LoadHole(course, number, solid);
        StrokePlan plan = SearchStrokes(solid, hole, hole.par);
        if (!plan.holed) plan = SearchStrokes(solid, hole, kStrokeLimit);
        if (!plan.holed) continue;
        ReplayHole& played = replay.holes.emplace_back();
        played.hole = number;
        for (const PlannedStroke& s : plan.strokes)
            played.strokes.push_back({s.from.face, s.from.x, s.from.y, s.from.z, s.vx, s.vy});
    }
    return replay;
}
