/*
 * Exercises the help window: the chapter list and Back, the keyword index filter, first placement
 * beside the main window and the kept position afterwards, closing by Esc and by button, the Tab
 * order, and opening help from the main window while a ball rolls. HelpPlacement is tested as a
 * function of the main window's frame, the bottom of its menu bar, the help window's size and the
 * screen, so its cases need no real screen.
 */
#include "windows/help_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <set>

#include "app/main_window.h"
#include "tests/app/splash_gone.h"
#include "tests/app/test_platform.h"
#include "windows/help_placement.h"

namespace {
TEST(HelpWindow, ContentsListsTheChaptersAndBackReturns) {
    HelpWindow help;
    help.ShowContents();
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal());
    EXPECT_EQ(help.CurrentPage(), "contents.html");
    EXPECT_EQ(help.Tabs->currentIndex(), 0);
    ASSERT_GE(help.ContentsList->count(), 9);
    EXPECT_FALSE(help.BackButton->isEnabled());

    QListWidgetItem* rules = help.ContentsList->findItems("The rules", Qt::MatchExactly).value(0);
    ASSERT_NE(rules, nullptr);
    // Emits the list's signal directly, as a click would.
    help.ContentsList->itemClicked(rules);
    EXPECT_EQ(help.CurrentPage(), "rules.html");
    EXPECT_TRUE(help.Browser->toPlainText().contains("seventh stroke"));
    QTest::mouseClick(help.BackButton, Qt::LeftButton);
    EXPECT_EQ(help.CurrentPage(), "contents.html");
}

TEST(HelpWindow, IndexFilterKeepsMatchingKeywordsAndEnterOpensTheFirst) {
    HelpWindow help;
    help.ShowIndex();
    EXPECT_EQ(help.Tabs->currentIndex(), 1);
    const int all = help.ShownKeywords().size();
    QTest::keyClicks(help.IndexFilter, "CUSH");
    // "CUSH" matches both keywords despite the case, and Return opens the first one shown.
    EXPECT_EQ(help.ShownKeywords(), (QStringList{"Cushion limit", "Cushions"}));
    QTest::keyClick(help.IndexFilter, Qt::Key_Return);
    EXPECT_EQ(help.Browser->source().toString(), "qrc:/help/rules.html#cushionlimit");

    help.IndexFilter->setText("no such word");
    EXPECT_TRUE(help.ShownKeywords().isEmpty());
    // With an empty list, Return leaves the page that was open before, rules.html.
    QTest::keyClick(help.IndexFilter, Qt::Key_Return);  // nothing to open, nothing happens
    EXPECT_EQ(help.CurrentPage(), "rules.html");
    help.IndexFilter->clear();
    EXPECT_EQ(help.ShownKeywords().size(), all);
}

TEST(HelpPlacement, BesideTheMainWindowWhereThereIsRoomElseOverItsLowerPart) {
    // The main frame spans x 100 to 749, so a window placed on its right starts at 750.
    const QRect main(100, 80, 650, 450);  // its menu bar ends at row 130
    const QSize help(600, 300);
    struct Case {
        const char* what;
        QRect screen;
        QPoint expected;
    };
    // Left only: 750 plus 600 overruns the screen's right edge of 799, and 100 minus 600 gives
    // -500. Lifted: a y of 80 would end at 380, past the bottom at 340, so y becomes 40. Over the
    // lower part: y 230 is the main bottom 530 minus 300. On a 400-high screen the expected y is
    // the menu bar's end, 130.
    const Case cases[] = {
        {"room on the right", QRect(0, 0, 1400, 900), QPoint(750, 80)},
        {"room on the left only", QRect(-700, 0, 1500, 900), QPoint(-500, 80)},
        {"beside, lifted to fit the screen's bottom", QRect(0, 0, 1400, 340), QPoint(750, 40)},
        {"no room beside: over the lower part", QRect(0, 0, 1024, 768), QPoint(124, 230)},
        {"a short screen: still below the menu bar", QRect(0, 0, 1024, 400), QPoint(124, 130)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HelpPlacement(main, 130, help, c.screen), c.expected);
    }
}

