/*
 * Plays a whole six-hole tournament for two players through the main window. Each stroke is a real
 * mouse press, move and release on the ball toward the end point FindStroke chooses. Between
 * strokes the hand clock moves 20 ticks before each AppIdle frame until play returns to Idle.
 * Afterwards it checks each player's scores and totals, the recorded sounds against the strokes
 * struck, the menu enabling, the status bar texts and the picture left behind.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "app/main_window.h"
#include "app/status_bar.h"
#include "render/sprites.h"
#include "tests/app/mouse_play.h"
#include "tests/app/test_platform.h"
#include "tests/play/stroke_finder.h"
#include "windows/scoreboard_window.h"

namespace {
// How many times `sound` occurs in the recorded list.
int Count(const std::vector<Sound>& sounds, Sound sound) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

TEST(TournamentEndToEnd, TwoPlayersPlaySixHolesWithTheMouse) {
    TestPlatform platform{5000000};
    HandClock& clock = platform.clock;
    RecordingSounds& sounds = platform.sounds;
    TForm1 form{platform.Seams()};
    // Seeded once the form exists and before play starts, so the tournament draws from this seed.
    platform.random.Seed(20261210);
    form.show();
    Game& game = form.GameState();
    Tournament& tournament = game.tournament;
    // Only slots 1 and 3 play; the score checks below look at those two.
    tournament.players[1] = {};
    tournament.players[1].name = "Ann";
    tournament.players[1].status = PlayerStatus::Playing;
    tournament.players[3].name = "Bob";
    tournament.players[3].status = PlayerStatus::Playing;
    tournament.holeCountMode = HoleCountMode::Six;
    // Start is enabled by hand before it is triggered, since the players here are set in the game
    // state directly rather than through the players dialog.
    form.Start->setEnabled(true);
    form.Start->trigger();
    ASSERT_EQ(game.playState, PlayState::Aiming);
    EXPECT_FALSE(form.Start->isEnabled());
    EXPECT_TRUE(form.Stop->isEnabled());
    EXPECT_FALSE(form.Players->isEnabled());
    EXPECT_FALSE(form.Courses->isEnabled());

    QWidget* client = form.ClientArea();
    int strokes = 0;
    // The frame cap ends a run that never comes to rest. An aiming turn takes exactly one stroke
    // and skips the clock step; every other state runs one 20-tick frame.
    for (int frame = 0; frame < 200000 && game.playState != PlayState::Idle; ++frame) {
        if (game.playState == PlayState::Aiming) {
            const AimPoint end = FindStroke(game);
            const QPoint press = OnTheBall(game);
            QTest::mousePress(client, Qt::LeftButton, {}, press);
            ASSERT_TRUE(game.aim.dragging);
            QTest::mouseMove(client, QPoint(end.x, end.y));
            ASSERT_EQ(game.aim.endX, end.x);
            QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(end.x, end.y));
            ASSERT_EQ(game.playState, PlayState::Rolling);
            // The surface shown after release must match the back buffer's 630 by 385 top-left
            // part, so no part of the aim line is left on screen.
            ASSERT_EQ(form.WindowSurface(), form.BackBuffer().copy(0, 0, 630, 385))
                << "the aim line left a trace";
            ++strokes;
            continue;
        }
        clock.ticks += 20;
        form.AppIdle();
    }
    ASSERT_EQ(game.playState, PlayState::Idle);

    // Each of the six holes scores 1 to 9 but never 8, and its over-par value equals strokes minus
    // par. The totals are the sums, and hole 7 stays 0.
    for (int p : {1, 3}) {
        const PlayerRecord& player = tournament.players[p];
        int sum = 0, overPar = 0;
        for (int h = 1; h <= 6; ++h) {
            EXPECT_GE(player.strokes[h], 1) << p << " " << h;
            EXPECT_LE(player.strokes[h], 9) << p << " " << h;
            EXPECT_NE(player.strokes[h], 8);
            EXPECT_EQ(player.holeDone[h], 1);
            EXPECT_EQ(player.overPar[h], player.strokes[h] - game.course[h].par);
            sum += player.strokes[h];
            overPar += player.overPar[h];
        }
        EXPECT_EQ(player.totalStrokes, sum);
        EXPECT_EQ(player.totalOverPar, overPar);
        EXPECT_EQ(player.strokes[7], 0);
    }
    // Strokes of 9 include two that were never struck.
    const int struck = tournament.players[1].totalStrokes + tournament.players[3].totalStrokes -
                       2 * Count(sounds.played, Sound::Laugh);
    EXPECT_EQ(strokes, struck);
    EXPECT_EQ(Count(sounds.played, Sound::Hit), strokes);
    // One of these three sounds ends each hole of each player: 2 players times 6 holes makes 12.
    EXPECT_EQ(Count(sounds.played, Sound::Applause) + Count(sounds.played, Sound::Clap) +
                  Count(sounds.played, Sound::Laugh),
              12);
    EXPECT_GT(Count(sounds.played, Sound::Applause) + Count(sounds.played, Sound::Clap), 0);
    EXPECT_EQ(tournament.currentHole, 6);

    EXPECT_TRUE(form.Start->isEnabled());
    EXPECT_FALSE(form.Stop->isEnabled());
    EXPECT_TRUE(form.Players->isEnabled());
    EXPECT_TRUE(form.Courses->isEnabled());
    // The last turn's texts stay; the flag is gone and the picture is grass only.
    StatusBar* bar = form.StatusBar1();
    EXPECT_EQ(bar->PanelText(3).toStdString(), "Hole 6 - " + game.course[6].name);
    EXPECT_EQ(bar->PanelText(8), "Ball in play...");
    // The grass tile repeats every 64 pixels, so the point (315, 200) is compared with the tile's
    // pixel (59, 8).
    const QImage grass = MakeGrassTile();
    for (const QPoint& p : {QPoint(0, 0), QPoint(315, 200), QPoint(629, 384)})
        EXPECT_EQ(form.WindowSurface().pixel(p), grass.pixel(p.x() % 64, p.y() % 64));
    const QImage shown = bar->grab().toImage();
    const QRect flag = bar->PanelRect(1);
    // A pixel inside panel 1 is plain grey, meaning no flag is drawn there.
    EXPECT_EQ(shown.pixel(flag.left() + 5, flag.top() + 5), qRgb(0xC0, 0xC0, 0xC0));
    // The scoreboard has come up by itself with the final standings.
    EXPECT_TRUE(form.Form5().isVisible());
}
}  // namespace
