/*
 * Tests how the play loop carries a tournament from its start through turns, scores and drops to
 * its close. Each test sets up players, starts play, then forces a state such as Rolling or
 * Sinking with hand-set strokes and ball positions and wakes one frame at a time. The checks cover
 * whose turn follows, each ball waiting in its player's slot, the fixed score for a seventh miss,
 * the 19-frame drop with its sound and copied rectangles, and what a confirmed stop and an empty
 * selection leave behind.
 */
#include <gtest/gtest.h>

#include "tests/play/play_fixture.h"

namespace {
using Progression = PlayFixture;

TEST_F(Progression, StartBeginsTheFirstTurnWithoutSpin) {
    Players({1, 2});
    random_ = ScriptedRandom({0, 0, 45});  // intro length, spin direction, first view
    loop_.StartTournamentPlay();
    EXPECT_EQ(game_.playState, PlayState::Aiming);
    // The first turn's view spin is the third scripted draw, used as it is.
    EXPECT_FLOAT_EQ(game_.view.spin, 45.0f);
    EXPECT_EQ(game_.tournament.currentHole, 1);
    EXPECT_EQ(game_.tournament.currentPlayer, 1);
    EXPECT_TRUE(host_.menusRunning);
    EXPECT_EQ(host_.panels[0], "1");
    EXPECT_EQ(host_.panels[2], "P1");
    EXPECT_EQ(host_.panels[3], "Hole 1 - Basic");
    EXPECT_EQ(host_.panels[4], "hits: 0");
    EXPECT_EQ(host_.panels[5], "par: -2");
    EXPECT_EQ(host_.panels[8], "Hit the ball!");
    EXPECT_FLOAT_EQ(game_.ball.x, -250.0f);  // on the tee
    EXPECT_EQ(host_.saves, 1);
    EXPECT_EQ(host_.balls, 1);
    EXPECT_GE(host_.framesPresented, 1);
}

TEST_F(Progression, TurnPassesWithASpinAndEachBallWaitsWhereItStopped) {
    Players({1, 2});
    loop_.StartTournamentPlay();
    // Rolling with no velocity and one stroke counted: player 1's ball comes to rest, so one frame
    // ends the turn.
    game_.playState = PlayState::Rolling;
    game_.ball.x = -100.0f;  // player 1's ball comes to rest here
    game_.ball.vx = game_.ball.vy = 0.0f;
    Player(1).strokes[1] = 1;
    Frame();
    EXPECT_EQ(game_.playState, PlayState::TurnIntro);
    EXPECT_EQ(game_.tournament.currentPlayer, 2);
    // The next turn's intro length is drawn from 10 to 90 steps, and it spins 2 a step in either
    // direction.
    EXPECT_GE(game_.intro.length, 10);
    EXPECT_LE(game_.intro.length, 90);
    EXPECT_EQ(std::abs(game_.intro.spinStep), 2.0f);
    EXPECT_FLOAT_EQ(game_.ball.x, -250.0f);  // player 2 starts on the tee
    // The resting ball waits in player 1's playerBall slot while player 2 plays from the tee.
    EXPECT_FLOAT_EQ(game_.tournament.playerBall[1].x, -100.0f);
    EXPECT_EQ(host_.panels[0], "2");
    EXPECT_EQ(host_.panels[2], "P2");
    RunIntro();
    EXPECT_EQ(game_.playState, PlayState::Aiming);
}

TEST_F(Progression, SeventhMissScoresNineWithALaughAndPassesTheTurn) {
    Players({1, 2});
    loop_.StartTournamentPlay();
    Player(1).strokes[1] = 7;
    Player(1).totalStrokes = 7;
    game_.playState = PlayState::Rolling;
    // A seventh stroke that rests off the cup scores 9 (7 → 9); with par 2 that is 9 - 2 = 7 over,
    // and the hole is done for this player.
    Frame();
    EXPECT_EQ(Player(1).strokes[1], 9);
    EXPECT_EQ(Player(1).totalStrokes, 9);
    EXPECT_EQ(Player(1).overPar[1], 7);
    EXPECT_EQ(Player(1).status, PlayerStatus::Finished);
    EXPECT_EQ(Player(1).holeDone[1], 1);
    EXPECT_EQ(host_.sounds.back(), Sound::Laugh);
    EXPECT_EQ(store_.commits, 1);  // the finished hole was entered and saved
    EXPECT_EQ(game_.tournament.currentPlayer, 2);
}

TEST_F(Progression, DropTakesNineteenFramesThenTheTurnPasses) {
    Players({1, 2});
    loop_.StartTournamentPlay();
    // One stroke on a par-2 hole ends in Applause; two strokes (at par) ends in the Clap checked
    // further down.
    Player(1).strokes[1] = 1;  // under par 2
    game_.playState = PlayState::Sinking;
    host_.rects.clear();
    int frames = 0;
    while (game_.playState == PlayState::Sinking && frames < 50) {
        Frame();
        ++frames;
        if (game_.playState == PlayState::Sinking) {
            EXPECT_FALSE(host_.lastBallShadow);
        }
    }
    EXPECT_EQ(frames, 19);
    EXPECT_EQ(host_.sounds.back(), Sound::Applause);
    EXPECT_EQ(game_.drop.frame, -1);
    // Each of the 19 drop frames copies two rectangles, 38 in all. The first is 19 rows high and
    // the last 1, while their lower edge stays on one row.
    ASSERT_EQ(host_.rects.size(), 38u);
    EXPECT_EQ(host_.rects[0].height, 19);
    EXPECT_EQ(host_.rects[37].height, 1);
    // The lower edge of the refreshed area stays on one row.
    EXPECT_EQ(host_.rects[1].y + host_.rects[1].height, host_.rects[37].y + host_.rects[37].height);
    ASSERT_EQ(host_.rims.size(), 19u);  // the cup's front rim over the ball, every frame
    EXPECT_EQ(host_.rims[0], (FakePlayHost::Point{game_.scene.cupScreenX, game_.scene.cupScreenY}));
    EXPECT_EQ(Player(1).status, PlayerStatus::Finished);
    EXPECT_EQ(game_.tournament.currentPlayer, 2);
    EXPECT_EQ(game_.playState, PlayState::TurnIntro);
}

TEST_F(Progression, DropAtParOrWorseGetsAClap) {
    Players({1});
    loop_.StartTournamentPlay();
    Player(1).strokes[1] = 2;
    game_.playState = PlayState::Sinking;
    Frame();
    EXPECT_EQ(host_.sounds.back(), Sound::Clap);
}

TEST_F(Progression, LastDropEndsTheTournamentAndTheNextFrameShowsGrass) {
    Players({1});
    // Selected mode with only hole 1 picked makes this one drop the tournament's last.
    game_.tournament.holeCountMode = HoleCountMode::Selected;
    game_.tournament.holeSelected[1] = 1;
    loop_.StartTournamentPlay();
    Player(1).strokes[1] = 3;
    game_.playState = PlayState::Sinking;
    for (int i = 0; i < 19; ++i) Frame();
    EXPECT_EQ(game_.playState, PlayState::TournamentOver);
    EXPECT_EQ(game_.tournament.currentHole, 1);
    // The frame after TournamentOver draws only grass and gives the menus back.
    Frame();
    EXPECT_EQ(game_.playState, PlayState::Idle);
    EXPECT_FALSE(host_.menusRunning);
    EXPECT_EQ(host_.grassOnly, 1);
    EXPECT_EQ(host_.panels[3], "Hole 1 - Basic");  // the last turn's texts stay
}

TEST_F(Progression, ConfirmedStopEmptiesThePanelsAndEndsADropOrDrag) {
    Players({1});
    loop_.StartTournamentPlay();
    // A right press starts a drag, and drop.frame 7 stands for a drop midway, so the stop must end
    // both.
    loop_.MouseDown(MouseButton::Right, static_cast<int>(game_.ballOnScreen.screenX),
                    static_cast<int>(game_.ballOnScreen.screenY));
    game_.drop.frame = 7;
    loop_.StopTournamentPlay();
    EXPECT_EQ(game_.playState, PlayState::Idle);
    EXPECT_EQ(game_.drop.frame, -1);
    EXPECT_FALSE(game_.aim.dragging);
    EXPECT_EQ(host_.inverted.size(), 2u);  // the aim line drawn and taken away again
    EXPECT_FALSE(host_.menusRunning);
    for (int panel = 0; panel <= 7; ++panel) EXPECT_EQ(host_.panels[panel], "") << panel;
    EXPECT_EQ(host_.panels[8], "Select players and start!");
    // A release arriving after the stop must not strike.
    loop_.MouseUp(0, 0);  // the button comes up after the stop
    EXPECT_EQ(game_.playState, PlayState::Idle);
    EXPECT_EQ(Player(1).strokes[1], 0);
}

TEST_F(Progression, CupTestAfterARestLooksAtTheNextPlayersBall) {
    Players({1, 2});
    loop_.StartTournamentPlay();
    BallState& waiting = game_.tournament.playerBall[2];
    // 3 units from the cup, close enough to drop when the cup is tested.
    waiting.x = game_.solid.cupX + 3;  // came to rest on the cup's edge on an earlier turn
    waiting.y = game_.solid.cupY;
    waiting.vx = waiting.vy = 0.0f;
    game_.playState = PlayState::Rolling;  // player 1's ball lies still on the tee
    // Player 1's still ball rests, the turn passes, and the cup test then finds player 2's waiting
    // ball and drops it.
    Frame();
    EXPECT_EQ(game_.tournament.currentPlayer, 2);
    EXPECT_EQ(game_.playState, PlayState::Sinking);
}

TEST_F(Progression, LastRestOfTheTournamentIsNotTakenForADrop) {
    Players({1});
    game_.tournament.holeCountMode = HoleCountMode::Selected;
    game_.tournament.holeSelected[1] = 1;
    loop_.StartTournamentPlay();
    // A seventh stroke stopping by the cup on the last turn is scored as 9, not dropped, and the
    // tournament closes with one commit.
    Player(1).strokes[1] = 7;
    game_.ball.x = game_.solid.cupX + 3;  // the seventh stroke stops on the cup's edge
    game_.ball.y = game_.solid.cupY;
    game_.playState = PlayState::Rolling;
    Frame();
    EXPECT_EQ(game_.playState, PlayState::TournamentOver);
    Frame();
    EXPECT_EQ(game_.playState, PlayState::Idle);
    EXPECT_EQ(Player(1).strokes[1], 9);
    EXPECT_EQ(store_.commits, 1);
}

TEST_F(Progression, NothingToPlayClosesTheTournamentAtOnce) {
    Players({1});
    // With no hole selected, the start goes straight to TournamentOver and the next frame returns
    // to Idle.
    game_.tournament.holeCountMode = HoleCountMode::Selected;  // and no hole selected
    loop_.StartTournamentPlay();
    EXPECT_EQ(game_.playState, PlayState::TournamentOver);
    Frame();
    EXPECT_EQ(game_.playState, PlayState::Idle);
}
}  // namespace
