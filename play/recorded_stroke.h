#pragma once

/// One stroke of a tournament exactly as the physics received it: the course hole, the
/// player's slot, the face and position the ball lay on, and the velocity the stroke gave it.
/// Played again from the tee, a hole's strokes reproduce every rest, bounce and drop.
struct RecordedStroke {
    int hole = 0;    ///< course hole 1..36
    int player = 0;  ///< slot 1..8
    int face = 1;
    float x = 0, y = 0, z = 0;
    float vx = 0, vy = 0;

    bool operator==(const RecordedStroke&) const = default;
};
