#pragma once

#include <cstdint>

#include "play/game.h"
#include "play/play_host.h"
#include "records/records_keeper.h"
#include "seams/platform.h"

/// The mouse buttons the aim tells apart.
enum class MouseButton { Left, Right, Middle };

/// The play of a tournament: the 20 ms frame loop with its play states, the progress of
/// turns and holes, aiming and the drop into the cup. Works on the game state and shows
/// everything through the host.
class PlayLoop {
public:
    /// Finished holes are entered into the game's Hole of Fame and saved through `records`.
    PlayLoop(Game& game, PlayHost& host, Random& random, RecordsKeeper& records)
        : game_(game), host_(host), random_(random), records_(records) {}

    /// Starts the frame clock at `ticks` milliseconds: the current frame counts as run.
    void StartClock(std::int64_t ticks);
    /// A wake-up of the loop at `ticks` milliseconds: runs one frame when a new 20 ms frame
    /// has begun since the last one, however many have passed.
    void AppIdle(std::int64_t ticks);
    /// Milliseconds from `ticks` until the next frame begins (1..20).
    static int MillisecondsToNextFrame(std::int64_t ticks);
    /// True while no frame would change anything: the ball waits for the player's stroke,
    /// and only the mouse or a command moves the game on.
    bool WaitsForInput() const { return game_.playState == PlayState::Aiming; }

    /// Starts a tournament with the current players and settings; the first turn begins
    /// without a spin, facing a random direction.
    void StartTournamentPlay();
    /// Ends the tournament at once (the player confirmed Stop): menus and status bar reset.
    void StopTournamentPlay();
    /// Passes the turn to the next player, or to the next hole when nobody is left.
    void NextTurn();

    /// A button pressed at window pixel (x, y): starts an aim on or next to the ball.
    void MouseDown(MouseButton button, int x, int y);
    /// The mouse moved to (x, y): moves the aim line, limited in length.
    void MouseMove(int x, int y);
    /// A button released: strikes the ball against the aim.
    void MouseUp(int x, int y);

    /// A key of the keyboard aim, `fineStep` with Shift. While the ball waits and no mouse aim
    /// runs, the first turn or length key shows an aim line straight away from the cup; then
    /// the turn and length keys move it, the stroke keys strike as the left or right button
    /// would and TakeBack erases it. Returns whether the key did anything.
    bool AimKeyPressed(AimKey key, bool fineStep);

private:
    /// One step of the play state machine; a state outside 0..5 does nothing.
    void FrameStep();
    /// Starts the next hole, or ends the tournament when none is left.
    void StartNextHole();
    /// The current player has finished the current hole: entered into the Hole of Fame.
    void FinishPlayerHole();
    /// One frame of the ball dropping into the cup.
    void SinkFrameStep();
    void RollingFrame();
    void IntroFrame();
    void ClosingFrame();
    void AttractFrame();
    /// Prepares the loaded hole's scene under the game's view for `drawing`, placed so that
    /// the cup and the live ball show; returns the rotated ball.
    ViewPoint PrepareHoleScene(FrameDrawing& drawing);
    /// A fresh scene with the live ball on it, shown whole.
    void ShowSceneWithBall();
    /// Moves the ball's anchor to its view position and adds the move to `drawing`.
    void MoveBall(FrameDrawing& drawing);
    void ShowCurrentFlag();
    void InvertAimLine();
    /// Counts the stroke along the aim line and sets the ball rolling; the line is erased.
    void StrikeAlongAim();
    /// Shows the first keyboard aim line: from the ball, straight away from the cup.
    void StartKeyboardAim();
    /// Turns the keyboard aim by `degrees` and changes its length by `pixels`.
    void MoveKeyboardAim(double degrees, int pixels);
    /// Strikes the keyboard aim as a mouse release with the button of `mode` would.
    void StrikeKeyboardAim(AimMode mode);
    void WriteScorePanels();

    Game& game_;
    PlayHost& host_;
    Random& random_;
    RecordsKeeper& records_;
};
