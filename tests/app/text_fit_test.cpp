// Every text that the windows place in a fixed box fits that box in the game's font, for
// the longest value the box can hold, in English and in every language the game speaks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTranslator>
#include <algorithm>

#include "app/interface_language.h"
#include "app/status_bar.h"
#include "app/status_panel_text.h"
#include "course/catalogue.h"
#include "play/status_text.h"
#include "render/credits_text.h"
#include "render/game_font.h"
#include "tests/app/test_platform.h"
#include "web_addresses.h"
#include "windows/about_box.h"
#include "windows/course_dialog.h"
#include "windows/hole_of_fame_window.h"
#include "windows/players_dialog.h"
#include "windows/score_code_dialog.h"

namespace {
// How a row's text is set before it is measured: the plain game font, its bold face, or for
// Narrowed the font that NarrowedToFit returns for that text and box, so a Narrowed row passes
// whenever that function brings the text within the box.
enum class Face { Plain, Bold, Narrowed };

// One text to measure, the box it must fit and its face; `where` only names the row in a failure
// message.
struct Row {
    std::string where;
    QString text;
    int box;  ///< pixels from where the text starts to where the next line or text begins
    Face face = Face::Plain;
};

// Starts from GameFont and turns bold only for Bold. For Narrowed it replaces the whole font with
// NarrowedToFit's result before measuring the horizontal advance. The test compares this with
// `box` using <=, so a text exactly as wide as its box passes.
int Advance(const Row& row) {
    QFont font = GameFont();
    font.setBold(row.face == Face::Bold);
    if (row.face == Face::Narrowed) font = NarrowedToFit(font, row.text, row.box);
    return QFontMetrics(font).horizontalAdvance(row.text);
}

// Chooses by pixel width in the plain game font, not by character count. Among equal widths
// max_element keeps the first, so ties return the earlier text.
QString Longest(const QStringList& texts) {
    return *std::max_element(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return QFontMetrics(GameFont()).horizontalAdvance(a) <
               QFontMetrics(GameFont()).horizontalAdvance(b);
    });
}

// Each test gets a fresh fixture: the built course, a platform of doubles, a game on that course,
// a sixteen-letter name of wide capitals and the names of every hole.
class TextFit : public ::testing::Test {
protected:
    /// The room a button's caption has inside the button's frame.
    static int ButtonRoom(int width) {
        // The button's style margin is taken from both sides. If the style's margin were 6, a
        // 75-pixel button would leave 63 pixels for the caption.
        return width - 2 * QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin);
    }
    /// The room beside a radio button's mark in a column `width` wide.
    static int RadioRoom(int width) {
        // The room is what is left of the column after the style's radio indicator and the gap
        // between the indicator and its label.
        const QStyle* style = QApplication::style();
        return width - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    }

    // Members are built in declaration order, so `course` is complete before `game{course}` uses
    // it. Moving `course` below `game` would hand the game an unbuilt course.
    const Course course = BuildCourse();
    TestPlatform platform;
    Game game{course};
    // Sixteen 'W's stand for a name that is wide as well as long, so the name rows measure a hard
    // case.
    const QString name16 = QString(16, 'W');
    QStringList holeNames;

    // Holes are numbered from 1, so the list holds holes 1 to kHoleCount in order and has no entry
    // for 0.
    void SetUp() override {
        for (int k = 1; k <= kHoleCount; ++k) holeNames << QString::fromStdString(course[k].name);
    }
};

// Fixed English texts with the widest values each box is described to hold, for example "hits: 99"
// and "HITS: 999", each checked against its box.
TEST_F(TextFit, EveryDescribedTextFitsItsBox) {
    // Every status panel row takes its panel width plus this value, so panel 4's 40 pixels leave
    // 35 for "hits: 99".
    const int panelText = -5;  // a panel's sunken frame and the text's one-pixel indent
    const QString longestHole = Longest(holeNames);
    TForm3 players(game, platform.prompt);
    // All three start-order captions share the width of the first radio button of the players
    // dialog.
    const int column = players.RadioGroup1Items->button(0)->width();
    TForm6 fame(game, platform.replays);
    // The style is asked for the edit field of a combo box 65 pixels wide, built with the real
    // combo's other settings and height. The width of that field is the room the chosen item has.
    QStyleOptionComboBox combo;
    combo.initFrom(fame.ComboBox1);
    combo.rect = QRect(0, 0, 65, fame.ComboBox1->height());
    const int comboRoom = QApplication::style()
                              ->subControlRect(QStyle::CC_ComboBox, &combo,
                                               QStyle::SC_ComboBoxEditField, fame.ComboBox1)
                              .width();

    // Where a box is written as a difference, the first number is where the next line or character
    // starts and the second is where the text starts. The trailing 1 keeps one column free. For
    // example, "total tens" gets 486 - 479 - 1 = 6 pixels for a "2".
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
        {"fame, hole name", longestHole, 459 - 4 - 208},  // up to the Watch button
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
        {"fame, Watch", "Watch", ButtonRoom(75)},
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
        {"score code, Save replay", "Save replay...", ButtonRoom(99)},
        {"about, OK", "OK", ButtonRoom(75)},
    };
    // EXPECT rather than ASSERT, so a failing row does not hide the others. The message gives the
    // row, the text and the box.
    for (const Row& row : rows)
        EXPECT_LE(Advance(row), row.box)
            << row.where << ": \"" << row.text.toStdString() << "\" in " << row.box << " pixels";
}

