#include <gtest/gtest.h>

#include "tests/play/play_fixture.h"

namespace {
using ScoreboardRequests = PlayFixture;

// The scoreboard keeps nothing of its own, so it shows the tournament only as fresh as the
// last request: one at the start, after each stroke, at each turn and hole, and at the end.
TEST_F(ScoreboardRequests, PlayAsksForARepaintWheneverTheCardsChange) {
    Players({1, 2});
    game_.tournament.holeCountMode = HoleCountMode::Selected;
    game_.tournament.holeSelected[1] = 1;
    loop_.StartTournamentPlay();
    EXPECT_EQ(host_.scoreboardRepaints, 2);  // the first turn and the start itself

    Strike(0, 40);
    EXPECT_EQ(game_.playState, PlayState::Rolling);
    EXPECT_EQ(host_.scoreboardRepaints, 3);

    // Slot 1's ball stops: the turn passes to slot 2.
    game_.ball.vx = game_.ball.vy = 0.0f;
    Frame();
    ASSERT_EQ(game_.tournament.currentPlayer, 2);
    EXPECT_EQ(host_.scoreboardRepaints, 4);

    // Both have finished the only hole: the next hole is looked for and none is left.
    Player(1).status = PlayerStatus::Finished;
    Player(2).status = PlayerStatus::Finished;
    loop_.NextTurn();
    ASSERT_EQ(game_.playState, PlayState::TournamentOver);
    EXPECT_EQ(host_.scoreboardRepaints, 5);

    Frame();  // the closing frame
    EXPECT_EQ(game_.playState, PlayState::Idle);
    EXPECT_EQ(host_.scoreboardRepaints, 6);
}

// Finishing the last hole brings the scoreboard up with the final standings, once, so the
// players see who won; stopping a tournament with F3 is the user's own choice to leave it
// unfinished, and nobody has won it.
TEST_F(ScoreboardRequests, OnlyAFinishedTournamentShowsItsFinalStandings) {
    Players({1, 2});
    game_.tournament.holeCountMode = HoleCountMode::Selected;
    game_.tournament.holeSelected[1] = 1;
    loop_.StartTournamentPlay();
    Strike(0, 40);
    loop_.StopTournamentPlay();
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(host_.finalStandings, 0);

    loop_.StartTournamentPlay();
    Player(1).status = PlayerStatus::Finished;
    Player(2).status = PlayerStatus::Finished;
    loop_.NextTurn();
    ASSERT_EQ(game_.playState, PlayState::TournamentOver);
    EXPECT_EQ(host_.finalStandings, 0);  // the closing frame shows them, after the last turn
    Frame();
    EXPECT_EQ(host_.finalStandings, 1);
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(host_.finalStandings, 1);
}
}  // namespace
