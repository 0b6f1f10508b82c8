/*
 * Plays a replay back as an animation, one step per 20 ms frame. AppIdle turns millisecond ticks
 * into frame numbers and calls Frame once per new frame, and Frame dispatches on the phase. Each
 * hole runs Intro, then Aiming and Rolling for each stroke, and Dropping when the ball goes into
 * the cup. HoleDone then either starts the next hole or moves on to Closing and then Over. The
 * ball, solid, view, scene and a PlayerRecord of counts belong to the show, are shared by all
 * these steps and are set up again for each hole by StartHole.
 */
#include "play/replay_show.h"

#include "play/cup.h"
#include "play/hole_view.h"
#include "play/replay_check.h"
#include "play/roll.h"
#include "play/status_text.h"

namespace {
constexpr int kFrameMilliseconds = 20;
constexpr float kIntroSpinStep = 2.0f;
}  // namespace

ReplayShow::ReplayShow(const Course& course, Replay replay)
    : course_(course), replay_(std::move(replay)) {
    player_.name = replay_.name;
}

void ReplayShow::Start(std::int64_t ticks, PlayHost& host) {
    // With lastFrame_ at the current frame, an AppIdle within the same 20 ms runs nothing, so
    // animation starts with the next frame.
    lastFrame_ = ticks / kFrameMilliseconds;
    holeIndex_ = 0;
    host.ShowFlag(0);
    // A replay with no holes, or whose first hole is not on the course, ends at once without
    // drawing anything.
    if (replay_.holes.empty() || !IsHoleNumber(replay_.holes[0].hole)) {
        phase_ = Phase::Over;
        return;
    }
    StartHole(host);
}

bool ReplayShow::AppIdle(std::int64_t ticks, PlayHost& host) {
    const std::int64_t frame = ticks / kFrameMilliseconds;
    // Several wake-ups in one frame run nothing, and a wake-up after several frames runs just one,
    // so the show slows down rather than skipping steps.
    if (frame == lastFrame_) return phase_ != Phase::Over;
    lastFrame_ = frame;
    return Frame(host);
}

bool ReplayShow::Frame(PlayHost& host) {
    switch (phase_) {
        case Phase::Intro:
            IntroFrame(host);
            break;
        case Phase::Aiming:
            if (++phaseFrame_ >= kAimFrames) Strike(host);
            break;
        case Phase::Rolling:
            RollingFrame(host);
            break;
        case Phase::Dropping:
            DropFrame(host);
            break;
        case Phase::Closing:
            if (++phaseFrame_ >= kClosingFrames) phase_ = Phase::Over;
            break;
        case Phase::Over:
            break;
    }
    return phase_ != Phase::Over;
}

int ReplayShow::CurrentHole() const {
    // HoleDone moves holeIndex_ past the end before Closing, so this returns 0 during Closing as
    // well.
    if (phase_ == Phase::Over || holeIndex_ >= replay_.holes.size()) return 0;
    return replay_.holes[holeIndex_].hole;
}

void ReplayShow::StartHole(PlayHost& host) {
    const int hole = CurrentHole();
    LoadHole(course_, hole, solid_);
    PlaceOnTee(ball_, course_[hole]);
    // The view turns by a quarter onto the hole and then looks at it as the catalogue lays
    // it out, the same at every showing.
    view_ = ViewAngles{};
    // Starts at -2 × 45 = -90, so the 45 intro steps of +2 bring the spin back to 0 on the last
    // intro frame.
    view_.spin = -kIntroSpinStep * kIntroFrames;
    strokeIndex_ = 0;
    phase_ = Phase::Intro;
    phaseFrame_ = 0;
    WritePanels(host);
    FrameDrawing drawing;
    PrepareHoleScene(drawing);
    host.ShowFrame(drawing);
}

void ReplayShow::IntroFrame(PlayHost& host) {
    view_.spin += kIntroSpinStep;
    // On the 45th frame the scene is drawn with the ball and with the area under it saved, and
    // aiming begins.
    if (++phaseFrame_ >= kIntroFrames) {
        ShowSceneWithBall(host);
        phase_ = Phase::Aiming;
        phaseFrame_ = 0;
        return;
    }
    FrameDrawing drawing;
    PrepareHoleScene(drawing);
    host.ShowFrame(drawing);
}

void ReplayShow::Strike(PlayHost& host) {
    const ReplayHole& played = replay_.holes[holeIndex_];
    // Only a hole listed with no strokes gets here, since RollingFrame ends a hole after its last
    // stroke.
    if (strokeIndex_ >= played.strokes.size()) {
        HoleDone(host);
        return;
    }
    const ReplayStroke& stroke = played.strokes[strokeIndex_];
    // Each stroke puts the ball at its recorded position and velocity rather than where the roll
    // left it, so the show follows the file exactly.
    ball_.face = stroke.face;
    ball_.x = stroke.x;
    ball_.y = stroke.y;
    ball_.z = stroke.z;
    ball_.vx = stroke.vx;
    ball_.vy = stroke.vy;
    // A fresh StrokeState for every stroke, as PlayHole does when verifying.
    stroke_ = StrokeState{};
    host.PlaySound(Sound::Hit, false);
    // Counts are kept by course hole number, so WritePanels can total them over holes
    // 1..kHoleCount.
    player_.strokes[played.hole] += 1;
    WritePanels(host);
    phase_ = Phase::Rolling;
    phaseFrame_ = 0;
}

