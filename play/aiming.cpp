/*
 * Mouse aiming while a ball waits to be struck: a left or right press on the ball starts a drag in
 * fine or strong mode, moves drag the end of the aim line, and the release strikes. The line is
 * drawn by inversion, so each draw of the same line erases the last one and draws must pair. The
 * strike turns the line into the ball's velocity, logs the stroke and refreshes the scores.
 */
#include "play/play_loop.h"
#include "play/status_text.h"
#include "play/stroke.h"
#include "play/tournament.h"

namespace {
int PenWidth(AimMode aimMode) {
    return aimMode == AimMode::Strong ? 3 : 1;
}
}  // namespace

void PlayLoop::MouseDown(MouseButton button, int x, int y) {
    // Ignored unless aiming, with no drag already under way and no keyboard aim active.
    if (game_.playState != PlayState::Aiming || game_.aim.dragging || game_.keyboardAim.active)
        return;
    const BallOnScreen& ball = game_.ballOnScreen;
    // The box round the ball is open on all four sides.
    const bool onBall = ball.screenX - 15 < x && x < ball.screenX + 15 && ball.screenY - 25 < y &&
                        y < ball.screenY + 10;
    if (!onBall) return;
    switch (button) {
        case MouseButton::Left:
            game_.aim.mode = AimMode::Fine;
            break;
        case MouseButton::Right:
            game_.aim.mode = AimMode::Strong;
            break;
        case MouseButton::Middle:
            return;
    }
    game_.aim.dragging = true;
    game_.aim.startX = static_cast<int>(ball.screenX);
    // The line starts 7 rows above the ball's screen point.
    game_.aim.startY = static_cast<int>(ball.screenY - 7);
    game_.aim.endX = x;
    game_.aim.endY = y;
    InvertAimLine();
}

void PlayLoop::MouseMove(int x, int y) {
    if (!game_.aim.dragging) return;
    // Inverting the old line erases it before its end moves.
    InvertAimLine();
    // The stored end is the clamped point, which may differ from the pointer.
    const AimPoint end = ClampAimEnd(game_.aim.mode, {game_.aim.startX, game_.aim.startY}, {x, y});
    game_.aim.endX = end.x;
    game_.aim.endY = end.y;
    InvertAimLine();
}

void PlayLoop::MouseUp(int /*x*/, int /*y*/) {
    // The release point is unused; the strike follows the last end set by MouseMove.
    if (game_.aim.dragging) StrikeAlongAim();
}

void PlayLoop::StrikeAlongAim() {
    game_.stroke = StrokeState{};
    game_.playState = PlayState::Rolling;
    host_.PlaySound(Sound::Hit, false);
    host_.SetPanelText(kPromptPanel, kBallInPlayPrompt);
    // Erases the line, still drawn from the last move.
    InvertAimLine();

    const BallVelocity velocity =
        StrokeVelocity(game_.aim.mode, game_.view.spin, game_.view.tilt,
                       {game_.aim.startX, game_.aim.startY}, {game_.aim.endX, game_.aim.endY});
    game_.ball.vx = velocity.vx;
    game_.ball.vy = velocity.vy;

    Tournament& tournament = game_.tournament;
    const BallState& ball = game_.ball;
    // The stroke is logged only with a current player on a valid hole; RecordStroke runs either
    // way.
    if (tournament.currentPlayer >= 1 && IsHoleNumber(tournament.currentHole))
        tournament.strokes.push_back({tournament.currentHole, tournament.currentPlayer, ball.face,
                                      ball.x, ball.y, ball.z, ball.vx, ball.vy});
    RecordStroke(tournament, game_.course);
    WriteScorePanels();
    host_.RepaintScoreboard();
    game_.aim.dragging = false;
}

void PlayLoop::InvertAimLine() {
    host_.InvertAimLine({game_.aim.startX, game_.aim.startY, game_.aim.endX, game_.aim.endY,
                         PenWidth(game_.aim.mode)});
}
