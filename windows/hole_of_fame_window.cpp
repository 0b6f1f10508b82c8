#include "windows/hole_of_fame_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

#include "course/series_par.h"
#include "render/game_font.h"
#include "windows/close_box_only.h"
#include "windows/paper_palette.h"
#include "windows/records_pictures.h"

namespace {
constexpr int kClientWidth = 542;
constexpr int kClientHeight = 293;
constexpr int kRowHeight = 16;
constexpr int kTableHeight = kFamePlaces * kRowHeight + kRowHeight;  // ten rows and the header
constexpr int kTableTop = (244 - kTableHeight) / 2 + 5;
constexpr int kEscape = 27;
constexpr int kNameWidth = 120 - 23 - 1;  // from the name to the first hole's line
// The selected place is pointed at by a small triangle in the margin left of its row, which
// leaves the table's pixels as they are.
const QColor kSelectionMark(0, 0, 160);

constexpr int kSeriesItemHoles[] = {36, 18, 12, 6};

// The chosen list: a series of N holes, or (N = 0) the list of one course hole.
struct Choice {
    int holes = 0;
    int series = 0;  ///< kSeries6..kSeries36, or 0 for a single hole
    int hole = 0;    ///< the course hole of a single-hole list
};

// The list shown for the drop-down's item `index`: the four series, then the 36 holes.
Choice ChoiceOf(int index) {
    constexpr int kSeriesCount = std::size(kSeriesItemHoles);
    if (index < 0) return {};
    if (index < kSeriesCount) {
        for (int s = kSeries6; s <= kSeries36; ++s)
            if (kSeriesHoles[s] == kSeriesItemHoles[index]) return {kSeriesHoles[s], s, 0};
    }
    Choice choice;
    choice.hole = index - kSeriesCount + 1;
    return choice;
}

int TableWidth(int holes) {
    return holes == kHoleCount ? 528 : 20 * holes + 168;
}

// Text placed by the top left of its line, as the window's drawing calls place it.
void TextAt(QPainter& painter, int x, int y, const QString& text) {
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}
void DigitAt(QPainter& painter, int x, int y, int digit) {
    TextAt(painter, x, y, QString::number(std::abs(digit) % 10));
}

// A line from (x0, y0) towards (x1, y1), its end point left out.
void LineTo(QPainter& painter, int x0, int y0, int x1, int y1) {
    if (x0 == x1)
        painter.drawLine(x0, y0, x1, y1 - 1);
    else
        painter.drawLine(x0, y0, x1 - 1, y1);
}

void DrawGrid(QPainter& painter, int x0, int y0, int width, int holes) {
    const int bottom = y0 + kTableHeight, header = y0 + kRowHeight;
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(x0, y0, width, kTableHeight);
    LineTo(painter, x0, header, x0 + width, header);

    painter.setPen(QPen(Qt::black, 0));
    const auto full = [&](int x) { LineTo(painter, x0 + x, y0, x0 + x, bottom); };
    const auto belowHeader = [&](int x) { LineTo(painter, x0 + x, header, x0 + x, bottom); };
    full(20);
    full(120);
    if (holes == kHoleCount) {
        for (int k = 1; k <= kHoleCount; ++k) {
            if (k <= 8 || k % 2 == 0)
                full(120 + 10 * k);
            else
                belowHeader(120 + 10 * k);
        }
        belowHeader(504);
    } else {
        for (int k = 1; k <= holes; ++k) full(120 + 20 * k);
        belowHeader(144 + 20 * holes);
    }
    for (int r = 1; r <= kFamePlaces; ++r)
        LineTo(painter, x0, header + kRowHeight * r, x0 + width, header + kRowHeight * r);
}

void DrawHeader(QPainter& painter, int x0, int y0, int width, int holes) {
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    const int y = y0 + 2;
    TextAt(painter, x0 + 6, y, "#");
    TextAt(painter, x0 + 54, y, TForm6::tr("Name"));
    for (int k = 1; k <= holes; ++k) {
        if (holes != kHoleCount) {
            if (k >= 10) DigitAt(painter, x0 + 20 * k + 103, y, k / 10);
            DigitAt(painter, x0 + 20 * k + 111, y, k);
        } else if (k <= 8) {
            DigitAt(painter, x0 + 10 * k + 112, y, k);
        } else if (k % 2 == 0) {
            DigitAt(painter, x0 + 10 * k + 103, y, k / 10);
            DigitAt(painter, x0 + 10 * k + 111, y, k);
        }
    }
    TextAt(painter, x0 + width - 40, y, TForm6::tr("Total"));
    bold.setBold(false);
    painter.setFont(bold);
}

// A series result: strokes per hole, the total digit by digit and the result against par.
void DrawSeriesRow(QPainter& painter, int x0, int y, const FameRecord& record, int holes, int par) {
    const bool all = holes == kHoleCount;
    for (int k = 1; k <= holes; ++k)
        TextAt(painter, x0 + (all ? 10 * k + 112 : 20 * k + 107), y,
               QString::number(record.strokes[k]));
    const int total = std::abs(record.total);
    const int right = all ? x0 + 480 : x0 + 20 * holes + 120;  // the total column's left edge
    if (total / 100 % 10 != 0) DigitAt(painter, right + 2, y, total / 100);
    if (total / 10 % 100 != 0) DigitAt(painter, right + 9, y, total / 10);
    DigitAt(painter, right + 16, y, total);

    const int d = record.total - par, size = std::abs(d);
    const int parLeft = right + 24;  // the against-par column's left edge
    if (d > 0) TextAt(painter, parLeft + (size >= 10 ? 2 : 9), y, "+");
    if (d < 0) TextAt(painter, parLeft + (size >= 10 ? 4 : 11), y, "-");
    if (size / 10 % 10 != 0) DigitAt(painter, parLeft + 8, y, size / 10);
    DigitAt(painter, parLeft + 15, y, size);
}

// A triangle 5 pixels wide and 9 high whose point is 4 pixels right of (x, middle).
void DrawSelectionMark(QPainter& painter, int x, int middle) {
    const QPoint corners[] = {{x, middle - 4}, {x + 4, middle}, {x, middle + 4}};
    painter.setPen(QPen(kSelectionMark, 0));
    painter.setBrush(kSelectionMark);
    painter.drawPolygon(corners, 3);
    painter.setBrush(Qt::NoBrush);
}

void DrawHoleRow(QPainter& painter, int x0, int y, const FameRecord& record, int par) {
    const int strokes = record.strokes[1], d = strokes - par;
    TextAt(painter, x0 + 129, y, QString::number(strokes));
    if (d < 0) TextAt(painter, x0 + 150, y, "-");
    if (d > 0) TextAt(painter, x0 + 149, y, "+");
    TextAt(painter, x0 + 155, y, QString::number(std::abs(d)));
}
}  // namespace

