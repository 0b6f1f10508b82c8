#pragma once

#include <QPainter>
#include <QPoint>
#include <optional>

#include "course/colour.h"

/// The status bar's flag, 15 x 15 pixels from `topLeft`: a pole with a waving cloth of
/// `cloth`'s colour and its shadow, or a plain grey square when there is no player's flag.
void PaintStatusFlag(QPainter& painter, QPoint topLeft, std::optional<Colour> cloth);
