#include "windows/about_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <string>

#include "render/credits_text.h"
#include "render/game_font.h"
#include "render/game_pictures.h"
#include "version.h"
#include "web_addresses.h"

namespace {
constexpr int kClientSize = 256;
constexpr int kSmallestPixelSize = 7;

// The address as a reader says it: the host, without the scheme and a leading "www.".
QString ShortAddress(const char* url) {
    QString host = QUrl(QString(url)).host();
    if (host.startsWith("www.")) host.remove(0, 4);
    return host.isEmpty() ? QString(url) : host;
}

// The label's box is small: its font shrinks until the text fits, down to a size still
// readable, and what then still does not fit is cut off with an ellipsis.
void FitTextIntoBox(QLabel& label, const QString& text) {
    QFont font = label.font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    while (font.pixelSize() > kSmallestPixelSize &&
           (QFontMetrics(font).horizontalAdvance(text) > label.width() ||
            QFontMetrics(font).height() > label.height()))
        font.setPixelSize(font.pixelSize() - 1);
    label.setFont(font);
    label.setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, label.width()));
}
}  // namespace

TForm2::TForm2(Prompt& prompt, UrlOpener& urls, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      prompt_(prompt),
      urls_(urls) {
    setWindowTitle(tr("About Quelvane"));
    setFont(GameFont());
    Image1 = new QLabel(this);
    QImage credits = GamePictureRgb32("credits");
    WriteCredits(credits, Credits());
    Image1->setPixmap(QPixmap::fromImage(credits));
    Image1->setGeometry(0, 0, kClientSize, kClientSize);

    Label1 = new QLabel(this);
    Label1->setAutoFillBackground(true);
    QPalette colours = Label1->palette();
    colours.setColor(QPalette::Window, Qt::black);
    // A light blue: plain blue on black is hard to read.
    colours.setColor(QPalette::WindowText, QColor(0x55, 0xAA, 0xFF));
    Label1->setPalette(colours);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setToolTip(QString(kHomePageUrl));
    // The address is a link: reached with Tab, followed with Enter or Space, read out whole.
    Label1->setFocusPolicy(Qt::TabFocus);
    Label1->setAccessibleName(QString(kHomePageUrl));
    Label1->installEventFilter(this);

    Button1 = new QPushButton(tr("&OK"), this);
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    // The box opens with OK in focus; Tab goes on to the address.
    setTabOrder(Button1, Label1);
    Button1->setFocus();
    FormCreate();
}

CreditsWords TForm2::Credits() {
    CreditsWords words;
    words.version = tr("Quelvane  ·  Version %1").arg(kQuelvaneVersion);
    words.roles[0] = tr("Programming");
    words.roles[1] = tr("Course design");
    words.roles[2] = tr("Sounds and music");
    words.team = tr("The Dolvarn Team");
    words.copyright = QStringLiteral("\u00a9 %1 Dolvarn").arg(kQuelvaneCopyrightYear);
    return words;
}

void TForm2::FormCreate() {
    setFixedSize(kClientSize, kClientSize);
    Button1->setGeometry(90, 224, 75, 25);
    Label1->setGeometry(8, 232, 67, 13);
    FitTextIntoBox(*Label1, ShortAddress(kHomePageUrl));
}

void TForm2::Button1Click() {
    close();
}

void TForm2::Label1Click() {
    const std::string home = kHomePageUrl;
    const Prompt::Answer answer = prompt_.Ask(
        tr("You will be connected to %1").arg(QString::fromStdString(home)).toStdString(),
        tr("Connecting to Internet!").toStdString(), Prompt::Buttons::OkCancel,
        Prompt::Icon::Information, Prompt::Answer::Ok);
    // No browser or no network is not the game's business: a failing open is ignored.
    if (answer == Prompt::Answer::Ok) urls_.Open(home + "index.htm");
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Label1) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
            Label1Click();
            return true;
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Space:
                    Label1Click();
                    return true;
                default:
                    break;
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // Underlined while it has the focus, so that a keyboard user sees where Enter goes.
            QFont font = Label1->font();
            font.setUnderline(event->type() == QEvent::FocusIn);
            Label1->setFont(font);
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}