// The same boxes with the texts as the windows show them in each language: taken from the
// windows themselves where a control holds them, translated like the windows' drawing where
// a window paints them. English runs too, with the course dialog that has no rows above.
class TranslatedTextFit : public TextFit, public ::testing::WithParamInterface<QString> {
protected:
    // An empty parameter means English, and nothing is loaded. Otherwise the translation is
    // installed here, before the test body builds any window, so the windows it makes see it. A
    // failed load is reported, but the run goes on with the translator installed.
    TranslatedTextFit() {
        if (!GetParam().isEmpty()) {
            EXPECT_TRUE(LoadGameTranslation(translator_, GetParam()));
            QCoreApplication::installTranslator(&translator_);
        }
    }
    // Removes the translator so that the next language's run does not measure texts from this one.
    ~TranslatedTextFit() override { QCoreApplication::removeTranslator(&translator_); }

    /// A control's caption as it shows: without the mark of its access key.
    static QString Shown(const QAbstractButton* button) {
        // "&&" shows as a literal ampersand, so it is parked as \x01 while single ampersands are
        // dropped. For example, "&Save && Quit" becomes "&Save \x01 Quit", then "Save \x01 Quit",
        // then "Save & Quit".
        return QString(button->text()).replace("&&", "\x01").remove('&').replace('\x01', '&');
    }
    // Translates the English text in the given window's context, the way a window that paints the
    // text rather than holding it in a control would look it up.
    static QString Painted(const char* context, const char* english) {
        return QCoreApplication::translate(context, english);
    }

private:
    // A member, so the installed translator lives as long as the fixture and its windows do.
    QTranslator translator_;
};

