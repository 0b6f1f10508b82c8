#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "play/replay.h"

// The replay file: JSON text, one stroke a line.
//
//   {
//     "format": 1,
//     "physics": 1,
//     "name": "Anna",
//     "holes": [
//       {"hole": 1, "strokes": [
//         [1, 100, 100, 0, 12.300000190734863, -0.5]
//       ]}
//     ]
//   }
//
// Each stroke is [face, x, y, z, vx, vy]: the face and position the ball lay on and the
// velocity the stroke gave it. The five are 32-bit floats, written as the decimal that reads
// back to the same value bit for bit; a number that is not exactly a 32-bit float is refused.

/// The largest replay file: 36 holes of 7 strokes with the longest numbers and name.
inline constexpr std::size_t kMostReplayBytes = 40 * 1024;
/// The longest player name, in characters.
inline constexpr int kMostReplayNameLength = 16;

/// The replay as file text.
std::string EncodeReplay(const Replay& replay);

/// What a replay file holds: the replay, or why it cannot be read (one phrase).
struct ReplayRead {
    std::optional<Replay> replay;
    std::string reason;
};

/// Reads replay file text. Anything malformed, too large or of another format is refused;
/// whether the strokes prove anything is VerifyReplay's question.
ReplayRead DecodeReplay(std::string_view text);
