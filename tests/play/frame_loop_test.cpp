/*
 * Tests for the play loop's frame clock, driven by hand through PlayFixture's tick counter. Each
 * AppIdle call with ticks past the last frame boundary runs one step of the current play state,
 * whatever the gap. The turn intro is the exception: it catches up on missed periods, but by no
 * more than ten steps per wake. States the loop has no step for, the closing frame, a rolling
 * frame and the wait to the next 20 ms boundary are checked too.
 */
#include <gtest/gtest.h>

#include "tests/play/play_fixture.h"

namespace {
using FrameLoop = PlayFixture;

TEST_F(FrameLoop, RunsOneStepPerNewFrameHoweverManyHavePassed) {
    game_.playState = PlayState::Idle;
    const int before = host_.attractFrames;
    // Both calls fall 19 ticks into the same 20-tick period, so a repeated wake inside one period
    // must not step the attract animation again.
    loop_.AppIdle(ticks_ + 19);  // the frame that ran is still going on
    loop_.AppIdle(ticks_ + 19);
    EXPECT_EQ(host_.attractFrames, before);
    Frame(1);
    EXPECT_EQ(game_.clock.framesElapsed, 1);
    EXPECT_EQ(host_.attractFrames, before + 1);
    // framesElapsed holds the periods passed in this wake alone (15, not 1 + 15 = 16), yet Idle
    // still steps the attract animation only once.
    Frame(15);
    EXPECT_EQ(game_.clock.framesElapsed, 15);
    EXPECT_EQ(host_.attractFrames, before + 2);
    // With attractPaused set, a passed frame runs no attract step.
    game_.attractPaused = true;
    Frame();
    EXPECT_EQ(host_.attractFrames, before + 2);
}

TEST_F(FrameLoop, TurnIntroCatchesUpByAtMostTenSteps) {
    game_.playState = PlayState::TurnIntro;
    game_.intro.length = 90;
    game_.intro.spinStep = -2.0f;
    game_.view.spin = 100.0f;
    Frame(3);
    EXPECT_EQ(game_.intro.frame, 3);
    Frame(15);
    // Fifteen periods pass but only ten steps run, so 3 + 10 = 13, and spin falls by 13 × 2 = 26
    // from 100.
    EXPECT_EQ(game_.intro.frame, 13);
    EXPECT_FLOAT_EQ(game_.view.spin, 100.0f - 26.0f);
    // However many steps a wake catches up, it renders and presents one scene, so two wakes give 2
    // of each.
    EXPECT_EQ(host_.scenes, 2);
    EXPECT_EQ(host_.framesPresented, 2);
}

TEST_F(FrameLoop, IntroOfTenStepsEndsAfterElevenWithTheBallDrawn) {
    LoadHole(game_.course, 1, game_.solid);
    game_.tournament.currentHole = 1;
    game_.playState = PlayState::TurnIntro;
    game_.intro.length = 10;
    game_.intro.spinStep = 2.0f;
    game_.view.spin = 0.0f;
    int frames = 0;
    while (game_.playState == PlayState::TurnIntro && frames < 100) {
        Frame();
        ++frames;
    }
    // Eleven wakes, each turning the view by spinStep (11 × 2 = 22), take an intro of length 10
    // through to Aiming.
    EXPECT_EQ(frames, 11);
    EXPECT_FLOAT_EQ(game_.view.spin, 22.0f);
    EXPECT_EQ(game_.playState, PlayState::Aiming);
    // Reaching Aiming saves once and draws the ball once, with its shadow.
    EXPECT_EQ(host_.saves, 1);
    EXPECT_EQ(host_.balls, 1);
    EXPECT_TRUE(host_.lastBallShadow);
}

// 6 and 255 are cast into PlayState with no step behind them, so a wake must draw, present and
// copy nothing.
TEST_F(FrameLoop, AStateOutsideTheTableDoesNothing) {
    game_.playState = static_cast<PlayState>(6);
    Frame();
    game_.playState = static_cast<PlayState>(255);
    Frame();
    EXPECT_EQ(host_.framesPresented + host_.scenes + host_.attractFrames + host_.balls, 0);
    EXPECT_TRUE(host_.rects.empty());
}

TEST_F(FrameLoop, ClosingFrameShowsGrassAndGivesTheMenusBack) {
    host_.menusRunning = true;
    game_.playState = PlayState::TournamentOver;
    Frame();
    EXPECT_EQ(game_.playState, PlayState::Idle);
    EXPECT_EQ(host_.grassOnly, 1);
    EXPECT_EQ(host_.framesPresented, 1);
    EXPECT_FALSE(host_.menusRunning);
    EXPECT_EQ(host_.scoreboardRepaints, 1);
}

TEST_F(FrameLoop, RollingFrameMovesTheBallAndCopiesOnlyItsTwoRectangles) {
    Players({1});
    loop_.StartTournamentPlay();
    host_.rects.clear();
    game_.playState = PlayState::Rolling;
    game_.ball.vx = 5.0f;
    const float x = game_.ball.x;
    Frame();
    EXPECT_FLOAT_EQ(game_.ball.x, x + 5.0f);
    ASSERT_EQ(host_.rects.size(), 2u);
    const BallOnScreen& ball = game_.ballOnScreen;
    // Two 16×18 boxes, each offset by (-7, -14) from the ball's screen point: first where the ball
    // was, then where it is now.
    EXPECT_EQ(host_.rects[0], (PixelBox{ball.prevScreenX - 7, ball.prevScreenY - 14, 16, 18}));
    EXPECT_EQ(host_.rects[1], (PixelBox{static_cast<int>(ball.screenX - 7),
                                        static_cast<int>(ball.screenY - 14), 16, 18}));
    EXPECT_EQ(host_.framesPresented, 1);  // only the start's full picture
}

// Frames fall every 20 ms: exactly on a boundary it waits a whole period (1000 → 20), and one
// millisecond later one less (1001 → 19).
TEST(FrameTimer, WakesAtTheNextFrameBoundary) {
    EXPECT_EQ(PlayLoop::MillisecondsToNextFrame(1000), 20);
    EXPECT_EQ(PlayLoop::MillisecondsToNextFrame(1001), 19);
    EXPECT_EQ(PlayLoop::MillisecondsToNextFrame(1019), 1);
}
}  // namespace
