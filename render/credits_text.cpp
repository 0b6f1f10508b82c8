/*
 * Lays out the about box's credits and paints them. CreditsLines fixes each line's text, top,
 * colour and font. WriteCredits draws every line centred across the picture's full width, first in
 * translucent black one pixel down and right, then in its own colour over it.
 */
#include "render/credits_text.h"

#include <QPainter>

namespace {
QFont CreditsFont(int pixels, bool bold) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
}  // namespace

std::vector<CreditsLine> CreditsLines(const CreditsWords& words) {
    const QColor gold(222, 190, 110), white(236, 240, 246), grey(160, 172, 190);
    std::vector<CreditsLine> lines = {{words.version, 52, grey, CreditsFont(10, false)}};
    int top = 74;
    for (const QString& role : words.roles) {
        lines.push_back({role, top, gold, CreditsFont(10, true)});
        lines.push_back({words.team, top + 13, white, CreditsFont(11, false)});
        top += 36;
    }
    lines.push_back({words.copyright, 188, grey, CreditsFont(10, false)});
    return lines;
}

void WriteCredits(QImage& picture, const CreditsWords& words) {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int width = picture.width();
    for (const CreditsLine& line : CreditsLines(words)) {
        painter.setFont(line.font);
        const int height = line.font.pixelSize() + 6;
        painter.setPen(QColor(0, 0, 0, 180));
        painter.drawText(QRect(1, line.top + 1, width, height), Qt::AlignHCenter | Qt::AlignTop,
                         line.text);
        painter.setPen(line.colour);
        painter.drawText(QRect(0, line.top, width, height), Qt::AlignHCenter | Qt::AlignTop,
                         line.text);
    }
}
