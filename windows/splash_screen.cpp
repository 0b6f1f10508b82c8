/*
 * Shows a fixed 420×210 splash picture centred on the primary screen and runs it on a 50 ms timer:
 * it draws a masked ball, slides it right, erases it, reveals the title, then goes away. Each ball
 * move first restores the saved background at the old spot, then saves the background at the new
 * spot before stamping the ball, so surface_ never keeps a trail. A click on the window or the
 * picture ends it early. Every way out reaches FormClose, which enables the main window and clears
 * the attract pause, now or later in HandOverTo.
 */
#include "windows/splash_screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "render/game_pictures.h"
#include "render/raster.h"

namespace {
constexpr int kClientWidth = 420;
constexpr int kClientHeight = 210;
constexpr int kBallTop = 162;
constexpr int kBallStartX = 62;
constexpr int kBallStep = 5;
}  // namespace

TForm7::TForm7()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // The splash never keeps the program running: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    Image1 = new QLabel(this);
    Image1->installEventFilter(this);
    Image2 = new QLabel(this);
    Image2->setPixmap(QPixmap::fromImage(GamePicture("title")));
    Image2->resize(310, 50);
    Image2->hide();
    Timer1.setInterval(50);
    connect(&Timer1, &QTimer::timeout, this, &TForm7::Timer1Timer);
    FormCreate();
    // Centred after FormCreate, because only then is the window's fixed size known.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void TForm7::FormCreate() {
    setFixedSize(kClientWidth, kClientHeight);
    surface_ = GamePictureRgb32("splash");
    Image1->setGeometry(0, 0, kClientWidth, kClientHeight);
    Image2->move(55, 80);
    ShowSurface();
    splashBall_ = GamePictureRgb32("sball");
    splashBallRect_ = splashBall_.rect();
    splashBallMask_ = GamePictureRgb32("sballmask");
    // Holds the background pixels under the ball at its current spot, so it matches the ball's
    // size.
    splashUnder_ = QImage(splashBall_.size(), QImage::Format_RGB32);
    splashTick_ = 0;
    Timer1.start();
}

void TForm7::HandOverTo(QWidget& mainForm, bool& attractPaused) {
    mainForm_ = &mainForm;
    attractPaused_ = &attractPaused;
    // The splash can be closed before the main window exists; the hand-over it missed is done
    // here.
    if (gone_) FormClose();
}

void TForm7::StayAbove(QWidget& mainForm) {
    if (gone_) return;
    if (!QGuiApplication::platformName().startsWith("wayland")) {
        raise();
        return;
    }
    // A Wayland client cannot raise its own window; compositors keep a window's transient
    // child above it, so the splash shows again as a child of the main window.
    hide();
    // Creates the native window, so windowHandle() is not null below.
    winId();
    windowHandle()->setTransientParent(mainForm.windowHandle());
    show();
}

void TForm7::Timer1Timer() {
    ++splashTick_;
    // Tick 1 places the ball at x 62, where it rests through tick 10; ticks 11–70 make 60 steps of
    // 5 px, ending at x 362.
    if (splashTick_ == 1) {
        splashBallX_ = kBallStartX;
        SaveUnderBall();
        DrawBall();
    } else if (splashTick_ >= 11 && splashTick_ <= 70) {
        RestoreUnderBall();
        splashBallX_ += kBallStep;
        SaveUnderBall();
        DrawBall();
    } else if (splashTick_ == 71) {
        // Removes the ball, leaving the bare scene for the title at tick 80.
        RestoreUnderBall();
    } else if (splashTick_ == 80) {
        Image2->show();
    } else if (splashTick_ == 130) {
        GoAway();
    }
}

void TForm7::FormClick() {
    GoAway();
}

void TForm7::Image1Click() {
    GoAway();
}

void TForm7::GoAway() {
    EnableMainForm();
    Timer1.stop();
    // close() sends a close event, which runs FormClose.
    close();
}

void TForm7::EnableMainForm() {
    if (mainForm_) mainForm_->setEnabled(true);
}

// However the splash goes (its last tick, a click, or the window manager), the main window
// is left enabled, the ticks stop and the attract animation may start.
void TForm7::FormClose() {
    gone_ = true;
    Timer1.stop();
    EnableMainForm();
    if (attractPaused_) *attractPaused_ = false;
}

void TForm7::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm7::mousePressEvent(QMouseEvent* event) {
    event->accept();
    FormClick();
}

bool TForm7::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        Image1Click();
        // Consuming the press keeps it from also reaching the window's own mouse handler.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm7::SaveUnderBall() {
    BlitRect(surface_, splashBallX_, kBallTop, splashUnder_, 0, 0, splashBallRect_.width(),
             splashBallRect_.height());
}

void TForm7::DrawBall() {
    StampMasked(splashBallMask_, splashBall_, 0, 0, surface_, splashBallX_, kBallTop);
    ShowSurface();
}

void TForm7::RestoreUnderBall() {
    BlitRect(splashUnder_, 0, 0, surface_, splashBallX_, kBallTop, splashBallRect_.width(),
             splashBallRect_.height());
    ShowSurface();
}

void TForm7::ShowSurface() {
    // The label keeps its own pixmap, so every change to surface_ has to be pushed again.
    Image1->setPixmap(QPixmap::fromImage(surface_));
}