TForm6::TForm6(const Game& game, ReplayShelf& replays, QWidget* parent)
    : QDialog(parent, kCloseBoxOnly), game_(game), replays_(replays) {
    setWindowTitle(tr("Hole of Fame"));
    // The texts and digits have fixed places made for the game's narrow face.
    setFont(GameFont());
    setPalette(PaperPalette());
    setAutoFillBackground(true);

    Label1 = new QLabel(tr("Show the best results for:"), this);
    Label1->move(8, 10);
    Label1->adjustSize();
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(false);
    ComboBox1->move(136, 8);
    ComboBox1->setFixedWidth(65);
    for (int holes : kSeriesItemHoles) ComboBox1->addItem(tr("%1 holes").arg(holes));
    for (int j = 1; j <= kHoleCount; ++j) ComboBox1->addItem(tr("hole %1").arg(j));
    CourseName = new QLabel(this);
    CourseName->move(208, 10);
    Button1 = new QPushButton(tr("&OK"), this);
    Button1->setDefault(true);
    Button1->setFixedSize(75, 25);
    // Beside the list's name, right above the table whose place it plays again.
    Button2 = new QPushButton(tr("&Watch"), this);
    Button2->setGeometry(459, 7, 75, 23);
    Image1 = new QLabel(this);
    Image1->setPixmap(HillsPicture());
    Image1->adjustSize();
    Image1->lower();
    FormCreate();

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm6::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
    Button1->installEventFilter(this);
    Button2->installEventFilter(this);
    FindSelectedReplay();
}

void TForm6::FormCreate() {
    setFixedSize(kClientWidth, kClientHeight);
    Image1->move(0, 223);
    Button1->move(440, 240);
    ComboBox1->setCurrentIndex(0);
}

void TForm6::ComboBox1Change() {
    // Each list opens on its best place.
    SelectPlace(1);
}

void TForm6::Button1Click() {
    accept();
}

