#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "play/game.h"
#include "play/place_replay.h"
#include "seams/replay_shelf.h"

/// The Hole of Fame window: one list at a time, chosen in the drop-down box, as a table of
/// the ten places with name, strokes per hole, total and the result against par. A click on
/// a row selects that place; "Watch" hands its replay over to be shown, when the shelf keeps
/// one that proves the place and no tournament is being played. It only reads the game's
/// lists and course; the choice stays from one opening to the next.
class TForm6 : public QDialog {
    Q_OBJECT

public:
    TForm6(const Game& game, ReplayShelf& replays, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* CourseName = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;  ///< "Watch"
    QLabel* Image1 = nullptr;

    /// Draws the table of the chosen list (the window's own paint, and tests' pictures).
    void FormPaint(QPainter& painter);
    /// The selected place, 1..10.
    int SelectedPlace() const { return selectedPlace_; }
    /// Selects place 1..10 of the list shown; "Watch" follows.
    void SelectPlace(int place);

signals:
    /// "Watch" was pressed: the replay of the selected place is to be shown. The window has
    /// closed itself, so that the main window can be seen.
    void WatchReplay(const Replay& replay);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// The arrows on the buttons choose the place instead of moving the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();
    void FormKeyPress(int key);
    /// Looks for the selected place's replay and enables "Watch" when it can be shown.
    void FindSelectedReplay();

    const Game& game_;
    ReplayShelf& replays_;
    int selectedPlace_ = 1;
    std::optional<PlaceReplay> selectedReplay_;
};
