#pragma once

#include <QObject>

/// Keeps the game's fixed-size windows whole when the window system maximizes one or makes
/// it full screen anyway (Qt's own title bar on Wayland offers maximize on every window): the
/// window takes the size it is given for a moment, so that the compositor's protocol is kept
/// and the game lives on, and then goes back to its normal state and its fixed size.
/// Installed on the application, it looks after every top-level window with a fixed size.
class FixedSizeWindows : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
