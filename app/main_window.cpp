#include "app/main_window.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <optional>

#include "app/accessibility.h"
#include "app/status_bar.h"
#include "app/status_panel_text.h"
#include "app/translated_prompt.h"
#include "play/status_text.h"
#include "records/load_records.h"
#include "render/game_font.h"
#include "render/menu_pictures.h"
#include "render/status_flag.h"
#include "windows/scoreboard_window.h"

namespace {
constexpr int kClientWidth = 630;
constexpr int kClientHeight = 404;
static_assert(GameScreen::kWidth == kClientWidth &&
              GameScreen::kHeight == kClientHeight - StatusBar::kHeight);

// What an aim key asks of play; other keys are not play's.
std::optional<AimKey> AimKeyFor(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Left:
            return AimKey::TurnLeft;
        case Qt::Key_Right:
            return AimKey::TurnRight;
        case Qt::Key_Up:
            return AimKey::Longer;
        case Qt::Key_Down:
            return AimKey::Shorter;
        case Qt::Key_Space:
            return key.modifiers() & Qt::ControlModifier ? AimKey::StrongStroke
                                                         : AimKey::FineStroke;
        case Qt::Key_Escape:
            return AimKey::TakeBack;
        default:
            return std::nullopt;
    }
}
}  // namespace

TForm1::TForm1(const Platform& platform, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      platform_(platform) {
    InstallGameAccessibility();
    setWindowTitle("Quelvane");
    setFont(GameFont());
    // Disabled until the splash screen goes: no click or key reaches the game before.
    setEnabled(false);
    client_ = new QWidget(this);
    client_->setAttribute(Qt::WA_OpaquePaintEvent);
    client_->setMouseTracking(false);
    client_->installEventFilter(this);
    // The play area takes the keys of the keyboard aim and tells a screen reader how the
    // game stands.
    client_->setFocusPolicy(Qt::StrongFocus);
    client_->setAccessibleName(tr("Play area"));
    setCentralWidget(client_);
    client_->setFocus();
    screen_.SetDeviceRatio(client_->devicePixelRatioF());
    statusBar1_ = new StatusBar(client_);
    const QString aimKeysHint =
        tr("Arrow keys: aim (with Shift finer). Space: fine stroke. Ctrl+Space: strong stroke. "
           "Esc: take the aim back.");
    statusBar1_->setToolTip(aimKeysHint);
    statusBar1_->setAccessibleDescription(aimKeysHint);
    statusBar1_->setGeometry(0, GameScreen::kHeight, kClientWidth, StatusBar::kHeight);
    statusBar1_->SetOwnerDraw(
        [this](QPainter& painter, const QRect& rect) { StatusBar1DrawPanel(painter, rect); });
    BuildMenu();
    FormCreate();
    ConnectMenuCommands();
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        AppIdle();
        ScheduleFrame();
    });
    ScheduleFrame();
}

TForm1::~TForm1() = default;

