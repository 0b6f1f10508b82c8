// Watching a replay of the Hole of Fame in the main window: the replay kept for a place that
// a played hole reached, shown hole by hole in the play area, ended by a key, a click, a Game
// command or its own end, and never touching the tournament, the records or the saves.
#include <gtest/gtest.h>

#include <QTest>

#include "app/main_window.h"
#include "app/status_bar.h"
#include "play/replay_file.h"
#include "play/status_text.h"
#include "records/replay_key.h"
#include "tests/app/mouse_play.h"
#include "tests/app/splash_gone.h"
#include "tests/app/test_platform.h"
#include "tests/play/stroke_finder.h"
#include "tools/solver/stroke_search.h"
#include "windows/hole_of_fame_window.h"

namespace {
QStringList Panels(const TForm1& form) {
    QStringList texts;
    for (int panel = 0; panel < StatusBar::kPanelCount; ++panel)
        texts << form.StatusBar1()->PanelText(panel);
    return texts;
}

// Presses Watch in the Hole of Fame for place 1 of the list of hole `hole`.
void WatchBestOfHole(TForm1& form, int hole) {
    TForm6& fame = form.Form6();
    fame.ComboBox1->setCurrentText(QString("hole %1").arg(hole));
    fame.SelectPlace(1);
    ASSERT_TRUE(fame.Button2->isEnabled());
    fame.Button2->click();
}

TEST(WatchReplay, APlayedHoleIsWatchedAgainAndAKeyBringsBackWhatWasShown) {
    TestPlatform platform{5000000};
    TForm1 form{platform.Seams()};
    SplashGone(form);
    platform.random.Seed(20261213);
    form.show();
    Game& game = form.GameState();
    Tournament& tournament = game.tournament;
    tournament.players[1].name = "Ann";
    tournament.players[1].status = PlayerStatus::Playing;
    tournament.holeCountMode = HoleCountMode::Selected;
    tournament.holeSelected[4] = 1;
    form.Start->setEnabled(true);
    form.Start->trigger();
    QWidget* client = form.ClientArea();
    for (int frame = 0; frame < 20000 && game.playState != PlayState::Idle; ++frame) {
        if (game.playState == PlayState::Aiming) {
            const AimPoint end = FindStroke(game);
            MouseStroke(client, Qt::LeftButton, OnTheBall(game), QPoint(end.x, end.y));
            continue;
        }
        platform.clock.ticks += 20;
        form.AppIdle();
    }
    ASSERT_EQ(game.playState, PlayState::Idle);
    // The hole reached place 1 of its list, and its replay was kept beside the store.
    const FameRecord best = game.fame.holes[4][1];
    ASSERT_EQ(best.name, "Ann");
    ASSERT_TRUE(platform.replays.Get(ReplayKey(0, 4, best)));

    const QStringList before = Panels(form);
    const auto strokes = tournament.strokes;
    const auto fame = game.fame.holes[4];
    const auto stored = platform.store.stored;
    const int commits = platform.store.commits, writes = platform.tournament.writes;
    const auto replays = platform.replays.replays;
    const std::size_t sounds = platform.sounds.played.size();

    WatchBestOfHole(form, 4);
    ASSERT_TRUE(form.Watching());
    EXPECT_FALSE(form.Form6().isVisible());
    EXPECT_EQ(form.StatusBar1()->PanelText(kNamePanel), "Ann");
    EXPECT_EQ(form.StatusBar1()->PanelText(kHolePanel),
              QString::fromStdString(HoleText(4, game.course[4].name)));
    EXPECT_EQ(form.StatusBar1()->PanelText(kPromptPanel), kReplayPrompt);
    // The view turns onto the hole, the ball waits as if aimed at, then the stroke is heard.
    for (int frame = 0; frame < ReplayShow::kIntroFrames + ReplayShow::kAimFrames + 2; ++frame) {
        platform.clock.ticks += 20;
        form.AppIdle();
    }
    ASSERT_GT(platform.sounds.played.size(), sounds);
    EXPECT_EQ(platform.sounds.played[sounds], Sound::Hit);
    EXPECT_EQ(form.WindowSurface(), form.BackBuffer().copy(0, 0, 630, 385));

    QTest::keyClick(client, Qt::Key_A);
    EXPECT_FALSE(form.Watching());
    EXPECT_EQ(Panels(form), before);
    EXPECT_EQ(game.playState, PlayState::Idle);
    // Nothing of the game was touched.
    EXPECT_EQ(tournament.strokes, strokes);
    EXPECT_EQ(game.fame.holes[4], fame);
    EXPECT_EQ(platform.store.stored, stored);
    EXPECT_EQ(platform.store.commits, commits);
    EXPECT_EQ(platform.tournament.writes, writes);
    EXPECT_EQ(platform.replays.replays, replays);
}

// A best result of hole 1 with its replay kept, as a played tournament leaves them.
class WatchingForm : public ::testing::Test {
protected:
    WatchingForm() {
        SplashGone(form_);
        form_.show();
        Solid solid;
        LoadHole(game_.course, 1, solid);
        const StrokePlan plan = SearchStrokes(solid, game_.course[1], kStrokeLimit);
        EXPECT_TRUE(plan.holed);
        replay_.name = "Bea";
        ReplayHole& played = replay_.holes.emplace_back();
        played.hole = 1;
        for (const PlannedStroke& s : plan.strokes)
            played.strokes.push_back({s.from.face, s.from.x, s.from.y, s.from.z, s.vx, s.vy});
        FameRecord& best = game_.fame.holes[1][1];
        best.place = 1;
        best.name = "Bea";
        best.strokes[1] = static_cast<int>(plan.strokes.size());
        platform_.replays.Put(ReplayKey(0, 1, best), EncodeReplay(replay_));
    }
    void Frames(int count) {
        for (int i = 0; i < count && form_.Watching(); ++i) {
            platform_.clock.ticks += 20;
            form_.AppIdle();
        }
    }

    TestPlatform platform_{1000000};
    TForm1 form_{platform_.Seams()};
    Game& game_ = form_.GameState();
    Replay replay_;
};

TEST_F(WatchingForm, TheReplayEndsByItselfOrAtAClickOrAGameCommand) {
    const QStringList before = Panels(form_);
    WatchBestOfHole(form_, 1);
    ASSERT_TRUE(form_.Watching());
    Frames(20000);
    EXPECT_FALSE(form_.Watching());
    EXPECT_EQ(Panels(form_), before);

    WatchBestOfHole(form_, 1);
    QTest::keyClick(&form_, Qt::Key_Space);  // a key given to the window, not the play area
    EXPECT_FALSE(form_.Watching());

    WatchBestOfHole(form_, 1);
    Frames(30);
    QTest::mouseClick(form_.ClientArea(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_FALSE(form_.Watching());
    EXPECT_EQ(game_.playState, PlayState::Idle);  // the click struck nothing

    // Start Tournament ends the replay and starts; during the tournament nothing is watched.
    WatchBestOfHole(form_, 1);
    Tournament& tournament = game_.tournament;
    tournament.players[2].name = "Cid";
    tournament.players[2].status = PlayerStatus::Playing;
    form_.Start->setEnabled(true);
    form_.Start->trigger();
    EXPECT_FALSE(form_.Watching());
    EXPECT_EQ(game_.playState, PlayState::Aiming);
    form_.WatchReplay(replay_);
    EXPECT_FALSE(form_.Watching());
    TForm6& fame = form_.Form6();
    fame.show();
    EXPECT_FALSE(fame.Button2->isEnabled());
    fame.close();
}
}  // namespace
