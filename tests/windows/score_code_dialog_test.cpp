/*
 * Checks the score code dialog TForm8 with two recorders: RecordingUrls keeps each URL it is asked
 * to open and fails to open when its opens flag is false, and RecordingPrompt keeps every message
 * box. Open loads a code with SetScoreCode, shows the dialog and waits until it is the active
 * window, so focus, selection and key checks act on it. The tests pin the non-modal layout and
 * texts, check that OK or Return opens kScoreListUrl and hides the dialog while Cancel only hides
 * it, and cover copying the read-only code and saving a replay given by SetReplay.
 */
#include "windows/score_code_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/platform_doubles.h"
#include "tests/recording_prompt.h"
#include "web_addresses.h"

namespace {
const std::string kCode = "07674746414181838585252527298969626363830307";

class ScoreCodeDialog : public ::testing::Test {
protected:
    void Open(const std::string& code) {
        dialog.SetScoreCode(code);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    RecordingUrls urls;
    RecordingPrompt prompt;
    // Declared after urls and prompt so that both exist when the dialog is built with them.
    TForm8 dialog{urls, prompt};
};
}  // namespace

// Besides the fixed places, the last four checks require Label1 and Label3 to end left of x = 425
// and above the control below them, so a text that grows too long fails.
TEST_F(ScoreCodeDialog, HasItsCaptionTextsAndControlsWhereTheyBelong) {
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.Image1->geometry(), QRect(8, 14, 16, 16));
    EXPECT_TRUE(dialog.Image1->pixmap().toImage().hasAlphaChannel());
    EXPECT_EQ(dialog.Label1->pos(), QPoint(32, 16));
    EXPECT_EQ(dialog.Label1->text(), QString("You will be connected to ") + kScoreListUrl);
    EXPECT_EQ(dialog.Label2->pos(), QPoint(8, 48));
    EXPECT_EQ(dialog.Label2->text(), "Encrypted scorecode:");
    EXPECT_EQ(dialog.Edit1->geometry().topLeft(), QPoint(8, 72));
    EXPECT_EQ(dialog.Edit1->width(), 409);
    EXPECT_TRUE(dialog.Edit1->isReadOnly());
    EXPECT_EQ(dialog.Label3->pos(), QPoint(8, 104));
    // Shown with one ampersand.
    EXPECT_EQ(dialog.Label3->text(),
              "Copy & Paste the encrypted scorecode to register your score on the internet top "
              "100 list");
    EXPECT_EQ(dialog.Label3->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.Button1->text(), "&OK");
    EXPECT_TRUE(dialog.Button1->isDefault());
    EXPECT_EQ(dialog.Button1->geometry(), QRect(80, 136, 75, 25));
    EXPECT_EQ(dialog.Button2->text(), "&Cancel");
    EXPECT_EQ(dialog.Button2->geometry(), QRect(272, 136, 75, 25));
    // Every text fits into the dialog above the next control.
    EXPECT_LT(dialog.Label1->geometry().right(), 425);
    EXPECT_LT(dialog.Label1->geometry().bottom(), dialog.Label2->y());
    EXPECT_LT(dialog.Label3->geometry().right(), 425);
    EXPECT_LT(dialog.Label3->geometry().bottom(), dialog.Button1->y());
}

TEST_F(ScoreCodeDialog, OkOpensTheScoreListPageAndCloses) {
    // Both rounds press OK, so the recorder must hold kScoreListUrl twice.
    for (const std::string& code : {kCode, std::string()}) {  // an empty list opens the page too
        Open(code);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(urls.opened, (std::vector<std::string>{kScoreListUrl, kScoreListUrl}));
    EXPECT_TRUE(prompt.asked.empty());
}

// Return triggers OK, the default button, and opens one page; Cancel hides the dialog without
// opening another, so the count stays at 1.
TEST_F(ScoreCodeDialog, EnterPressesOkAndCancelOnlyCloses) {
    Open(kCode);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(urls.opened.size(), 1u);
    Open(kCode);
    QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(urls.opened.size(), 1u);
}

// With opens false the page cannot be opened; OK then warns once with the address in its text and
// leaves the dialog up.
TEST_F(ScoreCodeDialog, WithoutABrowserItSaysWhereToGoAndStaysOpen) {
    urls.opens = false;
    Open(kCode);
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].caption, "Warning");
    EXPECT_EQ(prompt.asked[0].icon, Prompt::Icon::Exclamation);
    EXPECT_EQ(prompt.asked[0].buttons, Prompt::Buttons::Ok);
    EXPECT_NE(prompt.asked[0].text.find(kScoreListUrl), std::string::npos);
}

