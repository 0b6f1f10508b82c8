// The windows that choose their own background choose their text colours too, so that they
// read the same under a light and a dark desktop palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <cmath>

#include "course/catalogue.h"
#include "tests/app/test_platform.h"
#include "windows/about_box.h"
#include "windows/hole_of_fame_window.h"
#include "windows/scoreboard_window.h"

namespace {
// This is the relative luminance used by WCAG. Each sRGB channel from 0 to 1 is linearised, then
// the channels are weighted with green counting most. White gives 1 and black gives 0.
double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

/// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps black from dividing by zero. For white on black, (1 + 0.05) / (0 + 0.05) =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The palette is built from a dark window colour, and the text roles the checks read are turned
// white so that they contrast with the dark ground.
QPalette DarkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    return dark;
}

// A true parameter installs the dark palette and false installs the style's standard one. SetUp
// saves the application palette and TearDown puts it back, so later tests start from the same
// palette.
class Palettes : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        QApplication::setPalette(GetParam() ? DarkPalette()
                                            : QApplication::style()->standardPalette());
    }
    void TearDown() override { QApplication::setPalette(saved_); }

    /// Whether `widget`'s `text` colour reads on its `background` (WCAG's 4.5 : 1).
    static void ExpectReadable(const QWidget& widget, QPalette::ColorRole text,
                               QPalette::ColorRole background) {
        // The widget's own palette is read, so any colours the window sets for itself override the
        // application palette here.
        const QPalette colours = widget.palette();
        EXPECT_GE(Contrast(colours.color(text), colours.color(background)), 4.5)
            << widget.metaObject()->className() << " " << colours.color(text).name().toStdString()
            << " on " << colours.color(background).name().toStdString();
    }

    QPalette saved_;
    // Members are built in declaration order, so the course already exists when game is
    // constructed from it.
    const Course course = BuildCourse();
    Game game{course};
    TestPlatform platform;
};

// Under both palettes the records windows must keep a white window colour with readable text, and
// so must their label, course name and combo box.
TEST_P(Palettes, RecordsWindowsKeepBlackTextOnTheirWhitePaper) {
    TForm6 fame(game, platform.replays);
    TForm5 scoreboard(game);
    for (const QWidget* window : std::initializer_list<const QWidget*>{&fame, &scoreboard}) {
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
        ExpectReadable(*window, QPalette::WindowText, QPalette::Window);
    }
    ExpectReadable(*fame.Label1, QPalette::WindowText, QPalette::Window);
    ExpectReadable(*fame.CourseName, QPalette::WindowText, QPalette::Window);
    ExpectReadable(*fame.ComboBox1, QPalette::ButtonText, QPalette::Button);
    // Buttons stay light on the white paper.
    for (const QPushButton* button : {fame.Button1, scoreboard.Button1}) {
        ExpectReadable(*button, QPalette::ButtonText, QPalette::Button);
        // A lightness above 200 on the 0 to 255 scale keeps each button pale against the white
        // paper in the dark palette too.
        EXPECT_GT(button->palette().color(QPalette::Button).lightness(), 200);
    }
}

// The about box's address label must reach 4.5 : 1 against its own window colour under both
// palettes.
TEST_P(Palettes, TheAboutBoxAddressReadsOnItsBlackGround) {
    TForm2 about(platform.prompt, platform.urls);
    ExpectReadable(*about.Label1, QPalette::WindowText, QPalette::Window);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, Palettes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             // The instances are named Dark and Light instead of by the
                             // parameter's index.
                             return param.param ? "Dark" : "Light";
                         });
}  // namespace
