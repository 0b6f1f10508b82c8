#include "render/game_font.h"

#include <QFontMetrics>

namespace {
constexpr int kPixelSize = 11;  // the classic 8-point face at 96 dots an inch
// Liberation Sans Narrow is drawn at 75 % of its regular width; a stretch below that
// squeezes it further.
constexpr int kNaturalStretch = QFont::Condensed;
}  // namespace

QFont GameFont() {
    QFont font("Liberation Sans Narrow");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kPixelSize);
    return font;
}

QFont NarrowedToFit(QFont font, const QString& text, int width) {
    if (QFontMetrics(font).horizontalAdvance(text) <= width) return font;
    const int natural = font.stretch() == QFont::AnyStretch ? kNaturalStretch : font.stretch();
    for (int stretch = natural - 1; stretch >= natural / 2; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
    }
    return font;
}