void TForm6::Button2Click() {
    if (!selectedReplay_) return;
    const Replay replay = selectedReplay_->replay;
    accept();
    emit WatchReplay(replay);
}

void TForm6::SelectPlace(int place) {
    if (place < 1 || place > kFamePlaces) return;
    selectedPlace_ = place;
    FindSelectedReplay();
    update();
}

void TForm6::FindSelectedReplay() {
    const Choice choice = ChoiceOf(ComboBox1->currentIndex());
    const FameRecord* record = nullptr;
    if (choice.series != 0)
        record = &game_.fame.series[choice.series][selectedPlace_];
    else if (IsHoleNumber(choice.hole))
        record = &game_.fame.holes[choice.hole][selectedPlace_];
    selectedReplay_.reset();
    if (record)
        selectedReplay_ =
            FindPlaceReplay(replays_, game_.course, choice.series, choice.hole, *record);
    // A replay is shown in the play area, which a tournament needs for itself.
    const bool inPlay = TournamentInPlay(game_.playState);
    Button2->setEnabled(selectedReplay_ && !inPlay);
    if (inPlay)
        Button2->setToolTip(tr("Replays can be watched when no tournament is being played."));
    else if (!selectedReplay_)
        Button2->setToolTip(tr("The selected place has no replay."));
    else
        Button2->setToolTip(tr("Shows this round played again in the main window."));
}

void TForm6::showEvent(QShowEvent* event) {
    // The lists, the replays and the play state may have changed since the last opening.
    FindSelectedReplay();
    QDialog::showEvent(event);
}

void TForm6::mousePressEvent(QMouseEvent* event) {
    const Choice choice = ChoiceOf(ComboBox1->currentIndex());
    const int width = TableWidth(choice.holes), x0 = (kClientWidth - width) / 2;
    const QPoint at = event->position().toPoint();
    const int row = (at.y() - kTableTop) / kRowHeight;
    if (at.x() > x0 && at.x() < x0 + width && at.y() > kTableTop && row >= 1 && row <= kFamePlaces)
        SelectPlace(row);
    QDialog::mousePressEvent(event);
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down move through the places, so that a place can be chosen for Watch without a
    // mouse; the list box keeps its own arrows for choosing the list.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            SelectPlace(selectedPlace_ + (key == Qt::Key_Up ? -1 : 1));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm6::FormKeyPress(int key) {
    if (key == kEscape) reject();
}

void TForm6::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        FormKeyPress(kEscape);
    else
        QDialog::keyPressEvent(event);
}

void TForm6::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FormPaint(painter);
}

void TForm6::FormPaint(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const Choice choice = ChoiceOf(ComboBox1->currentIndex());
    const FameList* list = nullptr;
    int par = 0;
    if (choice.series != 0) {
        CourseName->clear();
        list = &game_.fame.series[choice.series];
        par = SeriesPar(choice.holes);
    } else if (IsHoleNumber(choice.hole)) {
        CourseName->setText(QString::fromStdString(game_.course[choice.hole].name));
        CourseName->adjustSize();
        list = &game_.fame.holes[choice.hole];
        par = game_.course[choice.hole].par;
    }

    const int width = TableWidth(choice.holes), x0 = (kClientWidth - width) / 2, y0 = kTableTop;
    painter.setFont(font());
    DrawGrid(painter, x0, y0, width, choice.holes);
    DrawHeader(painter, x0, y0, width, choice.holes);
    DrawSelectionMark(painter, x0 - 7, y0 + kRowHeight * selectedPlace_ + kRowHeight / 2);
    if (!list) return;
    painter.setPen(Qt::black);
    for (int i = 1; i <= kFamePlaces; ++i) {
        const FameRecord& record = (*list)[i];
        if (record.place == kEmptyPlace) continue;
        const int y = y0 + kRowHeight * i + 2;
        TextAt(painter, x0 + (record.place == 10 ? 4 : 10), y, QString::number(record.place));
        // A long name is narrowed to its column, and cut at the column's edge at worst.
        const QString name = QString::fromStdString(record.name);
        painter.save();
        painter.setClipRect(x0 + 21, y, 98, kRowHeight - 2);
        painter.setFont(NarrowedToFit(painter.font(), name, kNameWidth));
        TextAt(painter, x0 + 23, y, name);
        painter.restore();
        if (choice.series != 0)
            DrawSeriesRow(painter, x0, y, record, choice.holes, par);
        else
            DrawHoleRow(painter, x0, y, record, par);
    }
}