void TForm1::BuildMenu() {
    const auto item = [this](QMenu* menu, const QString& caption, std::optional<MenuPicture> icon,
                             const QKeySequence& key = {}) {
        QAction* action = menu->addAction(caption);
        if (icon) action->setIcon(MenuIcon(*icon));
        if (!key.isEmpty()) action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    Open = item(file, tr("&Open..."), MenuPicture::Open);
    Save = item(file, tr("&Save"), MenuPicture::Save);
    SaveAs = item(file, tr("Save &As..."), MenuPicture::SaveAs);
    file->addSeparator();
    Print = item(file, tr("&Print..."), MenuPicture::Print);
    file->addSeparator();
    Exit = item(file, tr("E&xit"), MenuPicture::Exit);
    for (QAction* never : {Open, Save, SaveAs, Print}) never->setEnabled(false);

    QMenu* gameMenu = menuBar()->addMenu(tr("&Game"));
    Start = item(gameMenu, tr("&Start Tournament"), MenuPicture::Start, Qt::Key_F2);
    Stop = item(gameMenu, tr("Sto&p Tournament"), MenuPicture::Stop, Qt::Key_F3);
    Start->setEnabled(false);
    Stop->setEnabled(false);

    // F2 and F3 belong to the Game items; the Options items only show the keys as text.
    QMenu* options = menuBar()->addMenu(tr("&Options"));
    Players = item(options, tr("&Players...\tF2"), MenuPicture::Players);
    Courses = item(options, tr("&Course...\tF3"), MenuPicture::CourseSetup);
    options->addSeparator();
    Sound = item(options, tr("&Sound"), MenuPicture::Sound);
    Music = item(options, tr("&Music"), MenuPicture::Music);
    for (QAction* toggle : {Sound, Music}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }

    QMenu* score = menuBar()->addMenu(tr("&Score"));
    Scoreboard = item(score, tr("&Scoreboard..."), MenuPicture::Scoreboard, Qt::Key_F4);
    HoleofFame = item(score, tr("&Hole of Fame..."), MenuPicture::HoleOfFame, Qt::Key_F5);
    score->addSeparator();
    WWWHoleofFame = item(score, tr("&WWWhole.of.fame"), MenuPicture::Web);
    Scoreboard->setEnabled(false);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    Contents = item(help, tr("&Contents"), MenuPicture::HelpContents, Qt::Key_F1);
    Index = item(help, tr("&Index"), std::nullopt);
    help->addSeparator();
    About = item(help, tr("&About..."), MenuPicture::About);

    connect(Exit, &QAction::triggered, this, &QWidget::close);
    connect(Start, &QAction::triggered, this, &TForm1::StartClick);
    connect(Stop, &QAction::triggered, this, &TForm1::StopClick);
}

void TForm1::FormCreate() {
    client_->setFixedSize(kClientWidth, kClientHeight);
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    firstActivation_ = true;
    OpenMusic();
    // The balls are placed before the generator is seeded from the time, so they start
    // from the same places at every start.
    SeedAttract(game_.attract, platform_.random);
    game_.drop.frame = -1;
    play_.StartClock(platform_.clock.Ticks());
    platform_.random.Seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    SetPanelText(kPromptPanel, kSelectPlayersPrompt);
    // The Hole of Fame is read after the pictures and before the catalogue is filled.
    closeOnPaint_ = LoadRecords(game_.fame, records_) == RecordsLoad::Refused;
    InitCourse(game_);
    // The balls wait until the splash screen has gone.
    game_.attractPaused = true;
    Repaint(screen_.PresentWhole());
}

void TForm1::Repaint(const QRect& box) {
    client_->update(box);
}

void TForm1::FormPaint(QPainter& painter, const QRegion& region) {
    // On a screen of a whole device pixel ratio each course pixel becomes a block of screen
    // pixels: nearest neighbour, never smoothed, so the picture stays as crisp as at 100 %. At
    // a fractional ratio the game screen has drawn the frame at the screen's resolution, and
    // its picture is copied pixel for pixel. The window may have moved to another screen.
    screen_.SetDeviceRatio(client_->devicePixelRatioF());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The user refused to clear an unreadable Hole of Fame: the game ends, the store untouched.
    if (closeOnPaint_) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    screen_.Paint(painter, region);
}

void TForm1::FormActivate() {
    if (!firstActivation_) return;
    firstActivation_ = false;
    const QScreen* screen = this->screen();
    const int screenTop = screen ? screen->geometry().top() : 0;
    if (frameGeometry().top() - screenTop < 40) move(frameGeometry().left(), screenTop);
}

void TForm1::StatusBar1DrawPanel(QPainter& painter, const QRect& rect) {
    const bool hasFlag = flagPlayer_ >= 1 && flagPlayer_ <= kPlayerSlots;
    PaintStatusFlag(painter, rect.topLeft(),
                    hasFlag ? std::optional(kPlayerColours[flagPlayer_]) : std::nullopt);
}

void TForm1::StartClick() {
    if (watching_) EndWatching();
    if (TournamentInPlay(game_.playState)) return;
    play_.StartTournamentPlay();
}

void TForm1::changeEvent(QEvent* event) {
    // The splash enables the window as it goes; the question waits until that has happened.
    if (event->type() == QEvent::EnabledChange && isEnabled() && !continueAsked_) {
        continueAsked_ = true;
        QMetaObject::invokeMethod(this, &TForm1::AskToContinueTournament, Qt::QueuedConnection);
    }
    QMainWindow::changeEvent(event);
}

void TForm1::AskToContinueTournament() {
    const PlayLoop::Interrupted found = play_.FindInterruptedTournament();
    switch (found.kind) {
        case PlayLoop::Interrupted::Kind::None:
            return;
        case PlayLoop::Interrupted::Kind::Refused:
            platform_.prompt.Ask(tr("The interrupted tournament cannot be continued: %1.")
                                     .arg(SavedTournamentReasonText(found.reason))
                                     .toStdString(),
                                 "Quelvane", Prompt::Buttons::Ok, Prompt::Icon::Exclamation,
                                 Prompt::Answer::Ok);
            return;
        case PlayLoop::Interrupted::Kind::Waiting:
            break;
    }
    const Prompt::Answer answer = platform_.prompt.Ask(
        tr("A tournament was interrupted. Do you want to continue it?").toStdString(), "Quelvane",
        Prompt::Buttons::YesNo, Prompt::Icon::Question, Prompt::Answer::Yes);
    if (answer == Prompt::Answer::Yes) {
        play_.ContinueTournament();
        // The players were entered in the run that started the tournament.
        Scoreboard->setEnabled(true);
    } else {
        play_.DiscardTournament();
    }
    WakeFrames();
}

void TForm1::StopClick() {
    const Prompt::Answer answer =
        platform_.prompt.Ask(tr("Are you sure you want to quit the tournament?").toStdString(),
                             tr("Stop Tournament?").toStdString(), Prompt::Buttons::YesNo,
                             Prompt::Icon::Exclamation, Prompt::Answer::No);
    if (answer == Prompt::Answer::Yes) play_.StopTournamentPlay();
    WakeFrames();
}

void TForm1::FormMouseDown(Qt::MouseButton button, int x, int y) {
    switch (button) {
        case Qt::LeftButton:
            play_.MouseDown(MouseButton::Left, x, y);
            break;
        case Qt::RightButton:
            play_.MouseDown(MouseButton::Right, x, y);
            break;
        default:
            play_.MouseDown(MouseButton::Middle, x, y);
            break;
    }
}

void TForm1::FormMouseMove(int x, int y) {
    play_.MouseMove(x, y);
}

void TForm1::FormMouseUp(Qt::MouseButton, int x, int y) {
    play_.MouseUp(x, y);
    WakeFrames();
}

bool TForm1::FormKeyDown(const QKeyEvent& key) {
    const std::optional<AimKey> aimKey = AimKeyFor(key);
    if (!aimKey || !play_.AimKeyPressed(*aimKey, key.modifiers() & Qt::ShiftModifier)) return false;
    WakeFrames();
    return true;
}

void TForm1::AppIdle() {
    if (watching_) {
        if (!watching_->AppIdle(platform_.clock.Ticks(), *this)) EndWatching();
        return;
    }
    play_.AppIdle(platform_.clock.Ticks());
}

void TForm1::WatchReplay(const Replay& replay) {
    if (TournamentInPlay(game_.playState)) return;
    if (watching_) EndWatching();
    for (int panel = 0; panel < StatusBar::kPanelCount; ++panel)
        panelsBeforeWatching_.append(statusBar1_->PanelText(panel));
    flagBeforeWatching_ = flagPlayer_;
    watching_.emplace(course_, replay);
    watching_->Start(platform_.clock.Ticks(), *this);
    client_->setFocus();
    WakeFrames();
}

void TForm1::EndWatching() {
    if (!watching_) return;
    watching_.reset();
    for (int panel = 0; panel < panelsBeforeWatching_.size(); ++panel)
        statusBar1_->SetPanelText(panel, panelsBeforeWatching_[panel]);
    panelsBeforeWatching_.clear();
    client_->setAccessibleDescription(statusBar1_->accessibleName());
    ShowFlag(flagBeforeWatching_);
    // Grass over the replay's hole; the start screen's balls come back on it.
    FrameDrawing grass;
    grass.ground = FrameDrawing::Ground::Grass;
    ShowFrame(grass);
    WakeFrames();
}

// While the ball waits for a stroke the frame timer rests, so that aiming costs nothing; the
// mouse and the Stop command wake it. A wake-up runs one frame however many have passed, so
// the pause changes no result.
// The same holds for the start screen while nobody can see it: its balls stand still until the
// window is shown again, and then carry on with a whole picture.
void TForm1::ScheduleFrame() {
    if (play_.WaitsForInput()) return;
    if (game_.playState == PlayState::Idle && !PlayAreaExposed()) return;
    frameTimer_.start(PlayLoop::MillisecondsToNextFrame(platform_.clock.Ticks()));
}

bool TForm1::PlayAreaExposed() const {
    const QWindow* window = windowHandle();
    return !isMinimized() && (!window || window->isExposed());
}

void TForm1::WakeFrames() {
    if (!frameTimer_.isActive()) ScheduleFrame();
}

void TForm1::SetPanelText(int panel, const std::string& text) {
    statusBar1_->SetPanelText(panel, StatusPanelText(panel, text));
    client_->setAccessibleDescription(statusBar1_->accessibleName());
}

void TForm1::ShowFlag(int player) {
    flagPlayer_ = player;
    statusBar1_->update();
}

void TForm1::RepaintScoreboard() {
    // A scoreboard never opened has nothing to show yet; it paints afresh when it opens.
    if (form5_) form5_->update();
}

void TForm1::ShowFinalStandings() {
    ScoreboardClick();
}

void TForm1::SetTournamentMenus(bool running) {
    Start->setEnabled(!running);
    Stop->setEnabled(running);
    Players->setEnabled(!running);
    Courses->setEnabled(!running);
}

void TForm1::PlaySound(::Sound sound, bool noStop) {
    if (Sound->isChecked()) platform_.sounds.Play(sound, noStop);
}

void TForm1::ShowFrame(const FrameDrawing& drawing) {
    Repaint(screen_.ShowFrame(drawing));
}

void TForm1::InvertAimLine(const AimLine& line) {
    Repaint(screen_.InvertAimLine(line));
}

void TForm1::ShowAttract(const AttractPicture& picture) {
    Repaint(screen_.ShowAttract(picture));
}

namespace {
// The course pixel under the mouse. On a scaled screen one course pixel covers a block of
// screen pixels and the mouse reports fractions of window units; rounding would reach the
// next course pixel from the right or lower half of a block, so the fraction is dropped.
QPoint CoursePixel(const QMouseEvent& mouse) {
    const QPointF at = mouse.position();
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}
}  // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        if (PlayAreaExposed()) {
            screen_.RestartAttract();
            WakeFrames();
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched != client_) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Paint: {
            QPainter painter(client_);
            FormPaint(painter, static_cast<QPaintEvent*>(event)->region());
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (watching_) {
                EndWatching();
                return true;
            }
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = CoursePixel(*mouse);
            FormMouseDown(mouse->button(), at.x(), at.y());
            return true;
        }
        case QEvent::MouseMove: {
            const QPoint at = CoursePixel(*static_cast<QMouseEvent*>(event));
            FormMouseMove(at.x(), at.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = CoursePixel(*mouse);
            FormMouseUp(mouse->button(), at.x(), at.y());
            return true;
        }
        case QEvent::KeyPress:
            if (watching_) {
                EndWatching();
                return true;
            }
            if (FormKeyDown(*static_cast<QKeyEvent*>(event))) return true;
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    // A key that reaches the window past the play area ends a replay as well.
    if (event->type() == QEvent::KeyPress && watching_) {
        EndWatching();
        return true;
    }
    // Exposure is told to the native window, which exists from the first show on.
    if (event->type() == QEvent::Show && windowHandle()) windowHandle()->installEventFilter(this);
    return QMainWindow::event(event);
}
