#include "app/application_identity.h"

#include <QApplication>

#include "render/game_font.h"
#include "render/game_pictures.h"

void SetApplicationIdentity() {
    QApplication::setApplicationName("Quelvane");
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName("org.dolvarn.Quelvane");
    // No display name: Qt would append it to every window's caption ("Players — Quelvane"),
    // and each window's caption is its own.
    QApplication::setFont(GameFont());
    QApplication::setWindowIcon(ApplicationIcon());
}
