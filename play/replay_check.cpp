/*
 * Proves a replay by playing it again. VerifyReplay checks the replay-wide limits, then PlayHole
 * rolls each hole from its tee with the game's own Roll. Every stroke must start on the bit-exact
 * rest of the one before and be no faster than FastestStroke. One Solid is reloaded for each hole
 * and shared by all of them. ThirtySixHoleCounts and ReplayShowsPlace then compare the verdict's
 * per-hole counts with stored results.
 */
#include "play/replay_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "course/solid.h"
#include "play/ball_state.h"
#include "play/cup.h"
#include "play/roll.h"
#include "play/stroke.h"

namespace {

// Positions are compared by their bits: a replay either starts each stroke exactly where
// the ball lay or it does not prove anything.
bool SameBits(float a, float b) {
    // Unlike ==, this tells 0.0f and -0.0f apart.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool LiesOn(const ReplayStroke& stroke, const BallState& ball) {
    return stroke.face == ball.face && SameBits(stroke.x, ball.x) && SameBits(stroke.y, ball.y) &&
           SameBits(stroke.z, ball.z);
}

std::string StrokeName(std::size_t index, int hole) {
    return "stroke " + std::to_string(index + 1) + " of hole " + std::to_string(hole);
}

// Plays one hole's strokes; the count it scored, or 0 with the reason in `reason`.
int PlayHole(const ReplayHole& played, const Course& course, Solid& solid, std::string& reason) {
    const int hole = played.hole;
    const std::string where = "hole " + std::to_string(hole);
    // 0 serves as the failure value because any hole that is played scores at least 1.
    if (played.strokes.empty()) {
        reason = where + " has no strokes";
        return 0;
    }
    // DecodeReplay already caps a hole at kStrokeLimit strokes; this also bounds replays built in
    // memory.
    if (played.strokes.size() > static_cast<std::size_t>(kStrokeLimit)) {
        reason = where + " has more than " + std::to_string(kStrokeLimit) + " strokes";
        return 0;
    }
    LoadHole(course, hole, solid);
    BallState ball;
    PlaceOnTee(ball, course[hole]);
    const float fastest = FastestStroke();
    for (std::size_t i = 0; i < played.strokes.size(); ++i) {
        const ReplayStroke& stroke = played.strokes[i];
        const bool last = i + 1 == played.strokes.size();
        // The first stroke must start on the spot PlaceOnTee gave; each later one must start on
        // the exact rest that the previous Roll left in ball.
        if (!LiesOn(stroke, ball)) {
            reason = StrokeName(i, hole) + " does not start where the ball lay";
            return 0;
        }
        // NaN and infinity are refused first, because a NaN speed would compare false against the
        // bound and pass.
        if (!std::isfinite(stroke.vx) || !std::isfinite(stroke.vy) ||
            std::hypot(double(stroke.vx), double(stroke.vy)) > fastest) {
            reason = StrokeName(i, hole) + " is faster than any stroke can be";
            return 0;
        }
        ball.vx = stroke.vx;
        ball.vy = stroke.vy;
        // A fresh StrokeState for every stroke, as ReplayShow::Strike also does.
        StrokeState state;
        // Roll gives up after kMostReplayFrames frames, and a ball still moving then comes back as
        // Running.
        const RollResult roll = Roll(solid, course[hole], ball, state, kMostReplayFrames);
        const int strokes = static_cast<int>(i) + 1;
        switch (roll.outcome) {
            case RollOutcome::Running:
                reason = StrokeName(i, hole) + " rolls longer than " +
                         std::to_string(kMostReplayFrames) + " frames";
                return 0;
            // A drop ends the hole at once, even on the seventh stroke: sinking on stroke 7 scores
            // 7, not kStrokeLimitScore.
            case RollOutcome::Sinking:
                if (!last) {
                    reason = where + " goes on after the ball dropped into the cup";
                    return 0;
                }
                return strokes;
            case RollOutcome::Rest:
                // The limit is tested before the cup, so a seventh stroke that rests in the cup's
                // square scores kStrokeLimitScore rather than 7, as ReplayShow::RollingFrame also
                // does.
                if (strokes == kStrokeLimit) {
                    if (!last) {
                        reason = where + " goes on after its seventh stroke";
                        return 0;
                    }
                    return kStrokeLimitScore;
                }
                // A ball at rest inside the cup's square drops when the turn passes to it; with
                // other players it may have been struck again before that.
                if (last) {
                    if (CheckCup(solid, ball, state).captured) return strokes;
                    reason = where + " does not end in the cup";
                    return 0;
                }
                // An earlier stroke came to rest: the ball stays where it stopped, and the next
                // stroke's LiesOn test must match that spot.
                break;
        }
    }
    return 0;  // not reached: the last stroke always returns above
}

}  // namespace

