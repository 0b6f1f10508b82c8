// The game on an X server of its own (Xvfb): each window's caption reaches the window
// manager exactly as the game gives it, and a normal start writes nothing on stderr.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "adapters/message_box_prompt.h"
#include "app/application_identity.h"
#include "app/main_window.h"
#include "tests/app/splash_gone.h"
#include "tests/app/test_platform.h"
#include "windows/about_box.h"
#include "windows/course_dialog.h"
#include "windows/hole_of_fame_window.h"
#include "windows/players_dialog.h"
#include "windows/score_code_dialog.h"
#include "windows/scoreboard_window.h"

namespace {
/// The window manager's names of `window`: WM_NAME and _NET_WM_NAME, as xprop prints them.
QString Names(const QWidget& window) {
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window.winId()), "WM_NAME", "_NET_WM_NAME"});
    xprop.waitForFinished();
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

std::string Expected(const QString& caption) {
    return QString("WM_NAME(STRING) = \"%1\"\n_NET_WM_NAME(UTF8_STRING) = \"%1\"")
        .arg(caption)
        .toStdString();
}

TEST(X11Windows, CaptionsAreExactlyTheGamesOwn) {
    SetApplicationIdentity();
    TestPlatform platform{1000};
    TForm1 form{platform.Seams()};
    SplashGone(form);
    const std::pair<const char*, QWidget*> windows[] = {
        {"Quelvane", &form},
        {"About Quelvane", &form.Form2()},
        {"Players", &form.Form3()},
        {"Course", &form.Form4()},
        {"Scoreboard", &form.Form5()},
        {"Hole of Fame", &form.Form6()},
        {"Connecting to Internet!", &form.Form8()},
    };
    for (const auto& [caption, window] : windows) {
        SCOPED_TRACE(caption);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(Names(*window).toStdString(), Expected(caption));
    }
    // The message boxes of the game's questions.
    for (const char* caption : {"Exit Quelvane?", "Error message"}) {
        SCOPED_TRACE(caption);
        QString names;
        QTimer::singleShot(0, [&names] {
            QWidget* box = nullptr;
            if (!QTest::qWaitFor([&box] { return (box = QApplication::activeModalWidget()); },
                                 5000))
                return;
            if (!QTest::qWaitForWindowExposed(box)) return;
            names = Names(*box);
            box->close();
        });
        MessageBoxPrompt prompt;
        prompt.Ask("Text", caption, Prompt::Buttons::YesNo, Prompt::Icon::Exclamation,
                   Prompt::Answer::No);
        EXPECT_EQ(names.toStdString(), Expected(caption));
    }
}

TEST(X11Windows, ANormalStartWritesNothingOnStderr) {
    QTemporaryDir home, runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QUELVANE_PROGRAM, {});
    ASSERT_TRUE(game.waitForStarted());
    // The still splash, the audio device's first look for a card, the main window.
    EXPECT_FALSE(game.waitForFinished(4000));
    game.kill();
    game.waitForFinished();
    EXPECT_EQ(game.readAllStandardError().toStdString(), "");
}
}  // namespace
