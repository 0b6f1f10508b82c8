#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

/// Where the help window's frame goes when it first opens: beside the main window's frame
/// (right, else left) where the screen has room for it, so that the game stays in view;
/// otherwise over the main window's lower part, its top never above `menuBottom` (the
/// first screen row below the main window's menu bar); always within `screen` as far as
/// it fits.
QPoint HelpPlacement(const QRect& mainFrame, int menuBottom, const QSize& helpFrame,
                     const QRect& screen);