// The clipboard is cleared before each copy so that a stale text cannot pass, and End drops the
// selection made at opening, so the second copy depends on the double click alone.
TEST_F(ScoreCodeDialog, TheCodeCopiesWithTheKeyboardAndTheMouse) {
    Open(kCode);
    // It opens with the code selected in the focused box.
    EXPECT_TRUE(dialog.Edit1->hasFocus());
    const QString code = QString::fromStdString(kCode);
    EXPECT_EQ(dialog.Edit1->selectedText(), code);
    QApplication::clipboard()->clear();
    QTest::keyClick(dialog.Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), code);

    // Typing changes nothing; a double click selects the whole code again.
    QTest::keyClick(dialog.Edit1, Qt::Key_End);
    QTest::keyClicks(dialog.Edit1, "12");
    QTest::keyClick(dialog.Edit1, Qt::Key_Backspace);
    EXPECT_EQ(dialog.Edit1->text(), code);
    EXPECT_EQ(dialog.Edit1->selectedText(), "");
    QApplication::clipboard()->clear();
    QTest::mouseDClick(dialog.Edit1, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(dialog.Edit1->selectedText(), code);
    QTest::keyClick(dialog.Edit1, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), code);
}

namespace {
// Answers the save-file dialog that Button3 opens with `path`, once it is up.
void AnswerSaveDialogWith(const QString& path) {
    // The click on Button3 does not return until the chooser closes, since the file is read right
    // after it, so the answer has to come from this parentless timer, polling every 10 ms in the
    // event loop the chooser runs.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, path] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Keeps polling until the active modal widget is a QFileDialog that is shown and has its
        // fileNameEdit box.
        if (!chooser) return;
        auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
        if (!name || !chooser->isVisible()) return;
        // Stopped before answering so the slot cannot run again while accept is under way;
        // deleteLater frees the timer once the event loop regains control.
        poll->deleteLater();
        poll->stop();
        // The whole path typed into the name box, as a user would: it does not wait for the
        // dialog to list a folder, which it does on a thread of its own.
        name->setText(path);
        QMetaObject::invokeMethod(chooser, &QDialog::accept);
    });
    poll->start(10);
}
}  // namespace

// Button3 is enabled only while SetReplay holds a replay; the saved file must equal the replay
// byte for byte with no message, and SetReplay(std::nullopt) disables the button again.
TEST_F(ScoreCodeDialog, SaveReplayWritesTheReplayOfTheResultToTheChosenFile) {
    EXPECT_EQ(dialog.Button3->geometry(), QRect(164, 136, 99, 25));
    EXPECT_FALSE(dialog.Button3->isEnabled());  // no result with a replay yet
    const std::string replay = "{\"format\": 1, \"name\": \"Anna\"}\n";
    dialog.SetReplay(replay);
    Open(kCode);
    ASSERT_TRUE(dialog.Button3->isEnabled());
    QTemporaryDir dir;
    const QString path = dir.filePath("round.json");
    AnswerSaveDialogWith(path);
    QTest::mouseClick(dialog.Button3, Qt::LeftButton);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), replay);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(dialog.isVisible());  // the code is still there to copy

    dialog.SetReplay(std::nullopt);
    EXPECT_FALSE(dialog.Button3->isEnabled());
}

// SaveReplayTo is called directly with a path inside a missing folder, so no chooser opens; it
// must return false, create nothing and name the file in one warning.
TEST_F(ScoreCodeDialog, AReplayThatCannotBeSavedIsToldInAMessageBox) {
    dialog.SetReplay("{}");
    QTemporaryDir dir;
    const QString path = dir.filePath("no such folder/round.json");
    EXPECT_FALSE(dialog.SaveReplayTo(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].caption, "Warning");
    EXPECT_EQ(prompt.asked[0].icon, Prompt::Icon::Exclamation);
    EXPECT_NE(prompt.asked[0].text.find("round.json"), std::string::npos);
}
