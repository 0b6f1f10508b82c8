#include "windows/help_placement.h"

#include <algorithm>

namespace {
int Within(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length + 1));
}
}  // namespace

QPoint HelpPlacement(const QRect& mainFrame, int menuBottom, const QSize& helpFrame,
                     const QRect& screen) {
    const int besideTop =
        Within(mainFrame.top(), helpFrame.height(), screen.top(), screen.bottom());
    if (mainFrame.right() + helpFrame.width() <= screen.right())
        return {mainFrame.right() + 1, besideTop};
    if (mainFrame.left() - helpFrame.width() >= screen.left())
        return {mainFrame.left() - helpFrame.width(), besideTop};
    const int left = Within(mainFrame.center().x() - helpFrame.width() / 2, helpFrame.width(),
                            screen.left(), screen.right());
    // Its bottom on the main window's bottom, or higher where the screen ends sooner, but
    // never over the menu bar: a help taller than the room below it reaches past the screen.
    const int bottom = std::min(mainFrame.bottom(), screen.bottom());
    return {left, std::max(bottom - helpFrame.height() + 1, menuBottom)};
}
