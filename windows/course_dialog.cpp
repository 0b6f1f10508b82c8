/*
 * Builds the course dialog by hand, with every control at a fixed position, and lays a transparent
 * canvas image over it on which the caption strip and a turning hole preview are painted. Choosing
 * "Selected holes" or toggling a check box goes through RadioGroup1Click and HoleCheckClick, which
 * pick a hole, write it into the game's tournament state and start a 20 ms timer. Each tick turns
 * the view, projects and paints the hole into a 200 x 140 bitmap and copies that onto the canvas.
 * The controls are loaded from the stored settings only after every signal is connected, the
 * settings are written back only when OK passes its check, and every close stops the timer.
 */
#include "windows/course_dialog.h"

#include <QEvent>
#include <QPainter>

#include "render/dialog_pictures.h"
#include "render/game_font.h"
#include "render/menu_pictures.h"
#include "render/preview_painter.h"
#include "view/preview_projection.h"

namespace {
// Translated where the buttons are made.
const char* const kCountItems[] = {
    QT_TRANSLATE_NOOP("TForm4", "6 holes"), QT_TRANSLATE_NOOP("TForm4", "12 holes"),
    QT_TRANSLATE_NOOP("TForm4", "18 holes"), QT_TRANSLATE_NOOP("TForm4", "36 holes")};
const char* const kOrderItems[] = {QT_TRANSLATE_NOOP("TForm4", "Sequence"),
                                   QT_TRANSLATE_NOOP("TForm4", "Random"),
                                   QT_TRANSLATE_NOOP("TForm4", "Backward")};
// The hole counts whose pictures Image[3]..Image[6] show, in the same order as count choices 0..3,
// so that RadioGroup1Click can show Image[i] for choice i - 3.
constexpr int kHoleCountPictures[] = {6, 12, 18, 36};
constexpr int kPreviewWidth = 200;
constexpr int kPreviewHeight = 140;

/// Shows what the dialog draws straight onto itself, above the pictures; clicks pass through.
class CanvasView : public QWidget {
public:
    // Keeps a reference to the dialog's own canvas member, so whatever FillCanvas and
    // CopyPreviewTo paint into it shows at the next repaint of the rectangle they update.
    CanvasView(const QImage& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, canvas.width(), canvas.height());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, canvas_); }

private:
    const QImage& canvas_;
};
}  // namespace

QString SelectedHolesText(int count) {
    return TForm4::tr("Selected holes (%1)").arg(count);
}

QString PreviewCaption(int number, const Hole& hole) {
    return TForm4::tr("Hole %1 - %2  (par: %3)")
        .arg(number)
        .arg(QString::fromStdString(hole.name))
        .arg(hole.par);
}

