#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "seams/platform.h"

/// The score-code dialog: shows the code of the best 36-hole result for copying, and on OK
/// opens the score-list page where the player pastes it; when no browser can be started it
/// says where to go and stays open. "Save replay..." writes the replay of that result to a
/// file the player chooses, to hand in with the code. Not modal; closing only hides it.
class TForm8 : public QDialog {
    Q_OBJECT

public:
    TForm8(UrlOpener& urls, Prompt& prompt, QWidget* parent = nullptr);

    /// Puts `code` into the box, selected and focused, ready to be copied.
    void SetScoreCode(const std::string& code);
    /// The replay file text of the result whose code is shown, or nothing when it has none:
    /// "Save replay..." is enabled only with one.
    void SetReplay(std::optional<std::string> text);
    /// Writes the replay to `path`, whole or not at all; a failure is told in a message box.
    bool SaveReplayTo(const QString& path);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;  ///< "Save replay..."

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();

    UrlOpener& urls_;
    Prompt& prompt_;
    std::optional<std::string> replay_;
};
