/*
 * Drives the main window with key clicks and mouse events to check keyboard aiming, striking and
 * what a screen reader is given. The KeyboardPlay fixture builds a window on a test platform and
 * clears the splash. It then enters one playing player with the six-hole mode and starts, so every
 * KeyboardPlay test begins in the Aiming state of the first turn. Keys go to the client area, and
 * tests read the shared Game state, the window surface and the status bar to see what each key
 * did. The MenuReading tests need no tournament and build a bare window of their own.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/main_window.h"
#include "app/status_bar.h"
#include "tests/app/splash_gone.h"
#include "tests/app/test_platform.h"

namespace {
/// The main window at the first turn of a one-player tournament.
class KeyboardPlay : public ::testing::Test {
protected:
    // The splash is cleared before the window shows. StartClick must leave the game in Aiming or
    // the test stops here, since every test assumes the first turn is under way.
    void SetUp() override {
        SplashGone(form_);
        form_.show();
        Tournament& tournament = form_.GameState().tournament;
        tournament.players[1].name = "Anna";
        tournament.players[1].status = PlayerStatus::Playing;
        tournament.holeCountMode = HoleCountMode::Six;
        form_.StartClick();
        ASSERT_EQ(form_.GameState().playState, PlayState::Aiming);
    }
    // Sends `times` separate clicks of the same key, all with the same modifiers, to the client
    // area. The default of one gives a single click.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(form_.ClientArea(), key, modifiers);
    }
    const Game& State() { return form_.GameState(); }

    // platform_ is declared before form_ so that it exists when form_ takes its seams.
    TestPlatform platform_;
    TForm1 form_{platform_.Seams()};
};

TEST_F(KeyboardPlay, UpFiveTimesAndSpaceStrikeAFineStroke) {
    // Five Up presses only shape the aim, so the state stays Aiming. A plain Space then strikes in
    // Fine mode and counts one stroke on the current hole.
    Key(Qt::Key_Up, {}, 5);
    EXPECT_EQ(State().playState, PlayState::Aiming);
    Key(Qt::Key_Space);
    EXPECT_EQ(State().playState, PlayState::Rolling);
    EXPECT_EQ(State().aim.mode, AimMode::Fine);
    EXPECT_EQ(State().tournament.players[1].strokes[State().tournament.currentHole], 1);
    EXPECT_EQ(form_.StatusBar1()->PanelText(8), "Ball in play...");
}

TEST_F(KeyboardPlay, CtrlSpaceStrikesAStrongStroke) {
    // One arrow key is enough to start a keyboard aim. With Ctrl held, Space strikes in Strong
    // mode instead of Fine.
    Key(Qt::Key_Left);
    Key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(State().playState, PlayState::Rolling);
    EXPECT_EQ(State().aim.mode, AimMode::Strong);
}

TEST_F(KeyboardPlay, ShiftTakesTheFineSteps) {
    Key(Qt::Key_Up);
    // A plain Up first activates the keyboard aim, so the shifted keys that follow are measured
    // from a live aim.
    const KeyboardAim first = State().keyboardAim;
    Key(Qt::Key_Up, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(State().keyboardAim.length, first.length + 1);
    // Shift+Up adds one to the length and Shift+Left turns the angle by 0.5. Adding 360 before
    // fmod keeps the expected value in [0, 360). From 359.8, the sum is 359.8 + 0.5 + 360 = 720.3,
    // and fmod gives 0.3.
    EXPECT_NEAR(State().keyboardAim.angle, std::fmod(first.angle + 0.5 + 360.0, 360.0), 1e-9);
}

TEST_F(KeyboardPlay, KeyboardLineOnTheWindowIsTheMouseLineToTheSameEnd) {
    // A deep copy fixes the picture before any key is pressed, for comparison after the line is
    // drawn and removed.
    const QImage untouched = form_.WindowSurface().copy();
    Key(Qt::Key_Up);
    Key(Qt::Key_Right, {}, 7);
    const QImage keyed = form_.WindowSurface().copy();
    const AimDrag line = State().aim;
    EXPECT_NE(keyed, untouched);
    // Escape drops the keyboard line and restores the surface pixel for pixel without striking.
    Key(Qt::Key_Escape);
    EXPECT_EQ(form_.WindowSurface(), untouched);
    EXPECT_EQ(State().playState, PlayState::Aiming);

    // A left-button drag from the keyboard line's start to its end must paint the identical
    // picture. This shows the keyboard line is drawn exactly as a mouse line to the same end.
    QTest::mousePress(form_.ClientArea(), Qt::LeftButton, {}, QPoint(line.startX, line.startY));
    QTest::mouseMove(form_.ClientArea(), QPoint(line.endX, line.endY));
    EXPECT_EQ(form_.WindowSurface(), keyed);
    // While the mouse aims, the keys leave its line alone.
    Key(Qt::Key_Up);
    // With a mouse drag held, neither the arrow nor Space changes the line or strikes.
    Key(Qt::Key_Space);
    EXPECT_EQ(form_.WindowSurface(), keyed);
    EXPECT_EQ(State().playState, PlayState::Aiming);
}

TEST_F(KeyboardPlay, OtherKeysAndKeysOutsideATurnLeaveTheGameAlone) {
    // With no arrow pressed yet, Space, Escape and an unhandled letter neither start a keyboard
    // aim nor strike.
    Key(Qt::Key_Space);
    Key(Qt::Key_Escape);
    Key(Qt::Key_A);
    EXPECT_FALSE(State().keyboardAim.active);
    EXPECT_EQ(State().playState, PlayState::Aiming);
    Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    ASSERT_EQ(State().playState, PlayState::Rolling);
    // Once the ball rolls, an arrow key no longer activates the keyboard aim.
    Key(Qt::Key_Up);
    EXPECT_FALSE(State().keyboardAim.active);
}

TEST_F(KeyboardPlay, PlayAreaAndStatusBarTellAScreenReaderHowTheGameStands) {
    QWidget* playArea = form_.ClientArea();
    // The play area carries a name and takes Tab focus, and its description mirrors the status
    // bar's accessible name.
    EXPECT_EQ(playArea->accessibleName(), "Play area");
    EXPECT_TRUE(playArea->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form_.StatusBar1());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    const int hole = State().tournament.currentHole;
    // The status bar's name joins its fields with ", ": the player's number and name, the hole
    // text, the per-hole and total hits and par figures, then the message.
    const std::string holeText = "Hole " + std::to_string(hole) + " - " + State().course[hole].name;
    // Before the first stroke the hole counts against par in full.
    const std::string under = std::to_string(-State().course[hole].par);
    EXPECT_EQ(bar->text(QAccessible::Name).toStdString(),
              "Player 1, Anna, " + holeText + ", hits: 0, par: " + under +
                  ", HITS: 0, PAR: " + under + ", Hit the ball!");
    EXPECT_EQ(playArea->accessibleDescription(), bar->text(QAccessible::Name));
    EXPECT_TRUE(bar->text(QAccessible::Description).contains("Ctrl+Space"));

    Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    // After one stroke both par figures read as one minus the par, so a par of 3 shows "-2".
    EXPECT_TRUE(bar->text(QAccessible::Name)
                    .endsWith("hits: 1, par: " + QString::number(1 - State().course[hole].par) +
                              ", HITS: 1, PAR: " + QString::number(1 - State().course[hole].par) +
                              ", Ball in play..."))
        << bar->text(QAccessible::Name).toStdString();
    EXPECT_EQ(playArea->accessibleDescription(), bar->text(QAccessible::Name));

    form_.GameState().playState = PlayState::Aiming;  // a stop is asked only while play runs
    platform_.prompt.answer = Prompt::Answer::Yes;
    form_.StopClick();
    // After a confirmed stop the name falls back to the idle message alone.
    EXPECT_EQ(bar->text(QAccessible::Name), "Select players and start!");
}

// Walks every top-level menu through its accessibility interface and checks each non-separator
// item. Each needs a non-empty name, no tab-separated key text, no '&' access mark and an action
// interface. Names from the Options menu are also collected in order.
TEST(MenuReading, EveryItemIsReadWithoutItsKeyTextAndAccessMark) {
    TestPlatform platform;
    TForm1 form{platform.Seams()};
    QStringList optionsItems;
    for (QAction* top : form.menuBar()->actions()) {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(top->menu());
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* item = menu->child(i);
            if (item->role() == QAccessible::Separator) continue;
            const QString name = item->text(QAccessible::Name);
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(name.contains('\t'));
            EXPECT_FALSE(name.contains('&'));
            EXPECT_NE(item->actionInterface(), nullptr);
            // Compared against the raw top-level text, which still holds its '&'.
            if (top->text() == "&Options") optionsItems << name;
        }
    }
    // The Options captions in the window carry an access mark and key text after a tab, so these
    // plain names show that both are stripped.
    EXPECT_EQ(optionsItems, QStringList({"Players...", "Course...", "Sound", "Music"}));
}

TEST(MenuReading, AnItemWithKeyTextStaysAMenuItemOfItsMenu) {
    TestPlatform platform;
    TForm1 form{platform.Seams()};
    // The Course item, whose caption holds key text, is queried directly through its action.
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(form.Courses);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_EQ(item->text(QAccessible::Name), "Course...");
    EXPECT_EQ(item->parent()->role(), QAccessible::PopupMenu);
    form.Courses->setEnabled(false);
    EXPECT_TRUE(item->state().disabled);
    int triggered = 0;
    QObject::connect(form.Courses, &QAction::triggered, [&] { ++triggered; });
    // Pressing through the action interface while the item is disabled must not fire triggered.
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(triggered, 0);  // a greyed item cannot be pressed
}
}  // namespace