TForm4::TForm4(Game& game, Prompt& prompt, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      game_(game),
      prompt_(prompt) {
    setWindowTitle(tr("Course"));
    setFont(GameFont());
    setWindowIcon(MenuIcon(MenuPicture::CourseSetup));
    setFixedSize(393, 361);

    RadioGroup1 = new QGroupBox(tr("Number of holes"), this);
    RadioGroup1->setGeometry(8, 8, 153, 137);
    RadioGroup1Items = new QButtonGroup(this);
    // Five items: the four fixed counts, then "Selected holes", whose text carries the checked
    // count, starting at 0 and rewritten by HoleCheckClick. The button ids are cast straight to
    // and from HoleCountMode elsewhere, so this order must match that enum.
    for (int i = 0; i < 5; ++i) {
        auto* item =
            new QRadioButton(i < 4 ? tr(kCountItems[i]) : SelectedHolesText(0), RadioGroup1);
        item->setGeometry(8, 20 + 23 * i, 140, 17);
        RadioGroup1Items->addButton(item, i);
    }
    RadioGroup2 = new QGroupBox(tr("Hole order"), this);
    RadioGroup2->setGeometry(8, 152, 377, 41);
    RadioGroup2Items = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(tr(kOrderItems[i]), RadioGroup2);
        item->setGeometry(8 + 122 * i, 18, 118, 17);
        RadioGroup2Items->addButton(item, i);
    }
    GroupBox1 = new QGroupBox(tr("Selected holes"), this);
    GroupBox1->setGeometry(8, 200, 377, 113);
    for (int n = 1; n <= kHoleCount; ++n) {
        CheckBox[n] = new QCheckBox(QString::number(n), GroupBox1);
        // Nine boxes to a row: box 10 gives (10 - 1) % 9 = 0 and (10 - 1) / 9 = 1, so it lands at
        // (8, 40), the start of the second row.
        CheckBox[n]->setGeometry(8 + 40 * ((n - 1) % 9), 16 + 24 * ((n - 1) / 9), 33, 17);
    }
    Button1 = new QPushButton(tr("&OK"), this);
    Button1->setGeometry(40, 328, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("&Cancel"), this);
    Button2->setGeometry(160, 328, 75, 25);
    Button3 = new QPushButton(tr("&Default"), this);
    Button3->setGeometry(280, 328, 75, 25);

    // Pictures 1 and 2 are fixed; 3 to 6 share one spot (set in FormCreate), and RadioGroup1Click
    // shows only the one matching the chosen count.
    for (int i = 1; i <= 6; ++i) Image[i] = new QLabel(this);
    Image[1]->setPixmap(PuttingGreenPicture());
    Image[2]->setPixmap(RedFlagPicture());
    for (int i = 3; i <= 6; ++i) Image[i]->setPixmap(HoleCountPicture(kHoleCountPictures[i - 3]));

    // Tab order: every radio button of both groups, then boxes 1 to kHoleCount, then OK, Cancel
    // and Default.
    QWidget* previous = nullptr;
    for (QButtonGroup* group : {RadioGroup1Items, RadioGroup2Items}) {
        for (QAbstractButton* item : group->buttons()) {
            if (previous) setTabOrder(previous, item);
            previous = item;
        }
    }
    for (int n = 1; n <= kHoleCount; ++n) {
        setTabOrder(previous, CheckBox[n]);
        previous = CheckBox[n];
    }
    for (QWidget* next : {Button1, Button2, Button3}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // Drives the preview's turning; ShowHole starts it, and it is stopped when leaving "Selected
    // holes", by Default and on every close.
    Timer1 = new QTimer(this);
    Timer1->setInterval(20);
    Timer1->setTimerType(Qt::PreciseTimer);

    // FormCreate sets the button-face colour the preview bitmap is blanked in; the canvas is made
    // after setFixedSize, so it covers the whole 393 x 361 dialog.
    FormCreate();
    canvas_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    canvas_.fill(Qt::transparent);
    // Made after every other child, so it stacks above them; where the canvas stays transparent
    // the controls and pictures show through.
    canvasView_ = new CanvasView(canvas_, this);

    // idToggled fires for the button being unchecked as well as the one being checked; acting only
    // on the checked one runs RadioGroup1Click once per change.
    connect(RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) RadioGroup1Click();
    });
    for (int n = 1; n <= kHoleCount; ++n)
        connect(CheckBox[n], &QCheckBox::toggled, this, [this, n] { HoleCheckClick(n); });
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
    connect(Timer1, &QTimer::timeout, this, &TForm4::Timer1Timer);
    // Runs after the connections, so loading the controls updates the count text and the preview
    // just as the user's clicks would.
    LoadSettings();
}

void TForm4::FormCreate() {
    RadioGroup1->resize(153, RadioGroup1->height());
    Image[1]->setGeometry(178, 68, 195, 84);
    Image[2]->setGeometry(291, 15, 48, 53);
    for (int i = 3; i <= 6; ++i) Image[i]->setGeometry(184, 16, 80, 45);
    // The dialog's background colour, used to blank the caption strip and the preview so they
    // blend with the dialog.
    buttonFace_ = palette().color(QPalette::Window);
    previewBitmap_ = QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    ClearPreviewBitmap();
    // Lets RadioGroup1Click tell whether it is leaving "Selected holes" and must blank the canvas.
    previousCountMode_ = game_.tournament.holeCountMode;
}

