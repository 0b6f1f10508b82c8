#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play/game.h"
#include "play/play_host.h"
#include "play/saved_tournament.h"
#include "records/records_keeper.h"
#include "seams/platform.h"
#include "seams/tournament_file.h"

/// The mouse buttons the aim tells apart.
enum class MouseButton { Left, Right, Middle };

/// The play of a tournament: the 20 ms frame loop with its play states, the progress of
/// turns and holes, aiming and the drop into the cup. Works on the game state and shows
/// everything through the host.
class PlayLoop {
public:
    /// Finished holes are entered into the game's Hole of Fame and saved through `records`;
    /// a running tournament is kept in `file` after every turn.
    PlayLoop(Game& game, PlayHost& host, Random& random, RecordsKeeper& records,
             TournamentFile& file)
        : game_(game), host_(host), random_(random), records_(records), file_(file) {}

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

    /// What the tournament file held at start-up.
    struct Interrupted {
        enum class Kind {
            None,     ///< no tournament to continue
            Waiting,  ///< a tournament can be continued or discarded
            Refused,  ///< the file was unusable and has been put aside: `reason` says why
        };
        Kind kind = Kind::None;
        std::string reason;
    };
    /// Reads the tournament file left by an earlier run. Results it holds that have not
    /// reached the Hole of Fame are entered now, each once; a tournament that had already
    /// ended is removed.
    Interrupted FindInterruptedTournament();
    /// Goes on with the tournament found: its hole drawn, its player to play.
    void ContinueTournament();
    /// Forgets the tournament found and removes its file.
    void DiscardTournament();
    /// The game closes during a tournament: keeps it, unless a ball is in play, in which
    /// case the file keeps the tournament as it stood before that stroke.
    void KeepTournamentOnExit();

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
    /// One step of the play state machine, then the tournament file when a turn was given.
    void FrameStep();
    /// One step of the play state machine; a state outside 0..5 does nothing.
    void StateStep();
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
    /// Status panels 0..8 for the turn of the current player.
    void WriteTurnPanels();
    /// Writes the tournament file when a turn has been given since the last write, then
    /// enters the holes just finished into the Hole of Fame.
    void KeepTournamentIfDue();
    SavedTournament Snapshot() const;
    void WriteTournamentFile();
    /// Tells the user, once per run, that the tournament cannot be kept.
    void TellNotKept();
    /// Enters the results not yet in their lists, saves the Hole of Fame and keeps the
    /// replays of those that made a list, from the strokes recorded in `tournament`.
    void EnterUnlisted(const std::vector<FameResult>& results, const Tournament& tournament);

    Game& game_;
    PlayHost& host_;
    Random& random_;
    RecordsKeeper& records_;
    TournamentFile& file_;
    /// A turn has been given: the file is to be written at the end of the step.
    bool keepDue_ = false;
    /// A player finished a hole in this step: the Hole of Fame is saved at its end, with
    /// the results reached, once the file records them.
    bool holeFinished_ = false;
    std::vector<FameResult> unentered_;
    /// The tournament found at start-up, until it is continued or discarded.
    std::optional<SavedTournament> interrupted_;
    /// The user has been told that the tournament file cannot be written.
    bool toldNotKept_ = false;
};
