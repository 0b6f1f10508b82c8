/*
 * Builds one row per player slot (flag, label, name field), a three-way start-order choice and OK,
 * Cancel and Clear buttons. Typing runs each name through OneLineName and enables the row's label
 * once the field has text. OK refuses when every name is empty; otherwise it rewrites every
 * tournament slot and the player order, then sets PlayersAccepted before closing. Every close goes
 * through done, which calls FormClose: without an accepted OK, the fields and the radio choice are
 * reloaded from the tournament, so an abandoned edit is gone the next time the dialog opens.
 */
#include "windows/players_dialog.h"

#include <QRegularExpression>

#include "render/dialog_pictures.h"
#include "render/game_font.h"
#include "render/menu_pictures.h"

namespace {
// Counted in UTF-16 units by setMaxLength, so the cut can fall inside a surrogate pair;
// OneLineName drops the leftover high half.
constexpr int kMaxNameLength = 16;
// Vertical distance between player rows; row n starts at 8 + 24 * (n - 1), so row 3 starts at y =
// 56.
constexpr int kRowStep = 24;
// Translated where the buttons are made.
const char* const kStartOrders[] = {QT_TRANSLATE_NOOP("TForm3", "Sequence"),
                                    QT_TRANSLATE_NOOP("TForm3", "Random"),
                                    QT_TRANSLATE_NOOP("TForm3", "Last first")};

/// What a one-line name can hold of pasted text: the first line without control characters,
/// and no half character where the length limit cut a pair of UTF-16 units.
QString OneLineName(const QString& text) {
    // Keeps only the text before the first CR or LF: pasting "Ann\nBob" leaves "Ann".
    QString name = text.section(QRegularExpression("[\\r\\n]"), 0, 0);
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    // A trailing high surrogate has lost its low half to the length limit and cannot be shown
    // alone.
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
    return name;
}
}  // namespace

TForm3::TForm3(Game& game, Prompt& prompt, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      game_(game),
      prompt_(prompt) {
    setWindowTitle(tr("Players"));
    setFont(GameFont());
    setWindowIcon(MenuIcon(MenuPicture::Players));
    setFixedSize(249, 305);

    QWidget* previous = nullptr;
    for (int n = 1; n <= kPlayerSlots; ++n) {
        const int y = 8 + kRowStep * (n - 1);
        Image[n] = new QLabel(this);
        Image[n]->setGeometry(8, y, 16, 16);
        Image[n]->setPixmap(PlayerFlagPicture(n));
        Label[n] = new QLabel(tr("Player %1").arg(n), this);
        Label[n]->move(32, y + 4);
        Label[n]->adjustSize();
        // Greyed until its field holds a name; NameChange switches it.
        Label[n]->setEnabled(false);
        Name[n] = new QLineEdit(this);
        Name[n]->setGeometry(80, y, 161, 21);
        Name[n]->setMaxLength(kMaxNameLength);
        // A screen reader names each field by its row.
        Label[n]->setBuddy(Name[n]);
        Name[n]->setAccessibleName(tr("Player %1 name").arg(n));
        // n is captured by value, so each field reports its own slot.
        connect(Name[n], &QLineEdit::textChanged, this, [this, n] { NameChange(n); });
        // Tab moves down the name fields row by row, then through the radio buttons and the three
        // buttons.
        if (previous) setTabOrder(previous, Name[n]);
        previous = Name[n];
    }

    RadioGroup1 = new QGroupBox(tr("Start order"), this);
    RadioGroup1->setGeometry(8, 208, 233, 49);
    RadioGroup1Items = new QButtonGroup(this);
    // Three columns of equal width inside the group's frame.
    constexpr int kColumnWidth = (233 - 2 * 8) / 3;
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(tr(kStartOrders[i]), RadioGroup1);
        item->setGeometry(8 + kColumnWidth * i, 22, kColumnWidth, 17);
        RadioGroup1Items->addButton(item, i);
    }
    // Button ids are 0..2 in kStartOrders order, and PlayerOrder is cast to and from these ids.
    RadioGroup1Items->button(static_cast<int>(PlayerOrder::Sequence))->setChecked(true);

    Button1 = new QPushButton(tr("&OK"), this);
    Button1->setGeometry(8, 272, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("&Cancel"), this);
    Button2->setGeometry(88, 272, 75, 25);
    Button3 = new QPushButton(tr("Clea&r"), this);
    Button3->setGeometry(168, 272, 75, 25);
    // Enter always means OK: a dialog's buttons would otherwise take over as the default
    // while they have the focus, and Enter after Clear would wipe every name again.
    for (QPushButton* other : {Button2, Button3}) other->setAutoDefault(false);
    for (QAbstractButton* item : RadioGroup1Items->buttons()) {
        setTabOrder(previous, item);
        previous = item;
    }
    setTabOrder(previous, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::reject);
    connect(Button3, &QPushButton::clicked, this, &TForm3::Button3Click);
}

void TForm3::NameChange(int slot) {
    const QString text = Name[slot]->text();
    // On the second pass the text is already clean, so the label state is set from it.
    if (const QString name = OneLineName(text); name != text) {
        Name[slot]->setText(name);  // runs this handler again with the clean name
        return;
    }
    Label[slot]->setEnabled(!text.isEmpty());
}

void TForm3::Button1Click() {
    bool anyName = false;
    // An empty name in every slot means no player at all.
    for (int p = 1; p <= kPlayerSlots; ++p) anyName = anyName || !Name[p]->text().isEmpty();
    if (!anyName) {
        prompt_.Ask(tr("At least one player must be inserted!").toStdString(),
                    tr("Warning").toStdString(), Prompt::Buttons::Ok, Prompt::Icon::Exclamation,
                    Prompt::Answer::Ok);
        return;
    }
    // Every slot is rewritten, including empty ones, which become Absent; strokes for holes 1..18
    // and the total start again at zero.
    for (int p = 1; p <= kPlayerSlots; ++p) {
        PlayerRecord& player = game_.tournament.players[p];
        player.name = Name[p]->text().toStdString();
        for (int hole = 1; hole <= 18; ++hole) player.strokes[hole] = 0;
        player.totalStrokes = 0;
        player.status = player.name.empty() ? PlayerStatus::Absent : PlayerStatus::Playing;
    }
    // One radio button is always checked, since the constructor and Clear check Sequence.
    game_.tournament.playerOrder = static_cast<PlayerOrder>(RadioGroup1Items->checkedId());
    // Set before accept, because accept reaches done and FormClose, which would otherwise reload
    // the old names.
    PlayersAccepted = true;
    accept();
}

void TForm3::Button3Click() {
    for (int p = 1; p <= kPlayerSlots; ++p) Name[p]->clear();
    RadioGroup1Items->button(static_cast<int>(PlayerOrder::Sequence))->setChecked(true);
}

// Cancel, the close box and Escape end here without PlayersAccepted, so the controls show the
// stored players again.
void TForm3::FormClose() {
    if (PlayersAccepted) return;
    for (int p = 1; p <= kPlayerSlots; ++p)
        Name[p]->setText(QString::fromStdString(game_.tournament.players[p].name));
    RadioGroup1Items->button(static_cast<int>(game_.tournament.playerOrder))->setChecked(true);
}

// FormClose runs before the base class closes the dialog, so the controls are already reset when
// it hides.
void TForm3::done(int result) {
    FormClose();
    QDialog::done(result);
}