void TForm4::LoadSettings() {
    // The boxes come first: each box that changes passes through "Selected holes", and the
    // stored count must be what the dialog shows in the end.
    const Tournament& settings = game_.tournament;
    // setChecked emits toggled only when the state changes, so a box already in its stored state
    // does not run HoleCheckClick.
    for (int n = 1; n <= kHoleCount; ++n) CheckBox[n]->setChecked(settings.holeSelected[n] != 0);
    RadioGroup1Items->button(static_cast<int>(settings.holeCountMode))->setChecked(true);
    RadioGroup2Items->button(static_cast<int>(settings.holeOrder))->setChecked(true);
}

// Each time the window is activated, RadioGroup1Click runs again: in "Selected holes" it redraws
// the caption and restarts the preview, otherwise it reapplies the count picture.
bool TForm4::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) RadioGroup1Click();
    return QDialog::event(event);
}

// Paints the rectangle opaque in the button-face colour, hiding whatever pictures lie under it.
void TForm4::FillCanvas(const QRect& rect) {
    QPainter painter(&canvas_);
    painter.fillRect(rect, buttonFace_);
    canvasView_->update(rect);
}

void TForm4::CopyPreviewTo(int x, int y) {
    QPainter painter(&canvas_);
    painter.drawImage(x, y, previewBitmap_);
    canvasView_->update(QRect(QPoint(x, y), previewBitmap_.size()));
}

void TForm4::ClearPreviewBitmap() {
    previewBitmap_.fill(buttonFace_);
}

void TForm4::ShowPreviewCaption(int x0, int hole) {
    // The strip runs on to the dialog's edge: our font is wider than the strip was made
    // for, and the longest captions reach past x0 + 200.
    FillCanvas(QRect(x0, 1, width() - x0, 14));
    // The bitmap is blank here, because DrawPreview clears it after every copy, so this only
    // covers the preview area until the timer's next tick draws the hole; with hole 0 (no box
    // checked) the strip and area stay blank. The caption text always starts at x 210, whatever x0
    // is.
    CopyPreviewTo(x0, 15);
    if (hole <= 0) return;
    QPainter painter(&canvas_);
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(210, 2, width() - 210, 14), Qt::AlignLeft | Qt::AlignTop,
                     PreviewCaption(hole, game_.course[hole]));
    canvasView_->update(QRect(210, 1, width() - 210, 14));
}

void TForm4::ShowHole(int hole) {
    // DrawPreview reads the hole back from currentHole. The hole may be 0 when no box is checked;
    // the preview then uses colour 0 instead of a wall colour.
    game_.tournament.currentHole = hole;
    LoadHole(game_.course, hole, game_.solid);
    Timer1->start();
}

// checkedId is -1 while no item is checked; then neither branch below runs.
void TForm4::RadioGroup1Click() {
    const int choice = RadioGroup1Items->checkedId();
    const bool selected = choice == static_cast<int>(HoleCountMode::Selected);
    GroupBox1->setEnabled(selected);
    for (int n = 1; n <= kHoleCount; ++n) CheckBox[n]->setEnabled(selected);
    if (selected) {
        int lowest = 0;
        // Scanning downwards, the last assignment is the smallest checked number: with boxes 5 and
        // 12 checked, lowest ends as 5.
        for (int n = kHoleCount; n >= 1; --n)
            if (CheckBox[n]->isChecked()) lowest = n;
        ShowPreviewCaption(175, lowest);
        ShowHole(lowest);
    } else if (choice >= 0) {
        if (previousCountMode_ == HoleCountMode::Selected) {
            // Blank the caption strip and the preview; the pictures under them show again.
            canvas_.fill(Qt::transparent);
            canvasView_->update();
            Timer1->stop();
        }
        // Only the picture of the chosen count stays visible: choice 2 (18 holes) shows Image[5].
        for (int i = 3; i <= 6; ++i) Image[i]->setVisible(i - 3 == choice);
    }
    previousCountMode_ = static_cast<HoleCountMode>(choice);
}

