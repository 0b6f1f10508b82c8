// Every fixed-size window of the game in one table: its caption, its size in window units,
// and that it can be neither resized nor maximized nor minimized (the main window alone
// offers to be minimized).
#include <gtest/gtest.h>

#include <functional>

#include "app/main_window.h"
#include "tests/app/test_platform.h"
#include "windows/about_box.h"
#include "windows/course_dialog.h"
#include "windows/hole_of_fame_window.h"
#include "windows/players_dialog.h"
#include "windows/score_code_dialog.h"
#include "windows/scoreboard_window.h"
#include "windows/splash_screen.h"

namespace {
struct WindowRow {
    const char* caption;
    QSize size;  ///< the whole window, or the main window's client area
    bool minimizable;
    std::function<QWidget&(TForm1&)> open;
};

TEST(WindowGeometry, EveryWindowHasItsCaptionAndFixedSize) {
    TestPlatform platform;
    TForm1 form{platform.Seams()};
    TForm7 splash;
    const WindowRow rows[] = {
        {"Quelvane", {630, 404}, true, [](TForm1& f) -> QWidget& { return f; }},
        {"About Quelvane", {256, 256}, false, [](TForm1& f) -> QWidget& { return f.Form2(); }},
        {"Players", {249, 305}, false, [](TForm1& f) -> QWidget& { return f.Form3(); }},
        {"Course", {393, 361}, false, [](TForm1& f) -> QWidget& { return f.Form4(); }},
        {"Scoreboard", {542, 243}, false, [](TForm1& f) -> QWidget& { return f.Form5(); }},
        {"Hole of Fame", {542, 293}, false, [](TForm1& f) -> QWidget& { return f.Form6(); }},
        {"", {420, 210}, false, [&splash](TForm1&) -> QWidget& { return splash; }},
        {"Connecting to Internet!",
         {425, 177},
         false,
         [](TForm1& f) -> QWidget& { return f.Form8(); }},
    };
    for (const WindowRow& row : rows) {
        QWidget& window = row.open(form);
        SCOPED_TRACE(window.metaObject()->className());
        EXPECT_EQ(window.windowTitle().toStdString(), row.caption);
        const bool mainWindow = &window == &form;
        EXPECT_EQ(mainWindow ? form.ClientArea()->size() : window.size(), row.size);
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(static_cast<bool>(window.windowFlags() & Qt::WindowMinimizeButtonHint),
                  row.minimizable);
    }
}
}  // namespace
