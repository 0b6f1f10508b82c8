#pragma once

#include <cstddef>
#include <cstdint>

#include "course/hole.h"
#include "course/solid.h"
#include "play/ball_state.h"
#include "play/physics.h"
#include "play/play_host.h"
#include "play/replay.h"
#include "play/tournament.h"
#include "view/ball_on_screen.h"
#include "view/view_transform.h"

/// Watching a replay: its holes played again one after the other at the game's speed, each
/// stroke rolled by the game's own frames and shown through the host as play shows a turn
/// (the view turning onto the hole, the ball rolling with its bounces, the drop into the
/// cup), with the status bar naming the player and the hole. It works on a hole, view, scene
/// and ball of its own and never touches the game's tournament, records or saves.
class ReplayShow {
public:
    /// Frames the view turns, 2 degrees each, before a hole's first stroke.
    static constexpr int kIntroFrames = 45;
    /// Frames the ball lies still before each stroke, as if the player aimed.
    static constexpr int kAimFrames = 25;
    /// Frames of the drop into the cup.
    static constexpr int kDropFrames = 19;
    /// Frames the last hole stays in view after its end.
    static constexpr int kClosingFrames = 50;

    /// `replay` should have been verified: a stroke that does not rest within the game's
    /// limit is cut short, so that nothing can keep the show from ending.
    ReplayShow(const Course& course, Replay replay);

    /// Starts the frame count at `ticks` milliseconds and shows the first hole.
    void Start(std::int64_t ticks, PlayHost& host);
    /// A wake-up at `ticks` milliseconds: runs one frame when a new 20 ms frame has begun,
    /// however many have passed, as play does. False once the replay has been shown.
    bool AppIdle(std::int64_t ticks, PlayHost& host);
    /// One frame; false once the replay has been shown to its end.
    bool Frame(PlayHost& host);

    /// The course hole in view, 0 before the first and after the last.
    int CurrentHole() const;

private:
    enum class Phase { Intro, Aiming, Rolling, Dropping, Closing, Over };

    void StartHole(PlayHost& host);
    void IntroFrame(PlayHost& host);
    void Strike(PlayHost& host);
    void RollingFrame(PlayHost& host);
    void DropFrame(PlayHost& host);
    /// The hole's last stroke has come to rest or dropped: the next hole, or the end.
    void HoleDone(PlayHost& host);
    void PrepareHoleScene(FrameDrawing& drawing);
    void ShowSceneWithBall(PlayHost& host);
    void MoveBall(FrameDrawing& drawing);
    /// Panels: the player, the hole and the counts so far, and how to end the show.
    void WritePanels(PlayHost& host);

    const Course& course_;
    Replay replay_;
    Solid solid_;
    ViewAngles view_;
    Scene scene_;
    BallState ball_;
    StrokeState stroke_;
    BallOnScreen onScreen_;
    PlayerRecord player_;  ///< the counts so far, for the status bar

    Phase phase_ = Phase::Intro;
    std::size_t holeIndex_ = 0;
    std::size_t strokeIndex_ = 0;
    int phaseFrame_ = 0;  ///< frames done in the current phase
    bool dropping_ = false;
    std::int64_t lastFrame_ = 0;
};