// Takes the velocity of the longest aim line for each button and keeps the larger speed; that
// maximum bounds every stroke.
float FastestStroke() {
    float fastest = 0.0f;
    for (AimMode mode : {AimMode::Fine, AimMode::Strong}) {
        const int longest = LongestAimLine(mode);
        const BallVelocity v = StrokeVelocity(mode, 0.0f, -60.0f, {0, 0}, {0, longest});
        fastest = std::max(fastest, static_cast<float>(std::hypot(double(v.vx), double(v.vy))));
    }
    // Other spins round the same drag's components differently, by a few units in the last place.
    return fastest * 1.0001f;
}

ReplayVerdict VerifyReplay(const Replay& replay, const Course& course) {
    ReplayVerdict verdict;
    // Every refusal clears the counts gathered so far and returns a copy of the verdict with valid
    // still false.
    auto refuse = [&verdict](std::string reason) {
        verdict.reason = std::move(reason);
        verdict.holes.clear();
        verdict.total = 0;
        return verdict;
    };
    // Checks run in order (version, hole count, then each hole as listed) and stop at the first
    // failure.
    if (replay.physics != kPhysicsVersion)
        return refuse("it was made with physics version " + std::to_string(replay.physics) +
                      ", this game plays version " + std::to_string(kPhysicsVersion));
    if (replay.holes.empty()) return refuse("it has no holes");
    if (replay.holes.size() > static_cast<std::size_t>(kHoleCount))
        return refuse("it has more than " + std::to_string(kHoleCount) + " holes");
    // Indexed by course hole number; IsHoleNumber is tested before any index is used.
    std::array<bool, kHoleCount + 1> seen{};
    // One Solid serves every hole; PlayHole reloads it with LoadHole each time.
    Solid solid;
    for (const ReplayHole& played : replay.holes) {
        if (!IsHoleNumber(played.hole))
            return refuse("hole " + std::to_string(played.hole) + " is not a hole of the course");
        if (seen[played.hole])
            return refuse("hole " + std::to_string(played.hole) + " is played twice");
        seen[played.hole] = true;
        std::string reason;
        const int strokes = PlayHole(played, course, solid, reason);
        if (strokes == 0) return refuse(reason);
        verdict.holes.push_back({played.hole, strokes});
        verdict.total += strokes;
    }
    verdict.valid = true;
    return verdict;
}

// VerifyReplay refuses repeated and off-course hole numbers, so a valid verdict of kHoleCount
// holes, in any order, fills every slot of counts exactly once.
std::optional<SeriesStrokes> ThirtySixHoleCounts(const ReplayVerdict& verdict) {
    if (!verdict.valid || verdict.holes.size() != static_cast<std::size_t>(kHoleCount))
        return std::nullopt;
    SeriesStrokes counts{};
    for (const ReplayedHole& played : verdict.holes) counts[played.hole - 1] = played.strokes;
    return counts;
}

bool ReplayShowsPlace(const ReplayVerdict& verdict, const std::string& name, int series, int hole,
                      const FameRecord& record) {
    if (!verdict.valid || name != record.name || record.place == kEmptyPlace) return false;
    // For a single hole, the record keeps its count in strokes[1], whichever course hole it was.
    if (series == 0)
        return verdict.holes.size() == 1 && verdict.holes[0].hole == hole &&
               verdict.holes[0].strokes == record.strokes[1];
    // A series needs exactly N holes, none beyond N, each matching the record's count at its own
    // hole number; since repeats were refused, that means holes 1..N.
    const int holes = kSeriesHoles[series];
    if (verdict.holes.size() != static_cast<std::size_t>(holes)) return false;
    for (const ReplayedHole& played : verdict.holes)
        if (played.hole > holes || played.strokes != record.strokes[played.hole]) return false;
    return true;
}
