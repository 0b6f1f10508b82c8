#pragma once

#include <QTest>
#include <QWidget>

#include "play/game.h"

/// Where a player presses to strike the ball of the current turn: the middle of its sprite.
inline QPoint OnTheBall(const Game& game) {
    return {static_cast<int>(game.ballOnScreen.screenX),
            static_cast<int>(game.ballOnScreen.screenY) - 7};
}

/// One stroke as a player makes it in the play area `client`: presses `button` at `press`,
/// drags to `release` and lets go there.
inline void MouseStroke(QWidget* client, Qt::MouseButton button, QPoint press, QPoint release) {
    QTest::mousePress(client, button, {}, press);
    QTest::mouseMove(client, release);
    QTest::mouseRelease(client, button, {}, release);
}
