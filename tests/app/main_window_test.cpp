/*
 * Checks the main window's built-in layout, its menus and its in-play behaviour through the Qt
 * widgets it exposes and the Game state it holds. The menu table test finds each item by its exact
 * caption under its top-level menu, then compares the item's key sequence and enabled state.
 * FormInPlay builds a window on a test platform with AnswerPrompt in place of the platform prompt.
 * It enters two players for hole 1 and starts, so each test begins in the first Aiming turn. Tests
 * then drive mouse clicks, menu triggers and AppIdle frames against a hand-advanced clock. They
 * read back pixels, status bar panels and stroke records.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>

#include "app/status_bar.h"
#include "render/sprites.h"
#include "tests/app/test_platform.h"

namespace {
// One expected menu entry holds four things. They are the top-level menu text, the item text as
// stored, the key sequence the action itself holds (empty when none) and whether the item starts
// enabled.
struct MenuRow {
    const char* menu;
    const char* caption;  // with the shortcut text after a tab, as the menu shows it
    const char* shortcut;
    bool enabled;
};

// Searches every top-level action whose text equals `menu` exactly, '&' included. It returns the
// first item whose text equals `caption` exactly, tab text included, or nullptr when none matches.
QAction* FindItem(QMenuBar* bar, const QString& menu, const QString& caption) {
    for (QAction* top : bar->actions()) {
        if (top->text() != menu) continue;
        for (QAction* item : top->menu()->actions())
            if (item->text() == caption) return item;
    }
    return nullptr;
}

TEST(MainWindow, HasItsCaptionSizeAndStatusBar) {
    TestPlatform platform;
    TForm1 form{platform.Seams()};
    // The status bar's fixed geometry, the back buffer's size and its pixel format are checked as
    // built, before any show.
    EXPECT_EQ(form.StatusBar1()->geometry(), QRect(0, 385, 630, 19));
    EXPECT_EQ(form.StatusBar1()->PanelText(8), "Select players and start!");
    EXPECT_EQ(form.BackBuffer().size(), QSize(640, 480));
    EXPECT_EQ(form.BackBuffer().format(), QImage::Format_RGB32);
}

TEST(MainWindow, MenuItemsHaveTheirCaptionsKeysAndStartStates) {
    TestPlatform platform;
    TForm1 form{platform.Seams()};
    // Only Exit starts enabled under File. The Game items hold real F2/F3 key sequences, while the
    // Options items only show F2/F3 as caption text and hold no sequence. Start, Stop and
    // Scoreboard start disabled.
    const MenuRow rows[] = {
        {"&File", "&Open...", "", false},
        {"&File", "&Save", "", false},
        {"&File", "Save &As...", "", false},
        {"&File", "&Print...", "", false},
        {"&File", "E&xit", "", true},
        {"&Game", "&Start Tournament", "F2", false},
        {"&Game", "Sto&p Tournament", "F3", false},
        {"&Options", "&Players...\tF2", "", true},
        {"&Options", "&Course...\tF3", "", true},
        {"&Options", "&Sound", "", true},
        {"&Options", "&Music", "", true},
        {"&Score", "&Scoreboard...", "F4", false},
        {"&Score", "&Hole of Fame...", "F5", true},
        {"&Score", "&WWWhole.of.fame", "", true},
        {"&Help", "&Contents", "F1", true},
        {"&Help", "&Index", "", true},
        {"&Help", "&About...", "", true},
    };
    for (const MenuRow& row : rows) {
        SCOPED_TRACE(row.caption);
        QAction* item = FindItem(form.menuBar(), row.menu, row.caption);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->shortcut().toString(), row.shortcut);
        EXPECT_EQ(item->isEnabled(), row.enabled);
    }
    EXPECT_TRUE(form.Sound->isChecked());
    EXPECT_TRUE(form.Music->isChecked());
    // Index has no icon while About has one.
    EXPECT_TRUE(form.Index->icon().isNull());
    EXPECT_FALSE(form.About->icon().isNull());
}

}  // namespace

namespace {
// Stands in for the prompt. Each Ask is logged as "caption|text" and must be a Yes/No question
// with the exclamation icon and No as default. It returns whatever `answer` holds, which is No
// unless a test sets it.
class AnswerPrompt : public Prompt {
public:
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
               Answer defaultAnswer) override {
        asked.push_back(caption + "|" + text);
        EXPECT_EQ(buttons, Buttons::YesNo);
        EXPECT_EQ(icon, Icon::Exclamation);
        EXPECT_EQ(defaultAnswer, Answer::No);
        return answer;
    }
    Answer answer = Answer::No;
    std::vector<std::string> asked;
};

// A form in the first aiming turn of a one-hole tournament for the players in `slots`.
class FormInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The random source is seeded before the players are entered and the tournament starts, so
        // each run repeats.
        platform_.random.Seed(7);
        Tournament& t = form_.GameState().tournament;
        for (int p : slots_) {
            t.players[p].name = "Player" + std::to_string(p);
            t.players[p].status = PlayerStatus::Playing;
        }
        // Selected mode with hole 1 marked plays hole 1, which is the hole whose strokes the tests
        // read.
        t.holeCountMode = HoleCountMode::Selected;
        t.holeSelected[1] = 1;
        form_.StartClick();
        ASSERT_EQ(form_.GameState().playState, PlayState::Aiming);
    }
    QPoint Ball() {
        const BallOnScreen& ball = form_.GameState().ballOnScreen;
        // A point 7 pixels above the ball's screen position, with both coordinates truncated to
        // int. The click and drag tests aim here.
        return {static_cast<int>(ball.screenX), static_cast<int>(ball.screenY) - 7};
    }
    QImage Flag() {
        // Grabs the status bar as rendered and cuts out the 16x16 square at the top-left corner of
        // panel 1.
        const QImage bar = form_.StatusBar1()->grab().toImage();
        const QRect r = form_.StatusBar1()->PanelRect(1);
        return bar.copy(r.left(), r.top(), 16, 16);
    }

    // Slot 1 takes the first turn, as panel 2 reads "Player1" in the stop test.
    std::vector<int> slots_ = {1, 6};
    // platform_ and prompt_ are declared before form_, so both exist when form_ is built from
    // them. clock_ follows platform_ so it can bind to that platform's clock.
    TestPlatform platform_{1000};
    HandClock& clock_ = platform_.clock;
    AnswerPrompt prompt_;
    // The Platform is assembled piece by piece from the test platform so that prompt_ replaces its
    // prompt while every other piece stays shared.
    TForm1 form_{Platform{platform_.clock, platform_.random, platform_.sounds, platform_.music,
                          prompt_, platform_.urls, platform_.store, platform_.help,
                          platform_.tournament, platform_.replays}};
};

TEST_F(FormInPlay, FlagHasThePlayersColourAndItsExactLines) {
    // ShowFlag is reached through the PlayHost base.
    PlayHost& host = form_;
    host.ShowFlag(6);
    const QImage flag = Flag();
    const QRgb blue = qRgb(0, 0, 255), pole = qRgb(128, 0, 0), shadow = qRgb(128, 128, 128);
    // Spot checks cover the maroon pole, the blue body and the grey shadow. Each NE check marks a
    // pixel just beyond a drawn line.
    EXPECT_EQ(flag.pixel(1, 1), pole);
    EXPECT_EQ(flag.pixel(2, 13), pole);
    EXPECT_NE(flag.pixel(1, 14), pole);  // the end pixel is left out
    EXPECT_EQ(flag.pixel(4, 1), blue);
    EXPECT_EQ(flag.pixel(3, 10), blue);
    EXPECT_NE(flag.pixel(3, 1), blue);
    EXPECT_EQ(flag.pixel(11, 11), blue);
    EXPECT_EQ(flag.pixel(3, 11), shadow);
    EXPECT_EQ(flag.pixel(13, 5), shadow);
    EXPECT_NE(flag.pixel(13, 4), shadow);  // end pixels are left out
    EXPECT_EQ(flag.pixel(11, 12), shadow);
    EXPECT_NE(flag.pixel(12, 12), shadow);

    host.ShowFlag(1);
    // Slot 1's flag differs: the same square shows white at (6, 5).
    EXPECT_EQ(Flag().pixel(6, 5), qRgb(255, 255, 255));
}

TEST_F(FormInPlay, StopAsksAndOnlyYesEndsTheTournament) {
    StatusBar* bar = form_.StatusBar1();
    // A No answer must leave the turn untouched. There is one prompt with the stop caption and
    // text, the state is still Aiming and every panel reads as at the turn's start.
    prompt_.answer = Prompt::Answer::No;
    form_.Stop->trigger();
    ASSERT_EQ(prompt_.asked, std::vector<std::string>{
                                 "Stop Tournament?|Are you sure you want to quit the tournament?"});
    EXPECT_EQ(form_.GameState().playState, PlayState::Aiming);
    EXPECT_EQ(bar->PanelText(0), "1");
    EXPECT_EQ(bar->PanelText(2), "Player1");
    EXPECT_EQ(bar->PanelText(3), "Hole 1 - Basic");
    EXPECT_EQ(bar->PanelText(4), "hits: 0");
    // "-2" is zero strokes minus the hole's par, so hole 1 has par 2.
    EXPECT_EQ(bar->PanelText(5), "par: -2");
    EXPECT_EQ(bar->PanelText(6), "HITS: 0");
    EXPECT_EQ(bar->PanelText(7), "PAR: -2");
    EXPECT_EQ(bar->PanelText(8), "Hit the ball!");

    prompt_.answer = Prompt::Answer::Yes;
    // With Yes the tournament ends. The state is Idle, panels 0 to 7 are cleared, panel 8 holds
    // the idle message, the flag square is grey again and Start and Stop swap their enabled
    // states.
    form_.Stop->trigger();
    EXPECT_EQ(form_.GameState().playState, PlayState::Idle);
    for (int panel = 0; panel <= 7; ++panel) EXPECT_EQ(bar->PanelText(panel), "") << panel;
    EXPECT_EQ(bar->PanelText(8), "Select players and start!");
    EXPECT_EQ(Flag().pixel(6, 5), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(form_.Start->isEnabled());
    EXPECT_FALSE(form_.Stop->isEnabled());
}

TEST_F(FormInPlay, AimLineIsInvertedOnTheWindowAndLeavesNoTrace) {
    QWidget* client = form_.ClientArea();
    const QImage before = form_.WindowSurface().copy();
    const QPoint ball = Ball();
    // A right-button drag from the ball draws the aim line straight down. Each line pixel on the
    // window is the bitwise inverse of the pixel under it, with the alpha byte forced back to
    // 0xFF.
    QTest::mousePress(client, Qt::RightButton, {}, ball);
    QTest::mouseMove(client, ball + QPoint(0, 30));
    const QRgb under = before.pixel(ball + QPoint(0, 20));
    EXPECT_EQ(form_.WindowSurface().pixel(ball + QPoint(0, 20)), (~under | 0xFF000000u));
    EXPECT_EQ(form_.WindowSurface().pixel(ball + QPoint(1, 20)),
              (~before.pixel(ball + QPoint(1, 20)) | 0xFF000000u));    // three pixels wide
    // The back buffer keeps the course picture, so the line exists only on the window.
    EXPECT_EQ(form_.BackBuffer().pixel(ball + QPoint(0, 20)), under);  // not in the picture
    // Dragged far outside the window and released there.
    QTest::mouseMove(client, QPoint(-400, 900));
    QTest::mouseRelease(client, Qt::RightButton, {}, QPoint(-400, 900));
    EXPECT_FALSE(form_.GameState().aim.dragging);
    EXPECT_EQ(form_.GameState().playState, PlayState::Rolling);
    EXPECT_EQ(form_.WindowSurface(), before);
    EXPECT_EQ(form_.GameState().tournament.players[1].strokes[1], 1);
}

TEST_F(FormInPlay, SoundsPlayOnlyWhileSoundIsChecked) {
    RecordingSounds& sounds = platform_.sounds;
    sounds.played.clear();
    // With Sound unchecked a strike plays nothing.
    form_.Sound->setChecked(false);
    QTest::mouseClick(form_.ClientArea(), Qt::LeftButton, {}, Ball());
    EXPECT_EQ(form_.GameState().playState, PlayState::Rolling);
    EXPECT_TRUE(sounds.played.empty());
    form_.Sound->setChecked(true);
    // Forcing Aiming lets the same turn strike again, and with Sound checked only the Hit is
    // recorded.
    form_.GameState().playState = PlayState::Aiming;
    QTest::mouseClick(form_.ClientArea(), Qt::LeftButton, {}, Ball());
    EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::Hit});
}

TEST_F(FormInPlay, CommandsAndClicksAtAnyMomentKeepTheRecordWhole) {
    QWidget* client = form_.ClientArea();
    prompt_.answer = Prompt::Answer::Yes;
    Game& game = form_.GameState();
    // Strike, then click and start again while the ball rolls, spins and drops.
    QTest::mouseClick(client, Qt::LeftButton, {}, Ball() + QPoint(-60, 0));
    QTest::mouseClick(client, Qt::LeftButton, {}, Ball());
    EXPECT_EQ(game.playState, PlayState::Rolling);
    // A further click and a StartClick land while the ball rolls.
    QTest::mouseClick(client, Qt::LeftButton, {}, Ball());
    form_.StartClick();
    // Up to 3000 frames of 20 ticks each run until the next Aiming turn, with a left or right
    // click on the ball between frames. The record must then hold exactly one stroke on hole 1
    // across both players, whichever of them took it.
    for (int i = 0; i < 3000; ++i) {
        clock_.ticks += 20;
        form_.AppIdle();
        if (game.playState == PlayState::Aiming) break;
        QTest::mouseClick(client, i % 2 ? Qt::RightButton : Qt::LeftButton, {}, Ball());
    }
    EXPECT_EQ(game.playState, PlayState::Aiming);
    EXPECT_EQ(game.tournament.players[1].strokes[1] + game.tournament.players[6].strokes[1], 1);
    // A stop while a ball drops, and a release after the stop.
    game.playState = PlayState::Sinking;
    clock_.ticks += 20;
    form_.AppIdle();
    QTest::mousePress(client, Qt::LeftButton, {}, Ball());
    form_.StopClick();
    EXPECT_EQ(game.drop.frame, -1);
    QTest::mouseRelease(client, Qt::LeftButton, {}, Ball());
    EXPECT_EQ(game.playState, PlayState::Idle);
    for (int i = 0; i < 5; ++i) {
        clock_.ticks += 20;
        form_.AppIdle();
    }
    EXPECT_EQ(game.playState, PlayState::Idle);
}
}  // namespace
