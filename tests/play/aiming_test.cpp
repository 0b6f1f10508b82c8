/*
 * Drives the aiming phase through the play loop's mouse events with one player: when a press
 * starts a drag, how far each button's aim line may reach, and what a release does to the ball,
 * the stroke count, the panels and the sound. Each test begins in Aiming from SetUp. Tests that
 * aim a second time put the play state and the ball back by hand. The fake host's list of inverted
 * lines is the only view the tests have of what was drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/play/play_fixture.h"

namespace {
class Aiming : public PlayFixture {
protected:
    void SetUp() override {
        Players({1});
        loop_.StartTournamentPlay();
        ASSERT_EQ(game_.playState, PlayState::Aiming);
        // The ball's starting position, kept so that presses can aim at it and the ball can be put
        // back after a stroke.
        bx_ = game_.ballOnScreen.screenX;
        by_ = game_.ballOnScreen.screenY;
    }
    // The aim lines drawn minus those erased: every line is inverted twice when gone.
    bool AllLinesErased() const { return host_.inverted.size() % 2 == 0; }

    float bx_ = 0, by_ = 0;
};

TEST_F(Aiming, PressBoxIsOpenOnAllSides) {
    struct Case {
        float dx, dy;
        bool starts;
    };
    // The press lies dx, dy from the ball. Offsets from -14 to 14.5 across and from -24 to 9 down
    // are accepted, while 15, -15, -25 and 10 are refused, so each edge of the box is itself
    // outside it.
    const Case cases[] = {
        {0, 0, true},    {14, -24, true}, {-14, 9, true}, {15, 0, false},
        {-15, 0, false}, {0, -25, false}, {0, 10, false}, {14.5f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
        // Place the ball so that the press point is a whole pixel.
        game_.ballOnScreen.screenX = 200.0f - c.dx;
        game_.ballOnScreen.screenY = 200.0f - c.dy;
        loop_.MouseDown(MouseButton::Left, 200, 200);
        EXPECT_EQ(game_.aim.dragging, c.starts);
        // Releasing strikes the ball, so it is done only after a drag began, and the state is then
        // set back to Aiming for the next case.
        if (game_.aim.dragging) loop_.MouseUp(200, 200);
        game_.playState = PlayState::Aiming;
    }
}

TEST_F(Aiming, LeftLineStopsAt250AndRightLineAt50) {
    const int x = static_cast<int>(bx_), y = static_cast<int>(by_);
    loop_.MouseDown(MouseButton::Left, x, y);
    EXPECT_EQ(game_.aim.mode, AimMode::Fine);
    EXPECT_EQ(game_.aim.startX, static_cast<int>(bx_));
    // The drag starts 7 pixels above the ball, cut to whole pixels.
    EXPECT_EQ(game_.aim.startY, static_cast<int>(by_ - 7));
    loop_.MouseMove(game_.aim.startX + 400, game_.aim.startY);
    // A drag 400 pixels to the right is cut to 250 along the same row.
    EXPECT_EQ(game_.aim.endX, game_.aim.startX + 250);
    EXPECT_EQ(game_.aim.endY, game_.aim.startY);
    EXPECT_EQ(host_.inverted.back().width, 1);
    loop_.MouseUp(0, 0);
    EXPECT_TRUE(AllLinesErased());

    // The left release struck the ball, so the state and the ball are restored before the
    // right-button drag.
    game_.playState = PlayState::Aiming;
    game_.ballOnScreen.screenX = bx_;
    game_.ballOnScreen.screenY = by_;
    loop_.MouseDown(MouseButton::Right, x, y);
    EXPECT_EQ(game_.aim.mode, AimMode::Strong);
    // Every offset is longer than 50; the shortest, 90 across and 10 down, is about 90.6. Each one
    // checks the cap in a different direction.
    for (const auto& [dx, dy] : {std::pair{-300, -170}, {90, 10}, {-3, 400}, {60, -60}}) {
        loop_.MouseMove(game_.aim.startX + dx, game_.aim.startY + dy);
        EXPECT_LE(std::hypot(game_.aim.endX - game_.aim.startX, game_.aim.endY - game_.aim.startY),
                  50.0);
        EXPECT_EQ(host_.inverted.back().width, 3);
    }
    loop_.MouseUp(0, 0);
    EXPECT_TRUE(AllLinesErased());
}

TEST_F(Aiming, ReleaseStrikesCountsAndShowsTheScore) {
    const int x = static_cast<int>(bx_), y = static_cast<int>(by_);
    // Set beforehand so that the release can be seen to reset them.
    game_.stroke.wallHits = 7;
    game_.stroke.uhPlayed = true;
    loop_.MouseDown(MouseButton::Left, x, y);
    loop_.MouseMove(x - 40, y);
    loop_.MouseUp(x - 40, y);
    EXPECT_EQ(game_.playState, PlayState::Rolling);
    EXPECT_FALSE(game_.aim.dragging);
    EXPECT_EQ(game_.stroke.wallHits, 0);
    EXPECT_FALSE(game_.stroke.uhPlayed);
    EXPECT_NE(std::hypot(game_.ball.vx, game_.ball.vy), 0.0f);
    EXPECT_EQ(Player(1).strokes[1], 1);
    EXPECT_EQ(host_.sounds.back(), Sound::Hit);
    EXPECT_EQ(host_.panels[4], "hits: 1");
    EXPECT_EQ(host_.panels[5], "par: -1");
    EXPECT_EQ(host_.panels[6], "HITS: 1");
    EXPECT_EQ(host_.panels[7], "PAR: -1");
    EXPECT_EQ(host_.panels[8], "Ball in play...");
    EXPECT_TRUE(AllLinesErased());
}

// A press and a release at the same point still strike; there is no minimum drag length.
TEST_F(Aiming, PressWithoutMovingStillCountsAStroke) {
    loop_.MouseDown(MouseButton::Left, static_cast<int>(bx_), static_cast<int>(by_));
    loop_.MouseUp(static_cast<int>(bx_), static_cast<int>(by_));
    EXPECT_EQ(Player(1).strokes[1], 1);
    EXPECT_EQ(game_.playState, PlayState::Rolling);
}

TEST_F(Aiming, IgnoresMiddleButtonAndPressesOutsideAiming) {
    const int x = static_cast<int>(bx_), y = static_cast<int>(by_);
    loop_.MouseDown(MouseButton::Middle, x, y);
    EXPECT_FALSE(game_.aim.dragging);
    // In every state but Aiming, a full press, drag and release changes neither the drag flag nor
    // the state.
    for (PlayState state : {PlayState::Rolling, PlayState::TurnIntro, PlayState::Sinking,
                            PlayState::Idle, PlayState::TournamentOver}) {
        game_.playState = state;
        loop_.MouseDown(MouseButton::Left, x, y);
        loop_.MouseMove(x + 30, y);
        loop_.MouseUp(x + 30, y);
        EXPECT_FALSE(game_.aim.dragging);
        EXPECT_EQ(game_.playState, state);
    }
    // No aim line was drawn in any of these states, and no stroke was counted.
    EXPECT_TRUE(host_.inverted.empty());
    EXPECT_EQ(Player(1).strokes[1], 0);
}
}  // namespace
