/*
 * Lets keys aim and strike in place of the mouse. Keys count only while aiming and with no mouse
 * drag. The first turn or length key opens a line whose stroke heads toward the cup; later keys
 * turn or stretch that line, and the stroke keys strike it. Every change erases the old line by
 * inverting it, updates the end, then inverts again, so the screen stays in step with game_.aim.
 */
#include <algorithm>
#include <cmath>

#include "play/keyboard_aim.h"
#include "play/play_loop.h"

bool PlayLoop::AimKeyPressed(AimKey key, bool fineStep) {
    // The caller sees false outside Aiming or while a mouse button holds an aim.
    if (game_.playState != PlayState::Aiming || game_.aim.dragging) return false;
    const bool movesAim = key == AimKey::TurnLeft || key == AimKey::TurnRight ||
                          key == AimKey::Longer || key == AimKey::Shorter;
    if (!game_.keyboardAim.active) {
        // Before a line exists, only a turn or length key opens one, and that press does not also
        // move it.
        if (!movesAim) return false;
        StartKeyboardAim();
        return true;
    }
    const double turn = fineStep ? kAimFineTurnStep : kAimTurnStep;
    const int stretch = fineStep ? kAimFineLengthStep : kAimLengthStep;
    switch (key) {
        case AimKey::TurnLeft:
            MoveKeyboardAim(turn, 0);
            break;
        case AimKey::TurnRight:
            // Angles run anticlockwise, so turning right subtracts.
            MoveKeyboardAim(-turn, 0);
            break;
        case AimKey::Longer:
            MoveKeyboardAim(0, stretch);
            break;
        case AimKey::Shorter:
            MoveKeyboardAim(0, -stretch);
            break;
        case AimKey::FineStroke:
            StrikeKeyboardAim(AimMode::Fine);
            break;
        case AimKey::StrongStroke:
            StrikeKeyboardAim(AimMode::Strong);
            break;
        case AimKey::TakeBack:
            // Inverting once more erases the line; the state stays Aiming, so a new key can start
            // over.
            InvertAimLine();
            game_.keyboardAim.active = false;
            break;
    }
    return true;
}

void PlayLoop::StartKeyboardAim() {
    KeyboardAim& aim = game_.keyboardAim;
    aim.active = true;
    aim.angle = AimAngleFor(game_.view.spin, game_.view.tilt, game_.solid.cupX - game_.ball.x,
                            game_.solid.cupY - game_.ball.y);
    aim.length = kKeyboardAimFirstLength;
    // The line starts where a mouse aim starts and is drawn as a left-button line until a
    // stroke key says which stroke it is.
    game_.aim.mode = AimMode::Fine;
    game_.aim.startX = static_cast<int>(game_.ballOnScreen.screenX);
    // The start is the ball's anchor raised 7 pixels. It stays fixed while the keys move only the
    // end.
    game_.aim.startY = static_cast<int>(game_.ballOnScreen.screenY - 7);
    const AimPoint end =
        KeyboardAimEnd({game_.aim.startX, game_.aim.startY}, aim.angle, aim.length);
    game_.aim.endX = end.x;
    game_.aim.endY = end.y;
    InvertAimLine();
}

void PlayLoop::MoveKeyboardAim(double degrees, int pixels) {
    KeyboardAim& aim = game_.keyboardAim;
    InvertAimLine();
    // Adding 360 before fmod keeps a negative sum in range: 1 - 3 + 360 = 358, and 358 mod 360 =
    // 358.
    aim.angle = std::fmod(aim.angle + degrees + 360.0, 360.0);
    aim.length =
        std::clamp(aim.length + pixels, kKeyboardAimShortest, LongestAimLine(AimMode::Fine));
    const AimPoint end =
        KeyboardAimEnd({game_.aim.startX, game_.aim.startY}, aim.angle, aim.length);
    game_.aim.endX = end.x;
    game_.aim.endY = end.y;
    InvertAimLine();
}

void PlayLoop::StrikeKeyboardAim(AimMode mode) {
    game_.keyboardAim.active = false;
    // A fine stroke needs no redraw, because KeyboardAimEnd has already limited the line as a fine
    // one.
    if (mode == AimMode::Strong) {
        // As a right-button drag to the same end: a line of the strong stroke, at most its
        // longest, which the stroke then erases.
        InvertAimLine();
        game_.aim.mode = AimMode::Strong;
        const AimPoint end = ClampAimEnd(AimMode::Strong, {game_.aim.startX, game_.aim.startY},
                                         {game_.aim.endX, game_.aim.endY});
        game_.aim.endX = end.x;
        game_.aim.endY = end.y;
        InvertAimLine();
    }
    StrikeAlongAim();
}
