#pragma once

#include "play/stroke.h"

// Aiming without a mouse: the aim line from the ball is turned and stretched key by key and
// struck as a mouse release would strike it.

/// The keyboard aim of the player on turn.
struct KeyboardAim {
    bool active = false;  ///< a keyboard aim line is shown
    double angle = 0.0;   ///< the line's direction from the ball, degrees anticlockwise from right
    int length = 0;       ///< the line's length in pixels
};

/// What a key asks of the keyboard aim.
enum class AimKey { TurnLeft, TurnRight, Longer, Shorter, FineStroke, StrongStroke, TakeBack };

/// The first keyboard aim line: half as long as a fine stroke's longest line.
inline constexpr int kKeyboardAimFirstLength = 125;
/// Degrees a turn key turns the aim, and with Shift.
inline constexpr double kAimTurnStep = 3.0;
inline constexpr double kAimFineTurnStep = 0.5;
/// Pixels a length key adds or takes away, and with Shift.
inline constexpr int kAimLengthStep = 5;
inline constexpr int kAimFineLengthStep = 1;
/// The keyboard's aim line never shrinks to nothing, so it always shows its direction.
inline constexpr int kKeyboardAimShortest = 1;

/// The direction of the aim line, in screen degrees anticlockwise from right, whose stroke
/// sends the ball along (groundX, groundY) on the course: the stroke's turn back from the
/// screen undone for a view of `viewSpin` and `viewTilt` degrees.
double AimAngleFor(float viewSpin, float viewTilt, double groundX, double groundY);

/// The aim line's end for `angle` and `length` from `start`: the nearest pixel, then limited
/// exactly as a mouse at that pixel would be for a fine stroke.
AimPoint KeyboardAimEnd(AimPoint start, double angle, int length);
