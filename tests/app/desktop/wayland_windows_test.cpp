// The game's windows on a real Wayland compositor (a headless weston): a maximize request,
// as Qt's own title bar sends it, leaves every window alive at its size, and the game goes
// on to start a tournament. A window the compositor could not accept would end this
// program with a protocol error.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "app/application_identity.h"
#include "app/fixed_size_windows.h"
#include "app/main_window.h"
#include "play/tournament.h"
#include "tests/app/splash_gone.h"
#include "tests/app/test_platform.h"
#include "windows/about_box.h"
#include "windows/course_dialog.h"
#include "windows/hole_of_fame_window.h"
#include "windows/players_dialog.h"
#include "windows/score_code_dialog.h"
#include "windows/scoreboard_window.h"

namespace {
TEST(WaylandWindows, EveryWindowSurvivesAMaximizeRequestAndATournamentStarts) {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland"));
    SetApplicationIdentity();
    FixedSizeWindows fixedSizes;
    qApp->installEventFilter(&fixedSizes);
    TestPlatform platform{1000};
    TForm1 form{platform.Seams()};
    SplashGone(form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const std::pair<const char*, QWidget*> windows[] = {
        {"main window", &form},        {"about box", &form.Form2()},
        {"players", &form.Form3()},    {"course", &form.Form4()},
        {"scoreboard", &form.Form5()}, {"Hole of Fame", &form.Form6()},
        {"score code", &form.Form8()},
    };
    for (const auto& [what, window] : windows) {
        SCOPED_TRACE(what);
        const QSize size = window->size();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // What the title bar's maximize button does.
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
        EXPECT_TRUE(QTest::qWaitFor(
            [window] { return !(window->windowState() & Qt::WindowMaximized); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([window, size] { return window->size() == size; }, 5000));
        QTest::qWait(200);
        EXPECT_EQ(window->size(), size);
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        if (window != &form) window->hide();
    }

    Tournament& t = form.GameState().tournament;
    t.players[1].name = "Ann";
    t.players[1].status = PlayerStatus::Playing;
    form.StartClick();
    EXPECT_EQ(form.GameState().playState, PlayState::Aiming);
    QTest::qWait(300);
    EXPECT_TRUE(form.isVisible());
}
}  // namespace
