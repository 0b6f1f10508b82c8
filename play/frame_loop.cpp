/*
 * Drives play from a millisecond clock. Each wake-up turns the ticks into 20 ms frame numbers and
 * runs one frame step whenever the frame number has moved. The step dispatches on the play state
 * to the rolling, sinking, intro, closing or attract work, then writes the tournament file if it
 * is due. StartClock must come before AppIdle so that lastFrame starts at the current frame. The
 * helpers below prepare hole scenes, move the ball's screen anchor and draw only through the host.
 */
#include <algorithm>

#include "play/attract.h"
#include "play/cup.h"
#include "play/hole_view.h"
#include "play/play_loop.h"
#include "play/roll.h"
#include "play/tournament.h"

namespace {
// Ticks 0..19 are frame 0, ticks 20..39 are frame 1, and so on.
constexpr int kFrameMilliseconds = 20;
// The turn intro catches up on missed frames, but never by more than this many steps.
constexpr std::int64_t kMaxIntroCatchUp = 10;
}  // namespace

void PlayLoop::StartClock(std::int64_t ticks) {
    game_.clock.tickCount = ticks;
    game_.clock.frame = ticks / kFrameMilliseconds;
    // Equal frame numbers make an AppIdle call in the same frame do nothing.
    game_.clock.lastFrame = game_.clock.frame;
}

void PlayLoop::AppIdle(std::int64_t ticks) {
    game_.clock.tickCount = ticks;
    game_.clock.frame = ticks / kFrameMilliseconds;
    // This can exceed one after a slow wake-up, but only one FrameStep runs; IntroFrame uses the
    // count to catch up.
    game_.clock.framesElapsed = game_.clock.frame - game_.clock.lastFrame;
    if (game_.clock.framesElapsed == 0) return;
    game_.clock.lastFrame = game_.clock.frame;
    FrameStep();
}

int PlayLoop::MillisecondsToNextFrame(std::int64_t ticks) {
    // For example, ticks 1005 gives 1005 % 20 = 5, so 15 ms remain. An exact multiple of 20 gives
    // 20, never 0.
    return kFrameMilliseconds - static_cast<int>(ticks % kFrameMilliseconds);
}

void PlayLoop::FrameStep() {
    StateStep();
    // Runs after the state step, so a turn given or a hole finished during it is written in the
    // same frame.
    KeepTournamentIfDue();
}

void PlayLoop::StateStep() {
    switch (game_.playState) {
        case PlayState::Idle:
            if (!game_.attractPaused) AttractFrame();
            return;
        case PlayState::Aiming:
            // Nothing moves while aiming; the mouse and key handlers move the game on from here.
            return;
        case PlayState::Rolling:
            RollingFrame();
            return;
        case PlayState::Sinking:
            SinkFrameStep();
            return;
        case PlayState::TurnIntro:
            IntroFrame();
            return;
        case PlayState::TournamentOver:
            ClosingFrame();
            return;
    }
}

void PlayLoop::RollingFrame() {
    const Hole& hole = game_.course[game_.tournament.currentHole];
    const FrameEvents events = RollFrame(game_.solid, hole, game_.ball, game_.stroke);
    // Plays one bounce sound per bounce this frame; noStop drops any that would cut off a sound
    // already playing.
    for (int bounce = 0; bounce < events.bounces; ++bounce) host_.PlaySound(Sound::Bounce, true);

    const ViewPoint rotated = RotateToView(game_.view, game_.ball.x, game_.ball.y, game_.ball.z);
    game_.ballOnScreen.viewX = rotated.x;
    game_.ballOnScreen.viewY = rotated.y;
    FrameDrawing drawing;
    MoveBall(drawing);
    drawing.show = FrameDrawing::Show::BallBoxes;
    host_.ShowFrame(drawing);

    if (events.outcome == RollOutcome::Rest) {
        // When ApplyStrokeLimit reports true, the player's hole ends with a laugh. The turn passes
        // either way.
        if (ApplyStrokeLimit(game_.tournament, game_.course)) {
            host_.PlaySound(Sound::Laugh, false);
            FinishPlayerHole();
        }
        NextTurn();
        // The cup test still looks at the ball that is current now; at the end of the
        // tournament there is no ball in play any more.
        if (game_.playState == PlayState::TournamentOver) return;
        const CupEvents cup = CheckCup(game_.solid, game_.ball, game_.stroke);
        if (cup.uh) host_.PlaySound(Sound::Uh, false);
        // A capture here overrides the TurnIntro that NextTurn has just set, so the new ball sinks
        // without an intro.
        if (cup.captured) game_.playState = PlayState::Sinking;
        return;
    }
    if (events.uh) host_.PlaySound(Sound::Uh, false);
    // Any other outcome leaves the state Rolling for the next frame.
    if (events.outcome == RollOutcome::Sinking) game_.playState = PlayState::Sinking;
}

void PlayLoop::IntroFrame() {
    // After a 300 ms stall, framesElapsed is 15, but only 10 steps of 2 degrees are applied.
    const std::int64_t steps = std::min(game_.clock.framesElapsed, kMaxIntroCatchUp);
    for (std::int64_t step = 0; step < steps; ++step) {
        game_.view.spin += game_.intro.spinStep;
        game_.intro.frame += 1;
    }
    // Starting from 0, frame passes length only after length + 1 steps; with length 10, the
    // eleventh step ends the intro. The scene is then drawn whole with the ball, and aiming
    // begins.
    if (game_.intro.frame > game_.intro.length) {
        ShowSceneWithBall();
        game_.playState = PlayState::Aiming;
        return;
    }
    FrameDrawing drawing;
    PrepareHoleScene(drawing);
    host_.ShowFrame(drawing);
}

// Runs once: it draws plain grass, restores the idle menus and switches to Idle, so later frames
// run the attract animation. It then clears the flag and shows the final standings.
void PlayLoop::ClosingFrame() {
    FrameDrawing drawing;
    drawing.ground = FrameDrawing::Ground::Grass;
    host_.ShowFrame(drawing);
    host_.SetTournamentMenus(false);
    host_.RepaintScoreboard();
    game_.playState = PlayState::Idle;
    ShowCurrentFlag();
    host_.ShowFinalStandings();
}

void PlayLoop::AttractFrame() {
    AttractPicture picture;
    AttractStep(game_.attract, game_.course, random_, picture);
    host_.ShowAttract(picture);
}

ViewPoint PlayLoop::PrepareHoleScene(FrameDrawing& drawing) {
    return PrepareHoleDrawing(game_.course, game_.tournament.currentHole, game_.view, game_.solid,
                              game_.scene, game_.ball, drawing);
}

void PlayLoop::ShowSceneWithBall() {
    FrameDrawing drawing;
    const ViewPoint ball = PrepareHoleScene(drawing);
    game_.ballOnScreen.viewX = ball.x;
    game_.ballOnScreen.viewY = ball.y;
    drawing.saveUnderBall = true;
    // The save position is read before MoveBall moves the anchor.
    drawing.saveX = game_.ballOnScreen.screenX;
    drawing.saveY = game_.ballOnScreen.screenY;
    MoveBall(drawing);
    host_.ShowFrame(drawing);
}

void PlayLoop::MoveBall(FrameDrawing& drawing) {
    // The shadow shows only while no drop animation runs (drop frame -1).
    AddBallMove(game_.ballOnScreen, game_.scene, game_.drop.frame == -1, drawing);
}

void PlayLoop::ShowCurrentFlag() {
    // Player 0 means no flag, which is what idle play always shows.
    host_.ShowFlag(game_.playState == PlayState::Idle ? 0 : game_.tournament.currentPlayer);
}