// The same boxes with the texts each window actually holds in the current language, plus rows only
// this test has: group box titles, the course dialog and the credits.
TEST_P(TranslatedTextFit, EveryDescribedTextFitsItsBox) {
    const int panelText = -5;
    const QString longestHole = Longest(holeNames);
    // The highest par of any hole replaces hole 36's par in the preview caption. Together with the
    // widest hole name, this puts the widest values together in the caption.
    int longestPar = 0;
    for (int k = 1; k <= kHoleCount; ++k) longestPar = std::max(longestPar, course[k].par);
    TForm3 players(game, platform.prompt);
    const int column = players.RadioGroup1Items->button(0)->width();
    TForm4 holes(game, platform.prompt);
    TForm6 fame(game, platform.replays);
    TForm8 code(platform.urls, platform.prompt);
    TForm2 about(platform.prompt, platform.urls);
    QStyleOptionComboBox combo;
    combo.initFrom(fame.ComboBox1);
    combo.rect = QRect(0, 0, 65, fame.ComboBox1->height());
    const int comboRoom = QApplication::style()
                              ->subControlRect(QStyle::CC_ComboBox, &combo,
                                               QStyle::SC_ComboBoxEditField, fame.ComboBox1)
                              .width();
    // The combo's items as the window filled them, so in the current language.
    QStringList fameItems;
    for (int i = 0; i < fame.ComboBox1->count(); ++i) fameItems << fame.ComboBox1->itemText(i);
    // A group box's title starts after the frame's corner and must end before the far one.
    const auto titleRoom = [](const QGroupBox* group) { return group->width() - 16; };

    // Status panel texts pass through StatusPanelText with the same panel numbers as the English
    // rows. Captions come from the controls themselves, so each row measures what is shown.
    std::vector<Row> rows = {
        {"panel 3, hole", StatusPanelText(kHolePanel, "Hole 36 - " + longestHole.toStdString()),
         120 + panelText, Face::Narrowed},
        {"panel 4, hits", StatusPanelText(4, "hits: 99"), 40 + panelText},
        {"panel 5, par over", StatusPanelText(5, "par: +99"), 40 + panelText},
        {"panel 5, par under", StatusPanelText(5, "par: -99"), 40 + panelText},
        {"panel 6, HITS", StatusPanelText(6, "HITS: 999"), 60 + panelText},
        {"panel 7, PAR over", StatusPanelText(7, "PAR: +999"), 60 + panelText},
        {"panel 7, PAR under", StatusPanelText(7, "PAR: -99"), 60 + panelText},
        {"players, row label", players.Label[8]->text(), 80 - 32},
        {"players, start order", players.RadioGroup1->title(), titleRoom(players.RadioGroup1)},
        {"players, OK", Shown(players.Button1), ButtonRoom(75)},
        {"players, Cancel", Shown(players.Button2), ButtonRoom(75)},
        {"players, Clear", Shown(players.Button3), ButtonRoom(75)},
        {"course, number of holes", holes.RadioGroup1->title(), titleRoom(holes.RadioGroup1)},
        {"course, hole order", holes.RadioGroup2->title(), titleRoom(holes.RadioGroup2)},
        {"course, selected holes", holes.GroupBox1->title(), titleRoom(holes.GroupBox1)},
        {"course, selected count", SelectedHolesText(36), RadioRoom(140)},
        {"course, preview caption",
         QString(PreviewCaption(36, course[36]))
             .replace(QString::fromStdString(course[36].name), longestHole)
             .replace(QString::number(course[36].par), QString::number(longestPar)),
         393 - 210},
        {"course, OK", Shown(holes.Button1), ButtonRoom(75)},
        {"course, Cancel", Shown(holes.Button2), ButtonRoom(75)},
        {"course, Default", Shown(holes.Button3), ButtonRoom(75)},
        {"scoreboard, Name", Painted("TForm5", "Name"), 110 - 44 - 1, Face::Bold},
        {"scoreboard, Total", Painted("TForm5", "Total"), 40 - 1, Face::Bold},
        {"fame, label", fame.Label1->text(), 136 - 8},
        // The chosen item is drawn one pixel inside each side of the field.
        {"fame, list choice", Longest(fameItems), comboRoom - 2},
        {"fame, Name", Painted("TForm6", "Name"), 120 - 54 - 1, Face::Bold},
        {"fame, Total", Painted("TForm6", "Total"), 40 - 1, Face::Bold},
        {"fame, OK", Shown(fame.Button1), ButtonRoom(75)},
        {"fame, Watch", Shown(fame.Button2), ButtonRoom(75)},
        {"score code, address", code.Label1->text(), 425 - 8 - 32},
        {"score code, label", code.Label2->text(), 425 - 8 - 8},
        {"score code, hint", code.Label3->text(), 425 - 8 - 8},
        {"score code, OK", Shown(code.Button1), ButtonRoom(75)},
        {"score code, Cancel", Shown(code.Button2), ButtonRoom(75)},
        {"score code, Save replay", Shown(code.Button3), ButtonRoom(99)},
        {"about, OK", Shown(about.Button1), ButtonRoom(75)},
    };
    // Panel 8 shows each of these four prompts in turn, so each becomes a row of its own in the
    // same box.
    for (const char* prompt : {kSelectPlayersPrompt, kHitPrompt, kBallInPlayPrompt, kReplayPrompt})
        rows.push_back({"panel 8, prompt", StatusPanelText(kPromptPanel, prompt), 150 + panelText});
    // Start-order items share the first button's column; the course dialog's items below are each
    // measured against their own width.
    for (QAbstractButton* item : players.RadioGroup1Items->buttons())
        rows.push_back({"players, start order item", Shown(item), RadioRoom(column)});
    for (QAbstractButton* item : holes.RadioGroup1Items->buttons())
        rows.push_back({"course, number of holes item", Shown(item), RadioRoom(item->width())});
    for (QAbstractButton* item : holes.RadioGroup2Items->buttons())
        rows.push_back({"course, hole order item", Shown(item), RadioRoom(item->width())});
    // The same check as the English test, over the fixed rows and the ones added by the loops
    // above.
    for (const Row& row : rows)
        EXPECT_LE(Advance(row), row.box)
            << row.where << ": \"" << row.text.toStdString() << "\" in " << row.box << " pixels";
    // The credits are written across the about box's picture in their own face, each line
    // with a shadow one pixel to the right.
    for (const CreditsLine& line : CreditsLines(TForm2::Credits()))
        EXPECT_LE(QFontMetrics(line.font).horizontalAdvance(line.text), about.width() - 1)
            << "about, credits: \"" << line.text.toStdString() << "\"";
}

// The empty string comes first as the English run, followed by each language the game offers.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslatedTextFit,
                         ::testing::ValuesIn(QStringList{""} + kInterfaceLanguages),
                         [](const ::testing::TestParamInfo<QString>& language) {
                             // Test names cannot be empty, so the English run is called "en" and
                             // the others take their language code as it stands.
                             return language.param.isEmpty() ? std::string("en")
                                                             : language.param.toStdString();
                         });

// Each window, and two child widgets that could carry a font of their own, must resolve to
// GameFont's family at 11 pixels. Otherwise the measurements above would not describe what is
// drawn.
TEST_F(TextFit, TheWindowsWriteInTheGameFont) {
    TForm3 players(game, platform.prompt);
    TForm6 fame(game, platform.replays);
    TForm8 code(platform.urls, platform.prompt);
    TForm2 about(platform.prompt, platform.urls);
    StatusBar bar;
    for (const QWidget* window : std::initializer_list<const QWidget*>{
             &players, &fame, fame.ComboBox1, &code, &about, &bar, players.Name[1]}) {
        // Names the class of the widget that fails.
        SCOPED_TRACE(window->metaObject()->className());
        EXPECT_EQ(QFontInfo(window->font()).family(), QFontInfo(GameFont()).family());
        EXPECT_EQ(QFontInfo(window->font()).pixelSize(), 11);
    }
    // The font is the narrow face itself, not a fallback of other widths.
    EXPECT_EQ(QFontInfo(GameFont()).family(), "Liberation Sans Narrow");
}
}  // namespace
