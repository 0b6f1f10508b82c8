/*
 * Gathers one player slot's recorded tournament strokes into a Replay, hole by hole, each hole's
 * strokes in recorded order.
 */
#include "play/replay.h"

Replay ReplayOfResult(const Tournament& tournament, int player, const FameResult& result) {
    Replay replay;
    replay.name = result.name;
    std::vector<int> holes;
    // Series 0 stands for the one course hole; any other series takes holes 1..N in order.
    if (result.series == 0)
        holes.push_back(result.hole);
    else
        for (int h = 1; h <= kSeriesHoles[result.series]; ++h) holes.push_back(h);
    for (int hole : holes) {
        ReplayHole& played = replay.holes.emplace_back();
        played.hole = hole;
        for (const RecordedStroke& s : tournament.strokes)
            if (s.player == player && s.hole == hole)
                played.strokes.push_back({s.face, s.x, s.y, s.z, s.vx, s.vy});
    }
    return replay;
}