void TForm4::HoleCheckClick(int box) {
    int count = 0;
    int highest = 0;
    // Counts the checked boxes and finds the highest one: with 3, 7 and 20 checked, count is 3 and
    // highest is 20.
    for (int n = 1; n <= kHoleCount; ++n) {
        if (!CheckBox[n]->isChecked()) continue;
        ++count;
        highest = n;
    }
    RadioGroup1Items->button(static_cast<int>(HoleCountMode::Selected))
        ->setText(SelectedHolesText(count));
    // Choosing the item runs RadioGroup1Click when it changes; when it was chosen already,
    // run it here.
    if (RadioGroup1Items->checkedId() == static_cast<int>(HoleCountMode::Selected))
        RadioGroup1Click();
    else
        RadioGroup1Items->button(static_cast<int>(HoleCountMode::Selected))->setChecked(true);
    // This runs after RadioGroup1Click has shown the lowest checked hole, so the hole picked here
    // is the one left on show: the toggled box if it was just checked, otherwise the highest box
    // still checked, or 0 when none is.
    const int hole = CheckBox[box]->isChecked() ? box : highest;
    ShowPreviewCaption(170, hole);
    ShowHole(hole);
}

void TForm4::Timer1Timer() {
    // One tick every 20 ms, so a full 360-degree turn takes 180 ticks, about 3.6 seconds.
    game_.view.spin += 2.0f;
    TransformAndSort(game_.view, game_.solid, game_.scene);
    DrawPreview();
}

void TForm4::DrawPreview() {
    const int hole = game_.tournament.currentHole;
    ProjectPreview(game_.solid, game_.scene);
    PaintPreviewFaces(previewBitmap_, game_.solid, game_.scene,
                      IsHoleNumber(hole) ? game_.course[hole].wallColour : Colour{0});
    CopyPreviewTo(175, 15);
    // Blanking after the copy is what lets ShowPreviewCaption copy the bitmap as a plain
    // button-face block.
    ClearPreviewBitmap();
}

void TForm4::Button1Click() {
    const int choice = RadioGroup1Items->checkedId();
    bool anyBox = false;
    for (int n = 1; n <= kHoleCount; ++n) anyBox = anyBox || CheckBox[n]->isChecked();
    // Refuses "Selected holes" with no box checked; the dialog stays open and nothing is stored.
    if (choice == static_cast<int>(HoleCountMode::Selected) && !anyBox) {
        prompt_.Ask(tr("At least one hole must be selected!").toStdString(),
                    tr("Warning").toStdString(), Prompt::Buttons::Ok, Prompt::Icon::Exclamation,
                    Prompt::Answer::Ok);
        return;
    }
    Tournament& settings = game_.tournament;
    settings.holeCountMode = static_cast<HoleCountMode>(choice);
    settings.holeOrder = static_cast<HoleOrder>(RadioGroup2Items->checkedId());
    for (int n = 1; n <= kHoleCount; ++n)
        settings.holeSelected[n] = CheckBox[n]->isChecked() ? 1 : 0;
    accept();
}

void TForm4::Button2Click() {
    // Each box that changes runs HoleCheckClick, which can select "Selected holes" and restart the
    // timer; reject comes after, so done's FormClose stops it again.
    for (int n = 1; n <= kHoleCount; ++n)
        CheckBox[n]->setChecked(game_.tournament.holeSelected[n] != 0);
    reject();
}

void TForm4::Button3Click() {
    // The box changes go through HoleCheckClick, which switches to "Selected holes"; choosing All
    // afterwards leaves that mode and blanks the canvas. Nothing is stored until OK.
    CheckBox[1]->setChecked(true);
    for (int n = 2; n <= kHoleCount; ++n) CheckBox[n]->setChecked(false);
    Timer1->stop();
    RadioGroup1Items->button(static_cast<int>(HoleCountMode::All))->setChecked(true);
    RadioGroup2Items->button(static_cast<int>(HoleOrder::Sequence))->setChecked(true);
    RadioGroup1Items->checkedButton()->setFocus();
}

void TForm4::FormClose() {
    // No tick runs while the dialog is hidden.
    Timer1->stop();
    if (QAbstractButton* item = RadioGroup1Items->checkedButton()) item->setFocus();
}

void TForm4::done(int result) {
    // FormClose runs before the base class hides the dialog and sets its result.
    FormClose();
    QDialog::done(result);
}
