/*
 * These tests cover how the main window brings up its scoreboard. F4 and the Scoreboard action
 * show it as a non-modal window centred over the main window and active, and they re-centre it
 * each time even after it has been moved. Play's repaint requests do nothing before the scoreboard
 * exists and redraw it once it is open. The end-of-tournament standings show it in the same place.
 * The fixture dismisses the splash first, since until then the main window stays disabled and
 * ignores keys.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/main_window.h"
#include "tests/app/splash_gone.h"
#include "tests/app/test_platform.h"
#include "windows/scoreboard_window.h"

namespace {
/// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Returning false lets every event, paints included, still reach the widget.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

class ScoreboardCommand : public ::testing::Test {
protected:
    ScoreboardCommand() {
        SplashGone(form);
        form.show();
        form.Scoreboard->setEnabled(true);  // as the players dialog's OK leaves it
    }
    // QTest sends the key to the window that is active, so the form is activated and the test
    // waits for that before pressing F4.
    void PressF4() {
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F4);
    }
    // This is the same centring arithmetic the window is expected to use. Integer division rounds
    // an odd width or height difference down.
    QPoint CentredOverMain(const QWidget& window) const {
        const QRect main = form.frameGeometry(), own = window.frameGeometry();
        return {main.left() + (main.width() - own.width()) / 2,
                main.top() + (main.height() - own.height()) / 2};
    }

    TestPlatform platform{1000000};
    TForm1 form{platform.Seams()};
};
}  // namespace

TEST_F(ScoreboardCommand, F4ShowsItCentredBesidePlayAndAgainBringsItBack) {
    PressF4();
    TForm5& scoreboard = form.Form5();
    ASSERT_TRUE(scoreboard.isVisible());
    EXPECT_FALSE(scoreboard.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(scoreboard.frameGeometry().topLeft(), CentredOverMain(scoreboard));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&scoreboard));

    // The scoreboard is moved off centre so that triggering the action again has to bring it back
    // to the centre.
    scoreboard.move(scoreboard.pos() + QPoint(150, 90));
    form.Scoreboard->trigger();
    EXPECT_EQ(scoreboard.frameGeometry().topLeft(), CentredOverMain(scoreboard));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&scoreboard));
}

TEST_F(ScoreboardCommand, PlaysRepaintRequestsRedrawTheOpenScoreboard) {
    // The calls go through the PlayHost interface, the same way play reaches the main window.
    PlayHost& host = form;
    host.RepaintScoreboard();  // before it was ever opened: nothing to draw, nothing breaks

    form.Scoreboard->trigger();
    TForm5& scoreboard = form.Form5();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scoreboard));
    PaintCounter counter;
    scoreboard.installEventFilter(&counter);
    host.RepaintScoreboard();
    // A repaint may be delivered later, so the test waits for it in 10 ms steps, at most about a
    // second.
    for (int wait = 0; wait < 100 && counter.paints == 0; ++wait) QTest::qWait(10);
    EXPECT_GE(counter.paints, 1);
}

TEST_F(ScoreboardCommand, TheEndOfATournamentShowsItWhereF4Would) {
    PlayHost& host = form;
    // The standings open the scoreboard without F4 having been pressed first, and it must appear
    // non-modal and centred.
    host.ShowFinalStandings();
    TForm5& scoreboard = form.Form5();
    ASSERT_TRUE(scoreboard.isVisible());
    EXPECT_FALSE(scoreboard.isModal());
    EXPECT_EQ(scoreboard.frameGeometry().topLeft(), CentredOverMain(scoreboard));
}
