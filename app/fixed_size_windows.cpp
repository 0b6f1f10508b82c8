#include "app/fixed_size_windows.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
constexpr Qt::WindowStates kTakesTheScreen = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr const char* kName = "FixedSizeKeeper";

/// The keeper of one window, a child of it: it lives and goes with the window.
class FixedSizeKeeper : public QObject {
public:
    explicit FixedSizeKeeper(QWidget& window) : QObject(&window), window_(&window) {
        setObjectName(kName);
        window.installEventFilter(this);
        // A request to maximize reaches the window system before the window hears of it as an
        // event: the limits go at once, so that the size the compositor then gives is taken.
        connect(window.windowHandle(), &QWindow::windowStateChanged, this,
                [this](Qt::WindowState state) {
                    if (state & kTakesTheScreen) LiftTheLimits();
                });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowStateChange) FollowState();
        return false;
    }

private:
    void LiftTheLimits() {
        if (lifted_) return;
        fixedSize_ = window_->maximumSize();
        lifted_ = true;
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    // The window system has applied a state: a maximized window is asked back to its normal
    // state (after this event, so that the request follows the applied state), and a window
    // back in its normal state gets its fixed size again.
    void FollowState() {
        if (window_->windowState() & kTakesTheScreen) {
            LiftTheLimits();
            QTimer::singleShot(0, window_, [window = window_] {
                // Asked of the native window: the widget's own call would shrink it to its
                // normal size at once, while the compositor still holds it maximized.
                if (window)
                    window->windowHandle()->setWindowStates(window->windowState() &
                                                            ~kTakesTheScreen);
            });
        } else if (lifted_ && !(window_->windowState() & Qt::WindowMinimized)) {
            lifted_ = false;
            window_->setFixedSize(fixedSize_);
        }
    }

    QPointer<QWidget> window_;
    QSize fixedSize_;
    bool lifted_ = false;
};
}  // namespace

bool FixedSizeWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->windowHandle() &&
            window->minimumSize() == window->maximumSize() &&
            !window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
            new FixedSizeKeeper(*window);
    }
    return QObject::eventFilter(watched, event);
}
