// Every text that the windows place in a fixed box fits that box in the game's font, for
// the longest value the box can hold. To check a translation, add its texts as rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "app/status_bar.h"
#include "course/catalogue.h"
#include "render/game_font.h"
#include "tests/app/test_platform.h"
#include "web_addresses.h"
#include "windows/about_box.h"
#include "windows/hole_of_fame_window.h"
#include "windows/players_dialog.h"
#include "windows/score_code_dialog.h"

namespace {
enum class Face { Plain, Bold, Narrowed };

struct Row {
    std::string where;
    QString text;
    int box;  ///< pixels from where the text starts to where the next line or text begins
    Face face = Face::Plain;
};

int Advance(const Row& row) {
    QFont font = GameFont();
    font.setBold(row.face == Face::Bold);
    if (row.face == Face::Narrowed) font = NarrowedToFit(font, row.text, row.box);
    return QFontMetrics(font).horizontalAdvance(row.text);
}

QString Longest(const QStringList& texts) {
    return *std::max_element(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return QFontMetrics(GameFont()).horizontalAdvance(a) <
               QFontMetrics(GameFont()).horizontalAdvance(b);
    });
}

class TextFit : public ::testing::Test {
protected:
    /// The room a button's caption has inside the button's frame.
    static int ButtonRoom(int width) {
        return width - 2 * QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin);
    }
    /// The room beside a radio button's mark in a column `width` wide.
    static int RadioRoom(int width) {
        const QStyle* style = QApplication::style();
        return width - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    }

    const Course course = BuildCourse();
    TestPlatform platform;
    Game game{course};
    const QString name16 = QString(16, 'W');
    QStringList holeNames;

    void SetUp() override {
        for (int k = 1; k <= kHoleCount; ++k) holeNames << QString::fromStdString(course[k].name);
    }
};

