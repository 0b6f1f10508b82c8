/*
 * Checks the about box TForm2. It covers the layout and the link-styled address label, and the
 * credits drawn onto the picture in the installed translation. It checks that clicking or keying
 * the address asks first and opens the home page only on Ok. It also checks that the main window's
 * About action shows the box modally and centred. Each test builds its own TestPlatform; its
 * recording prompt and URL opener show what was asked and what was opened.
 */
#include "windows/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "app/interface_language.h"
#include "app/main_window.h"
#include "render/game_pictures.h"
#include "tests/app/splash_gone.h"
#include "tests/app/test_platform.h"
#include "web_addresses.h"

namespace {
TEST(AboutBox, HasItsCaptionSizeAndControls) {
    TestPlatform platform;
    TForm2 about(platform.prompt, platform.urls);
    EXPECT_EQ(about.Image1->geometry(), QRect(0, 0, 256, 256));
    EXPECT_EQ(about.Label1->geometry(), QRect(8, 232, 67, 13));
    // The address shows whole in the label's box.
    const QString shown = about.Label1->text();
    EXPECT_FALSE(shown.isEmpty());
    // The label may show a shortened address, but it must be part of kHomePageUrl and fit within
    // the label's 67 pixels.
    EXPECT_TRUE(QString(kHomePageUrl).contains(shown)) << shown.toStdString();
    EXPECT_LE(about.Label1->fontMetrics().horizontalAdvance(shown), 67);
    // Blue text on a black background.
    EXPECT_EQ(about.Label1->palette().color(QPalette::WindowText).blue(), 0xFF);
    EXPECT_EQ(about.Label1->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(about.Label1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(about.Button1->geometry(), QRect(90, 224, 75, 25));
    EXPECT_EQ(about.Button1->text(), "&OK");
    EXPECT_TRUE(about.Button1->isDefault());
}

// The credits' words are written on the picture when the box is made, in the interface's
// language, between the banner and the strip that holds the address and OK.
TEST(AboutBox, WritesTheCreditsInTheInterfacesLanguage) {
    TestPlatform platform;
    // A new box is built on each call, so the picture reflects whatever translator is installed at
    // that moment.
    const auto shown = [&platform] {
        TForm2 about(platform.prompt, platform.urls);
        return about.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The picture as stored, with no words drawn on it.
    const QImage bare = GamePictureRgb32("credits");
    const QImage english = shown();
    QTranslator german;
    ASSERT_TRUE(LoadGameTranslation(german, "de"));
    QCoreApplication::installTranslator(&german);
    const QImage inGerman = shown();
    QCoreApplication::removeTranslator(&german);

    const auto rows = [](const QImage& picture, int top, int bottom) {
        return picture.copy(0, top, picture.width(), bottom - top);
    };
    // Rows 0 to 51 are the banner, rows 52 to 213 hold the words, and rows 214 to 255 are the
    // strip.
    constexpr int kWordsTop = 52, kStripTop = 214;
    // The banner and the strip must be identical across languages; only the band of words changes.
    EXPECT_EQ(rows(english, 0, kWordsTop), rows(bare, 0, kWordsTop));
    EXPECT_NE(rows(english, kWordsTop, kStripTop), rows(bare, kWordsTop, kStripTop));
    EXPECT_NE(rows(inGerman, kWordsTop, kStripTop), rows(english, kWordsTop, kStripTop));
    EXPECT_EQ(rows(inGerman, kStripTop, 256), rows(english, kStripTop, 256));
    // After the translator is removed, a new box draws the English picture again, pixel for pixel.
    EXPECT_EQ(shown(), english);
}

TEST(AboutBox, ClickingTheAddressAsksAndOnlyOkOpensTheHomePage) {
    const std::string home = kHomePageUrl;
    struct Case {
        Prompt::Answer answer;
        bool browserOpens;
        std::vector<std::string> opened;
    };
    // Only Ok leads to an opened address. A browser that fails to open is ignored: the opened list
    // still records it.
    const Case cases[] = {
        {Prompt::Answer::Ok, true, {home + "index.htm"}},
        {Prompt::Answer::Cancel, true, {}},
        {Prompt::Answer::Ok, false, {home + "index.htm"}},  // a failing browser is ignored
    };
    for (const Case& c : cases) {
        TestPlatform platform;
        platform.prompt.answer = c.answer;
        platform.urls.opens = c.browserOpens;
        TForm2 about(platform.prompt, platform.urls);
        about.show();
        // The point (10, 6) lies inside the label's 67 by 13 box.
        QTest::mouseClick(about.Label1, Qt::LeftButton, {}, QPoint(10, 6));
        // Exactly one question is asked per click, whatever the answer.
        ASSERT_EQ(platform.prompt.asked.size(), 1u);
        const RecordingPrompt::Question& asked = platform.prompt.asked[0];
        EXPECT_EQ(asked.text, "You will be connected to " + home);
        EXPECT_EQ(asked.caption, "Connecting to Internet!");
        EXPECT_EQ(asked.buttons, Prompt::Buttons::OkCancel);
        EXPECT_EQ(asked.icon, Prompt::Icon::Information);
        EXPECT_EQ(platform.urls.opened, c.opened);
        EXPECT_TRUE(about.isVisible());
    }
}

TEST(AboutBox, AboutOpensItModallyCentredOverTheMainWindowAndOkClosesIt) {
    TestPlatform platform;
    TForm1 form{platform.Seams()};
    SplashGone(form);
    form.show();
    QWidget* modal = nullptr;
    QRect placed;
    // trigger runs the box's modal loop and does not return until the box closes. This zero-delay
    // timer fires inside that loop, so it records the modal widget and the placed frame, then
    // presses OK to end the loop.
    QTimer::singleShot(0, &form, [&] {
        modal = QApplication::activeModalWidget();
        placed = form.Form2().frameGeometry();
        QTest::mouseClick(form.Form2().Button1, Qt::LeftButton);
    });
    form.About->trigger();
    EXPECT_EQ(modal, &form.Form2());
    EXPECT_FALSE(form.Form2().isVisible());
    const QRect main = form.frameGeometry();
    // Centring, for example: with the main window at left 100 and 640 wide, a box 256 wide sits at
    // 100 + (640 - 256) / 2 = 292.
    EXPECT_EQ(placed.left(), main.left() + (main.width() - placed.width()) / 2);
    EXPECT_EQ(placed.top(), main.top() + (main.height() - placed.height()) / 2);
}

TEST(AboutBox, TheAddressIsReachedWithTabAndFollowedWithEnterOrSpace) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        TestPlatform platform;
        platform.prompt.answer = Prompt::Answer::Ok;
        TForm2 about(platform.prompt, platform.urls);
        about.show();
        EXPECT_EQ(about.focusWidget(), about.Button1);
        QWidget* next = about.Button1->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        EXPECT_EQ(next, about.Label1);
        EXPECT_EQ(about.Label1->accessibleName(), QString(kHomePageUrl));
        // Return, Enter and Space must each act like a click on the address.
        QTest::keyClick(about.Label1, key);
        ASSERT_EQ(platform.prompt.asked.size(), 1u);
        EXPECT_EQ(platform.prompt.asked[0].caption, "Connecting to Internet!");
        EXPECT_EQ(platform.urls.opened,
                  std::vector<std::string>{kHomePageUrl + std::string("index.htm")});
        // The box stays open: the key went to the address, not to the OK button.
        EXPECT_TRUE(about.isVisible());
    }
}
}  // namespace
