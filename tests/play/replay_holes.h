#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "course/solid.h"
#include "play/replay.h"
#include "play/replay_check.h"
#include "play/roll.h"
#include "play/stroke.h"
#include "tools/solver/stroke_search.h"

/// Course hole `number` holed out by the game's own stroke search, as `replay make` does.
inline ReplayHole SearchedHole(const Course& course, int number) {
    Solid solid;
    LoadHole(course, number, solid);
    const StrokePlan plan = SearchStrokes(solid, course[number], kStrokeLimit);
    EXPECT_TRUE(plan.holed) << "hole " << number;
    ReplayHole played{number, {}};
    for (const PlannedStroke& s : plan.strokes)
        played.strokes.push_back({s.from.face, s.from.x, s.from.y, s.from.z, s.vx, s.vy});
    return played;
}

/// Course hole `number` played with the given velocities, each from where the last one rested.
inline ReplayHole PlayedHole(const Course& course, int number,
                             const std::vector<BallVelocity>& velocities) {
    Solid solid;
    LoadHole(course, number, solid);
    BallState ball;
    PlaceOnTee(ball, course[number]);
    ReplayHole played{number, {}};
    for (const BallVelocity& v : velocities) {
        played.strokes.push_back({ball.face, ball.x, ball.y, ball.z, v.vx, v.vy});
        ball.vx = v.vx;
        ball.vy = v.vy;
        StrokeState stroke;
        Roll(solid, course[number], ball, stroke, kMostReplayFrames);
    }
    return played;
}