TEST_F(TextFit, EveryDescribedTextFitsItsBox) {
    const int panelText = -5;  // a panel's sunken frame and the text's one-pixel indent
    const QString longestHole = Longest(holeNames);
    TForm3 players(game, platform.prompt);
    const int column = players.RadioGroup1Items->button(0)->width();
    TForm6 fame(game);
    QStyleOptionComboBox combo;
    combo.initFrom(fame.ComboBox1);
    combo.rect = QRect(0, 0, 65, fame.ComboBox1->height());
    const int comboRoom = QApplication::style()
                              ->subControlRect(QStyle::CC_ComboBox, &combo,
                                               QStyle::SC_ComboBoxEditField, fame.ComboBox1)
                              .width();

    const std::vector<Row> rows = {
        // The status bar's nine panels.
        {"panel 0, player", "8", 20 + panelText},
        {"panel 2, name", name16, 130 + panelText, Face::Narrowed},
        {"panel 3, hole", "Hole 36 - " + longestHole, 120 + panelText, Face::Narrowed},
        {"panel 4, hits", "hits: 99", 40 + panelText},
        {"panel 5, par over", "par: +99", 40 + panelText},
        {"panel 5, par under", "par: -99", 40 + panelText},
        {"panel 6, HITS", "HITS: 999", 60 + panelText},
        {"panel 7, PAR over", "PAR: +999", 60 + panelText},
        {"panel 7, PAR under", "PAR: -99", 60 + panelText},
        {"panel 8, prompt", "Select players and start!", 150 + panelText},
        // The players dialog.
        {"players, row label", "Player 8", 80 - 32},
        {"players, name edit", name16, 161 - 8},  // frame and margins of the edit
        {"players, Sequence", "Sequence", RadioRoom(column)},
        {"players, Random", "Random", RadioRoom(column)},
        {"players, Last first", "Last first", RadioRoom(column)},
        {"players, OK", "OK", ButtonRoom(75)},
        {"players, Cancel", "Cancel", ButtonRoom(75)},
        {"players, Clear", "Clear", ButtonRoom(75)},
        // The scoreboard's cells: a free column is left before the next line or character.
        {"scoreboard, #", "#", 10 - 1 - 1, Face::Bold},
        {"scoreboard, Name", "Name", 110 - 44 - 1, Face::Bold},
        {"scoreboard, hole 8 header", "8", 110 - 102 - 1, Face::Bold},
        {"scoreboard, tens header", "3", 101 - 93 - 1, Face::Bold},
        {"scoreboard, units header", "6", 110 - 101 - 1, Face::Bold},
        {"scoreboard, Total", "Total", 40 - 1, Face::Bold},
        {"scoreboard, place", "8", 10 - 2 - 1},
        {"scoreboard, name", name16, 110 - 12 - 1, Face::Narrowed},
        {"scoreboard, count", "9", 110 - 102 - 1},
        {"scoreboard, total hundreds", "3", 479 - 472 - 1},
        {"scoreboard, total tens", "2", 486 - 479 - 1},
        {"scoreboard, total units", "4", 494 - 486 - 1},
        {"scoreboard, +", "+", 503 - 497 - 1},
        {"scoreboard, -", "-", 503 - 498 - 1},
        {"scoreboard, against par", "99", 518 - 503 - 1},
        {"scoreboard, OK", "OK", ButtonRoom(75)},
        // The Hole of Fame window.
        {"fame, label", "Show the best results for:", 136 - 8},
        {"fame, list choice", Longest({"36 holes", "18 holes", "hole 36"}), comboRoom},
        {"fame, hole name", longestHole, 542 - 208},
        {"fame, #", "#", 20 - 6 - 1, Face::Bold},
        {"fame, Name", "Name", 120 - 54 - 1, Face::Bold},
        {"fame, tens header", "1", 111 - 103 - 1, Face::Bold},
        {"fame, units header", "8", 120 - 111 - 1, Face::Bold},
        {"fame, 36 holes header", "8", 120 - 112 - 1, Face::Bold},
        {"fame, Total", "Total", 40 - 1, Face::Bold},
        {"fame, place", "9", 20 - 10 - 1},
        {"fame, place 10", "10", 20 - 4 - 1},
        {"fame, name", name16, 120 - 23 - 1, Face::Narrowed},
        {"fame, strokes", "9", 120 - 107 - 1},
        {"fame, strokes of 36", "9", 120 - 112 - 1},
        {"fame, total hundreds", "3", 129 - 122 - 1},
        {"fame, total tens", "2", 136 - 129 - 1},
        {"fame, total units", "4", 144 - 136 - 1},
        {"fame, + before tens", "+", 152 - 146 - 1},
        {"fame, + before units", "+", 159 - 153 - 1},
        {"fame, - before tens", "-", 152 - 148 - 1},
        {"fame, - before units", "-", 159 - 155 - 1},
        {"fame, against par tens", "9", 159 - 152 - 1},
        {"fame, against par units", "9", 168 - 159 - 1},
        {"fame, hole strokes", "9", 144 - 129 - 1},
        {"fame, hole +", "+", 155 - 149 - 1},
        {"fame, hole -", "-", 155 - 150 - 1},
        {"fame, hole against par", "8", 168 - 155 - 1},
        {"fame, OK", "OK", ButtonRoom(75)},
        // The score-code dialog and the about box.
        {"score code, address", QString("You will be connected to ") + kScoreListUrl, 425 - 8 - 32},
        {"score code, label", "Encrypted scorecode:", 425 - 8 - 8},
        {"score code, hint",
         "Copy & Paste the encrypted scorecode to register your score on the internet top 100 "
         "list",
         425 - 8 - 8},
        {"score code, code", QString(44, '8'), 409 - 8},
        {"score code, OK", "OK", ButtonRoom(75)},
        {"score code, Cancel", "Cancel", ButtonRoom(75)},
        {"about, OK", "OK", ButtonRoom(75)},
    };
    for (const Row& row : rows)
        EXPECT_LE(Advance(row), row.box)
            << row.where << ": \"" << row.text.toStdString() << "\" in " << row.box << " pixels";
}

TEST_F(TextFit, TheWindowsWriteInTheGameFont) {
    TForm3 players(game, platform.prompt);
    TForm6 fame(game);
    TForm8 code(platform.urls, platform.prompt);
    TForm2 about(platform.prompt, platform.urls);
    StatusBar bar;
    for (const QWidget* window : std::initializer_list<const QWidget*>{
             &players, &fame, fame.ComboBox1, &code, &about, &bar, players.Name[1]}) {
        SCOPED_TRACE(window->metaObject()->className());
        EXPECT_EQ(QFontInfo(window->font()).family(), QFontInfo(GameFont()).family());
        EXPECT_EQ(QFontInfo(window->font()).pixelSize(), 11);
    }
    // The font is the narrow face itself, not a fallback of other widths.
    EXPECT_EQ(QFontInfo(GameFont()).family(), "Liberation Sans Narrow");
}
}  // namespace
