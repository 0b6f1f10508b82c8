#pragma once

#include <QFont>
#include <QString>

/// The face every window of the game writes in: a narrow sans 11 pixels high, whose
/// letters and digits are about as wide as those of the classic 8-point face that the
/// windows' boxes, panels and table cells were measured for. It comes from the
/// distribution (Liberation Sans Narrow); a machine without it falls back to a sans.
QFont GameFont();

/// `font`, narrowed just as much as `text` needs to fit into `width` pixels, and no
/// narrower than half its width: a 16-letter name of wide letters still fits its cell.
QFont NarrowedToFit(QFont font, const QString& text, int width);
