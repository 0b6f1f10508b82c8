#pragma once

#include <cstdint>

#include "course/hole.h"
#include "course/solid.h"
#include "play/attract.h"
#include "play/ball_state.h"
#include "play/keyboard_aim.h"
#include "play/physics.h"
#include "play/play_state.h"
#include "play/stroke.h"
#include "play/tournament.h"
#include "records/hole_of_fame.h"
#include "view/ball_on_screen.h"
#include "view/view_transform.h"

/// The frame clock: 20 ms frames counted from the millisecond ticks.
struct FrameClock {
    std::int64_t tickCount = 0;      ///< ticks read at the last wake-up
    std::int64_t frame = 0;          ///< tickCount / 20
    std::int64_t lastFrame = 0;      ///< `frame` when the last frame ran
    std::int64_t framesElapsed = 0;  ///< frame periods between the last two frames run
};

/// The spin of the view before a turn.
struct TurnIntro {
    int frame = 0;          ///< steps done
    int length = 0;         ///< steps to do, 10..90
    float spinStep = 0.0f;  ///< degrees per step, +2 or -2
};

/// The ball dropping into the cup.
struct DropAnimation {
    int frame = -1;  ///< frame of the drop, 0..18; -1 when none runs
};

/// Aiming: the line from the ball to the mouse while a button is held, or to the end the
/// keyboard aim has set (then `dragging` stays false).
struct AimDrag {
    bool dragging = false;
    AimMode mode = AimMode::Fine;
    int startX = 0, startY = 0, endX = 0, endY = 0;
};

/// All game state, owned by the main window; every other window works on a reference.
struct Game {
    /// Plays on the holes of `course`, which outlives the game and never changes.
    explicit Game(const Course& catalogue) : course(catalogue) {}

    const Course& course;   ///< the 36 holes
    Solid solid;            ///< the loaded hole
    ViewAngles view;        ///< the main view's angles
    Scene scene;            ///< the last full scene's arrays
    BallState ball;         ///< the live ball of the current player
    Tournament tournament;  ///< players, settings and progress
    PlayState playState = PlayState::Idle;
    bool attractPaused = false;  ///< the attract animation stands still (splash, course dialog)
    Attract attract;             ///< the balls over the grass between tournaments
    HoleOfFame fame;             ///< the best results ever played, as loaded and updated

    FrameClock clock;         ///< 20 ms frames counted from the millisecond ticks
    TurnIntro intro;          ///< the spin of the view before a turn
    DropAnimation drop;       ///< the ball dropping into the cup
    StrokeState stroke;       ///< wall hits and the "Uh" of the stroke in play
    AimDrag aim;              ///< the aim line while a button is held, or as the keys set it
    KeyboardAim keyboardAim;  ///< the aim's direction and length while aiming by keyboard

    BallOnScreen ballOnScreen;
};

/// Gives the play fields their first values: no hole, the ball and cup of the empty course.
void InitCourse(Game& game);
