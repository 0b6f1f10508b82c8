/*
 * Builds a fixed dialog with the globe, the score-list address, a read-only code box and three
 * buttons. SetScoreCode fills and selects the box; SetReplay stores optional replay text and
 * enables "Save replay..." only when there is some. OK asks UrlOpener to open the score-list
 * address and closes the dialog only if that succeeds; otherwise a warning goes through Prompt and
 * the dialog stays. Saving goes through a file chooser and SaveReplayTo, which reports any failure
 * through Prompt.
 */
#include "windows/score_code_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>

#include "render/game_font.h"
#include "web_addresses.h"
#include "windows/close_box_only.h"
#include "windows/records_pictures.h"

TForm8::TForm8(UrlOpener& urls, Prompt& prompt, QWidget* parent)
    : QDialog(parent, kCloseBoxOnly), urls_(urls), prompt_(prompt) {
    setWindowTitle(tr("Connecting to Internet!"));
    setFont(GameFont());
    setFixedSize(425, 177);

    Image1 = new QLabel(this);
    Image1->setGeometry(8, 14, 16, 16);
    Image1->setPixmap(GlobePicture());
    Label1 = new QLabel(tr("You will be connected to %1").arg(kScoreListUrl), this);
    Label1->move(32, 16);
    Label2 = new QLabel(tr("Encrypted scorecode:"), this);
    Label2->move(8, 48);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(8, 72, 409, 21);
    Edit1->setReadOnly(true);
    // A label shows its text as it stands: one ampersand.
    Label3 = new QLabel(tr("Copy & Paste the encrypted scorecode to register your score on the "
                           "internet top 100 list"),
                        this);
    Label3->setTextFormat(Qt::PlainText);
    Label3->move(8, 104);
    // The texts keep their places; a line too long for the dialog in the font at hand
    // wraps within it.
    for (QLabel* label : {Label1, Label2, Label3}) {
        label->setWordWrap(true);
        // Width up to 8 pixels from the right edge: Label1 at x = 32 gets 425 - 8 - 32 = 385.
        const int width = 425 - 8 - label->x();
        // heightForWidth gives the height that the wrapped text needs at that width.
        label->resize(width, label->heightForWidth(width));
    }

    Button1 = new QPushButton(tr("&OK"), this);
    Button1->setGeometry(80, 136, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("&Cancel"), this);
    Button2->setGeometry(272, 136, 75, 25);
    // Between OK and Cancel, as far from each.
    Button3 = new QPushButton(tr("Save &replay..."), this);
    Button3->setGeometry(164, 136, 99, 25);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button3);
    setTabOrder(Button3, Button2);
    connect(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm8::Button3Click);
    // Starts with no replay, so the save button is disabled and its tooltip says why until
    // SetReplay is called.
    SetReplay(std::nullopt);
}

void TForm8::SetReplay(std::optional<std::string> text) {
    replay_ = std::move(text);
    Button3->setEnabled(replay_.has_value());
    Button3->setToolTip(replay_ ? tr("Saves the replay that proves this result to a file.")
                                : tr("This result has no replay."));
}

void TForm8::Button3Click() {
    if (!replay_) return;
    // The default name sits in the home folder; cancelling the chooser returns an empty path and
    // nothing is written.
    const QString path = QFileDialog::getSaveFileName(this, tr("Save replay"),
                                                      QDir::home().filePath("quelvane-replay.json"),
                                                      tr("Replays (*.json)"));
    if (!path.isEmpty()) SaveReplayTo(path);
}

bool TForm8::SaveReplayTo(const QString& path) {
    if (!replay_) return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile file(path);
    // A short write counts as failure, as does a failed open or commit.
    const auto size = static_cast<qint64>(replay_->size());
    if (file.open(QIODevice::WriteOnly) && file.write(replay_->data(), size) == size &&
        file.commit())
        return true;
    // The message names the path in the platform's separators and the file's own error text.
    prompt_.Ask(tr("The replay could not be saved to %1: %2.")
                    .arg(QDir::toNativeSeparators(path), file.errorString())
                    .toStdString(),
                tr("Warning").toStdString(), Prompt::Buttons::Ok, Prompt::Icon::Exclamation,
                Prompt::Answer::Ok);
    return false;
}

void TForm8::SetScoreCode(const std::string& code) {
    Edit1->setText(QString::fromStdString(code));
    // The code is what the player came for.
    Edit1->setFocus();
    Edit1->selectAll();
}

void TForm8::Button1Click() {
    // The dialog closes only when a browser could be started.
    if (urls_.Open(kScoreListUrl)) {
        close();
        return;
    }
    // The dialog stays open with the code, so that the player can still copy it.
    prompt_.Ask(tr("No web browser could be started. Please open %1 yourself and paste the "
                   "scorecode there.")
                    .arg(kScoreListUrl)
                    .toStdString(),
                tr("Warning").toStdString(), Prompt::Buttons::Ok, Prompt::Icon::Exclamation,
                Prompt::Answer::Ok);
}

void TForm8::Button2Click() {
    close();
}