TEST(HelpWindow, OpensBesideTheMainWindowTheFirstTimeAndThenKeepsItsPlace) {
    QMainWindow mainForm;
    mainForm.menuBar()->addMenu("&Game");
    mainForm.setGeometry(100, 80, 650, 450);
    mainForm.show();
    HelpWindow help;
    help.PlaceFirstBeside(mainForm);
    help.ShowContents();
    const QRect main = mainForm.frameGeometry(), first = help.frameGeometry();
    const QRect screen = mainForm.screen()->availableGeometry();
    // The real screen decides which rule applies, so the test checks whichever one fits.
    if (main.right() + first.width() <= screen.right())
        EXPECT_EQ(first.left(), main.right() + 1);
    else
        EXPECT_GE(first.top(),
                  mainForm.menuBar()->mapToGlobal(QPoint(0, 0)).y() + mainForm.menuBar()->height());

    // After a move, a close and a reopen through another tab, the window stays where it was moved;
    // only the first opening places it.
    help.move(first.topLeft() + QPoint(40, 30));
    const QPoint moved = help.pos();
    help.close();
    help.ShowIndex();
    EXPECT_EQ(help.pos(), moved);
}

TEST(HelpWindow, EscAndItsCloseButtonCloseIt) {
    HelpWindow help;
    help.ShowContents();
    // Makes the help window active so the key event reaches it.
    QApplication::setActiveWindow(&help);
    QTest::keyClick(help.Browser, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    help.ShowContents();
    QTest::mouseClick(help.CloseButton, Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpWindow, TabReachesEveryPartAndEnterOpensAChapterAndCloses) {
    HelpWindow help;
    help.ShowContents();
    QApplication::setActiveWindow(&help);
    // Tab from the chapter list reaches the page and the Close button and comes back round.
    std::set<QWidget*> reached;
    QWidget* at = help.ContentsList;
    // Takes 20 Tab steps along the focus chain and skips widgets that take no Tab focus or are
    // hidden or disabled; the set records every stop, so wrapping round is harmless.
    for (int i = 0; i < 20; ++i) {
        do at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible() || !at->isEnabled());
        reached.insert(at);
    }
    EXPECT_TRUE(reached.count(help.ContentsList));
    EXPECT_TRUE(reached.count(help.Browser));
    EXPECT_TRUE(reached.count(help.CloseButton));

    help.ContentsList->setFocus();
    help.ContentsList->setCurrentRow(2);
    QTest::keyClick(help.ContentsList, Qt::Key_Return);
    EXPECT_NE(help.CurrentPage(), "contents.html");
    help.CloseButton->setFocus();
    QTest::keyClick(help.CloseButton, Qt::Key_Return);
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpFromTheMainWindow, F1DuringARollingBallOpensTheContentsAndTheBallRollsOn) {
    TestPlatform platform{1000};
    TForm1 form{platform.Seams()};
    SplashGone(form);
    form.show();
    Tournament& t = form.GameState().tournament;
    t.players[1].name = "Ann";
    t.players[1].status = PlayerStatus::Playing;
    t.holeCountMode = HoleCountMode::Selected;
    t.holeSelected[1] = 1;
    form.StartClick();
    ASSERT_EQ(form.GameState().playState, PlayState::Aiming);
    const BallOnScreen& ball = form.GameState().ballOnScreen;
    // A right-button press 7 pixels above the ball, dragged 40 pixels left and released, strikes
    // the ball, as the next assertion requires.
    const int x = static_cast<int>(ball.screenX), y = static_cast<int>(ball.screenY) - 7;
    form.FormMouseDown(Qt::RightButton, x, y);
    form.FormMouseMove(x - 40, y);
    form.FormMouseUp(Qt::RightButton, x - 40, y);
    ASSERT_EQ(form.GameState().playState, PlayState::Rolling);

    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_F1);
    form.Index->trigger();
    // F1 asks for the contents and the Index action for the index; the platform records both in
    // order.
    EXPECT_EQ(platform.help.shown, (std::vector<std::string>{"Contents", "Index"}));
    const float before = form.GameState().ball.x;
    // Advancing the test clock 20 ticks and running AppIdle steps play; the ball's x changes, so
    // open help does not pause the roll.
    platform.clock.ticks += 20;
    form.AppIdle();
    EXPECT_EQ(form.GameState().playState, PlayState::Rolling);
    EXPECT_NE(form.GameState().ball.x, before);
}
}  // namespace