void ReplayShow::RollingFrame(PlayHost& host) {
    const int hole = CurrentHole();
    // One physics frame per show frame, so the roll plays at the game's speed.
    const FrameEvents events = RollFrame(solid_, course_[hole], ball_, stroke_);
    for (int bounce = 0; bounce < events.bounces; ++bounce) host.PlaySound(Sound::Bounce, true);
    const ViewPoint rotated = RotateToView(view_, ball_.x, ball_.y, ball_.z);
    onScreen_.viewX = rotated.x;
    onScreen_.viewY = rotated.y;
    FrameDrawing drawing;
    MoveBall(drawing);
    drawing.show = FrameDrawing::Show::BallBoxes;
    host.ShowFrame(drawing);
    ++phaseFrame_;

    if (events.uh) host.PlaySound(Sound::Uh, false);
    if (events.outcome == RollOutcome::Sinking) {
        phase_ = Phase::Dropping;
        phaseFrame_ = 0;
        return;
    }
    // A roll still running after kMostReplayFrames frames (100 seconds at 20 ms) is treated as at
    // rest, so the show always ends.
    if (events.outcome == RollOutcome::Running && phaseFrame_ < kMostReplayFrames) return;

    // At rest (or cut short): the seventh stroke ends the hole with 9, a ball resting in the
    // cup's square drops as the turn passes, any other stroke is followed by the next one.
    const bool last = strokeIndex_ + 1 >= replay_.holes[holeIndex_].strokes.size();
    // The limit comes before the cup, as in PlayHole: a seventh stroke resting in the cup's square
    // scores kStrokeLimitScore, while a seventh stroke that sinks went to Dropping above and
    // counts 7.
    if (player_.strokes[hole] >= kStrokeLimit) {
        player_.strokes[hole] = kStrokeLimitScore;
        host.PlaySound(Sound::Laugh, false);
        WritePanels(host);
        HoleDone(host);
        return;
    }
    // A ball resting in the cup's square is caught here as the turn passes and drops like a sunk
    // one.
    const CupEvents cup = CheckCup(solid_, ball_, stroke_);
    if (cup.uh) host.PlaySound(Sound::Uh, false);
    if (cup.captured) {
        phase_ = Phase::Dropping;
        phaseFrame_ = 0;
        return;
    }
    // The replay's last stroke ends the hole even when the ball has not reached the cup.
    if (last) {
        HoleDone(host);
        return;
    }
    ++strokeIndex_;
    ShowSceneWithBall(host);
    phase_ = Phase::Aiming;
    phaseFrame_ = 0;
}

void ReplayShow::DropFrame(PlayHost& host) {
    const int hole = CurrentHole();
    if (phaseFrame_ == 0) {
        // Example: 2 strokes on a par-3 hole bring applause; 3 or more bring a clap.
        const bool underPar = player_.strokes[hole] < course_[hole].par;
        host.PlaySound(underPar ? Sound::Applause : Sound::Clap, false);
        // The ball is placed 3 rows from the cup's view position and moves one row per frame.
        onScreen_.viewX = scene_.cupViewX;
        onScreen_.viewY = scene_.cupViewY + 3;
        dropping_ = true;
    }
    FrameDrawing drawing;
    MoveBall(drawing);
    // The front rim of the cup hides the ball as it goes down, one row a frame.
    drawing.cupRim = true;
    drawing.cupX = scene_.cupScreenX;
    drawing.cupY = scene_.cupScreenY;
    drawing.show = FrameDrawing::Show::BallBoxes;
    // 19 rows show on the first drop frame and 1 on the last.
    drawing.shownRows = kDropFrames - phaseFrame_;
    host.ShowFrame(drawing);
    onScreen_.viewY -= 1;
    if (++phaseFrame_ >= kDropFrames) {
        dropping_ = false;
        HoleDone(host);
    }
}

void ReplayShow::HoleDone(PlayHost& host) {
    ++holeIndex_;
    // A later hole number that is not on the course ends the show there instead of being loaded.
    if (holeIndex_ < replay_.holes.size() && IsHoleNumber(replay_.holes[holeIndex_].hole)) {
        StartHole(host);
        return;
    }
    // With the index past the end, CurrentHole reports 0 through Closing.
    holeIndex_ = replay_.holes.size();
    phase_ = Phase::Closing;
    phaseFrame_ = 0;
}

void ReplayShow::PrepareHoleScene(FrameDrawing& drawing) {
    const ViewPoint ball =
        PrepareHoleDrawing(course_, CurrentHole(), view_, solid_, scene_, ball_, drawing);
    onScreen_.viewX = ball.x;
    onScreen_.viewY = ball.y;
}

void ReplayShow::ShowSceneWithBall(PlayHost& host) {
    FrameDrawing drawing;
    PrepareHoleScene(drawing);
    drawing.saveUnderBall = true;
    drawing.saveX = onScreen_.screenX;
    drawing.saveY = onScreen_.screenY;
    MoveBall(drawing);
    host.ShowFrame(drawing);
}

void ReplayShow::MoveBall(FrameDrawing& drawing) {
    AddBallMove(onScreen_, scene_, !dropping_, drawing);
}

void ReplayShow::WritePanels(PlayHost& host) {
    const int hole = CurrentHole();
    RecomputeOverPar(player_, course_, hole);
    // The total is summed afresh from every hole's count, because Strike and the stroke limit each
    // change single entries.
    player_.totalStrokes = 0;
    for (int h = 1; h <= kHoleCount; ++h) player_.totalStrokes += player_.strokes[h];
    host.SetPanelText(kPlayerPanel, "");
    host.SetPanelText(kNamePanel, replay_.name);
    host.SetPanelText(kHolePanel, HoleText(hole, course_[hole].name));
    const auto scores = ScorePanelTexts(player_, hole);
    // The four score texts go to panels 4 through 7.
    for (int i = 0; i < 4; ++i) host.SetPanelText(4 + i, scores[i]);
    host.SetPanelText(kPromptPanel, kReplayPrompt);
}
