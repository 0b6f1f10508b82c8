/*
 * Drives the players dialog TForm3 through real Qt input (key events, mouse clicks, clipboard
 * pastes, Return and Escape) and checks both its widgets and game.tournament. The fixture builds a
 * course, a Game on it, a RecordingPrompt that logs every message box, and the dialog bound to
 * game and prompt. Each test opens the dialog through Open, which clears PlayersAccepted first, so
 * the flag reports only that opening. Tournament slots are read from index 1 to kPlayerSlots,
 * matching the dialog's rows.
 */
#include "windows/players_dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "course/catalogue.h"
#include "tests/recording_prompt.h"

namespace {
// Returns the control Tab would reach next: the do-while steps off the start before testing, so
// the start itself is never returned, then skips every widget without Qt::TabFocus.
QWidget* NextTabStop(QWidget* widget) {
    do widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus));
    return widget;
}

class PlayersDialogTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so course, game and prompt already exist when the
    // dialog is given game and prompt; moving one of them below dialog would hand it an unbuilt
    // object.
    PlayersDialogTest() : dialog(game, prompt) {}

    /// Opens the dialog the way the Players command does.
    void Open() {
        // Cleared before show so that a true left by an earlier Accept cannot pass a check on this
        // opening.
        dialog.PlayersAccepted = false;
        dialog.show();
    }

    /// Types `text` key by key, one character (not one UTF-16 unit) per key.
    void Type(int slot, const QString& text) {
        for (char32_t c : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, dialog.Name[slot], Qt::Key_unknown,
                                QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
    /// Clicks near the left end, where a radio button has its mark.
    void Click(QAbstractButton* button) {
        // The same point lies inside a push button too, so this helper also presses OK and Clear.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    /// Accepts the names in `names` (slot 1 first) through the dialog.
    void Accept(const std::vector<QString>& names) {
        Open();
        // Slot p gets names[p-1]: Accept({"", "   "}) types nothing into slot 1 and three blanks
        // into slot 2.
        for (int p = 1; p <= static_cast<int>(names.size()); ++p) Type(p, names[p - 1]);
        Click(dialog.Button1);
    }

    QStringList Texts() const {
        QStringList texts;
        for (int p = 1; p <= kPlayerSlots; ++p) texts << dialog.Name[p]->text();
        return texts;
    }
    std::vector<bool> LabelsEnabled() const {
        std::vector<bool> enabled;
        for (int p = 1; p <= kPlayerSlots; ++p) enabled.push_back(dialog.Label[p]->isEnabled());
        return enabled;
    }

    const Course course = BuildCourse();

    Game game{course};
    RecordingPrompt prompt;
    TForm3 dialog;
};

// Rows step by 24 pixels from y = 8, so row 8 starts at 8 + 24 * 7 = 176 and the order group
// follows at 208. Tab runs through names 1 to 8, the order buttons, then OK, and Cancel leads to
// Clear.
TEST_F(PlayersDialogTest, WindowAndRowsHaveTheirPlaces) {
    for (int n = 1; n <= kPlayerSlots; ++n) {
        SCOPED_TRACE(n);
        const int y = 8 + 24 * (n - 1);
        EXPECT_EQ(dialog.Image[n]->geometry(), QRect(8, y, 16, 16));
        EXPECT_EQ(dialog.Label[n]->pos(), QPoint(32, y + 4));
        EXPECT_EQ(dialog.Label[n]->text(), QString("Player %1").arg(n));
        EXPECT_EQ(dialog.Name[n]->geometry(), QRect(80, y, 161, 21));
        if (n > 1) {
            EXPECT_EQ(NextTabStop(dialog.Name[n - 1]), dialog.Name[n]);
        }
    }
    EXPECT_EQ(dialog.RadioGroup1->geometry(), QRect(8, 208, 233, 49));
    EXPECT_EQ(dialog.RadioGroup1Items->checkedId(), 0);
    EXPECT_EQ(NextTabStop(dialog.Name[8]), dialog.RadioGroup1Items->button(0));
    EXPECT_EQ(NextTabStop(dialog.RadioGroup1Items->button(2)), dialog.Button1);
    EXPECT_EQ(NextTabStop(dialog.Button2), dialog.Button3);
    EXPECT_TRUE(dialog.Button1->isDefault());
    EXPECT_EQ(dialog.Button3->text(), "Clea&r");
    EXPECT_EQ(LabelsEnabled(), std::vector<bool>(8, false));
}

// Every entry, slot 0 included, starts with strokes of 5 and a total of 90, so the checks below
// show what OK resets: totals and holes 1 to 18 of slots 1 to 8, but not holes 19 to 36 and not
// slot 0.
TEST_F(PlayersDialogTest, OkWithOnlyTheFifthNameMakesOnePlayer) {
    for (PlayerRecord& player : game.tournament.players) {
        player.strokes.fill(5);
        player.totalStrokes = 90;
    }
    Open();
    Type(5, "Eve");
    // Button id 2 is the order the test later expects to find stored as PlayerOrder::LastFirst.
    Click(dialog.RadioGroup1Items->button(2));
    EXPECT_TRUE(dialog.Label[5]->isEnabled());
    EXPECT_FALSE(dialog.Label[4]->isEnabled());
    Click(dialog.Button1);

    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.PlayersAccepted);
    for (int p = 1; p <= kPlayerSlots; ++p) {
        SCOPED_TRACE(p);
        const PlayerRecord& player = game.tournament.players[p];
        EXPECT_EQ(player.status, p == 5 ? PlayerStatus::Playing : PlayerStatus::Absent);
        EXPECT_EQ(player.name, p == 5 ? "Eve" : "");
        EXPECT_EQ(player.totalStrokes, 0);
        EXPECT_EQ(player.strokes[1], 0);
        EXPECT_EQ(player.strokes[18], 0);
        EXPECT_EQ(player.strokes[19], 5);  // the back nine of 36 wait for the next start
        EXPECT_EQ(player.strokes[36], 5);
    }
    EXPECT_EQ(game.tournament.players[0].totalStrokes, 90);
    EXPECT_EQ(game.tournament.playerOrder, PlayerOrder::LastFirst);
}

// Blanks are not trimmed: three spaces make slot 2 a player under that name, while the empty slot
// 1 stays absent.
TEST_F(PlayersDialogTest, ANameOfBlanksIsAPlayer) {
    Accept({"", "   "});
    EXPECT_EQ(game.tournament.players[2].status, PlayerStatus::Playing);
    EXPECT_EQ(game.tournament.players[2].name, "   ");
    EXPECT_TRUE(dialog.Label[2]->isEnabled());
    EXPECT_FALSE(dialog.Label[1]->isEnabled());
}

// The limit counts UTF-16 units, as the cases show: fifteen letters plus an emoji of two units
// would make 17, and a cut at 16 would split the pair, so the whole emoji is dropped; "golf " plus
// one emoji is 7 units and fits. Each case clears slot 1 first, since the edit may still hold the
// name the previous case stored.
TEST_F(PlayersDialogTest, NamesKeepAnyTextUpToSixteenCharacters) {
    struct Case {
        const char* what;
        QString typed, pasted, stored;
    };
    const Case cases[] = {
        {"17th typed character refused", "abcdefghijklmnopq", "", "abcdefghijklmnop"},
        {"long paste cut at 16", "", "0123456789abcdefXYZ", "0123456789abcdef"},
        {"paste into a full edit refused", "Zoë Åsa Ørsted-Ñ", "more", "Zoë Åsa Ørsted-Ñ"},
        {"letters outside ASCII", "Jürgen Ström", "", "Jürgen Ström"},
        {"a character cut in two is dropped", "fifteen letters", "\U0001F600", "fifteen letters"},
        {"pasted lines keep the first", "", "Ann\tLee\r\nBob", "AnnLee"},
        {"whole emoji kept", "golf ", "\U0001F3CC", "golf \U0001F3CC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        dialog.Name[1]->clear();
        Type(1, c.typed);
        if (!c.pasted.isEmpty()) {
            QApplication::clipboard()->setText(c.pasted);
            QTest::keyClick(dialog.Name[1], Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(dialog.Name[1]->text(), c.stored);
        Click(dialog.Button1);
        EXPECT_EQ(QString::fromStdString(game.tournament.players[1].name), c.stored);
    }
}

// Ann and Bob are stored first so that there is something to protect; after Clear, OK must raise
// exactly one warning, keep the dialog open with PlayersAccepted false and leave both players as
// stored.
TEST_F(PlayersDialogTest, ClearThenOkWarnsAndStoresNothing) {
    Accept({"Ann", "Bob"});
    Open();
    Click(dialog.Button3);
    EXPECT_EQ(LabelsEnabled(), std::vector<bool>(8, false));
    Click(dialog.Button1);

    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "At least one player must be inserted!");
    EXPECT_EQ(prompt.asked[0].caption, "Warning");
    EXPECT_EQ(prompt.asked[0].buttons, Prompt::Buttons::Ok);
    EXPECT_EQ(prompt.asked[0].icon, Prompt::Icon::Exclamation);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.PlayersAccepted);
    EXPECT_EQ(game.tournament.players[1].name, "Ann");
    EXPECT_EQ(game.tournament.players[2].status, PlayerStatus::Playing);
}

// Clear and Cancel are among the focused controls, yet Ann must still be stored and the opening
// accepted, so Return never acts as the focused button.
TEST_F(PlayersDialogTest, EnterPressesOkWhateverHasTheFocus) {
    Accept({"Ann"});
    // A button clicked last (Clear, then Cancel) keeps the focus into the next opening.
    const std::pair<const char*, QWidget*> focused[] = {
        {"Clear", dialog.Button3},
        {"Cancel", dialog.Button2},
        {"a name", dialog.Name[4]},
        {"a start order", dialog.RadioGroup1Items->button(1)},
    };
    for (const auto& [what, focus] : focused) {
        SCOPED_TRACE(what);
        Open();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.PlayersAccepted);
        EXPECT_EQ(game.tournament.players[1].name, "Ann");
        EXPECT_TRUE(prompt.asked.empty());
    }
}

// Bob in slot 2 with order id 1 is stored first. Each closer then follows edits, a Clear, more
// edits and a new order, and Cancel, the close box and Escape alike must bring back the stored
// texts, labels and order while slot 3 stays absent in the tournament.
TEST_F(PlayersDialogTest, CancelAndTheCloseBoxBringBackTheStoredValues) {
    struct Closer {
        const char* what;
        std::function<void(TForm3&)> close;
    };
    const Closer closers[] = {
        {"Cancel", [](TForm3& d) { QTest::mouseClick(d.Button2, Qt::LeftButton); }},
        {"close box", [](TForm3& d) { d.close(); }},
        {"Escape", [](TForm3& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    Open();
    Type(2, "Bob");
    Click(dialog.RadioGroup1Items->button(1));
    Click(dialog.Button1);
    for (const Closer& closer : closers) {
        SCOPED_TRACE(closer.what);
        Open();
        Type(2, "by");
        Type(7, "Zed");
        Click(dialog.Button3);  // Clear, then edits after it
        Type(3, "Cy");
        Click(dialog.RadioGroup1Items->button(2));
        closer.close(dialog);

        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Texts(), QStringList({"", "Bob", "", "", "", "", "", ""}));
        EXPECT_EQ(LabelsEnabled(),
                  std::vector<bool>({false, true, false, false, false, false, false, false}));
        EXPECT_EQ(dialog.RadioGroup1Items->checkedId(), static_cast<int>(PlayerOrder::Random));
        EXPECT_EQ(game.tournament.players[3].status, PlayerStatus::Absent);
        EXPECT_EQ(game.tournament.playerOrder, PlayerOrder::Random);
    }
}
}  // namespace

namespace {
// Besides each label's buddy and each edit's name "Player n name", every child that takes Tab
// focus must carry a non-empty accessible name; findChildren searches all descendants, so the
// radio buttons are covered too.
TEST_F(PlayersDialogTest, EveryControlIsNamedForAScreenReader) {
    for (int n = 1; n <= kPlayerSlots; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(dialog.Label[n]->buddy(), dialog.Name[n]);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog.Name[n]);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(QAccessible::Name), QString("Player %1 name").arg(n));
    }
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus)) continue;
        SCOPED_TRACE(control->metaObject()->className());
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(readable, nullptr);
        EXPECT_FALSE(readable->text(QAccessible::Name).isEmpty());
    }
}
}  // namespace
