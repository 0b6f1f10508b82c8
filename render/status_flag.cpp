/*
 * Draws the status bar's 15 x 15 flag with a painter, one point at a time. Without a colour it
 * draws a plain grey square. Otherwise it draws two pole columns, then the cloth as upright runs
 * taken from kCloth, then the shadow segments from kClothShadow over the cloth. StraightLine
 * leaves out each run's end pixel, so the table values are one past the last pixel drawn.
 */
#include "render/status_flag.h"

#include "render/gdi_shapes.h"

namespace {
// An upright or level line from (x0, y0) towards (x1, y1), the end pixel left out.
void StraightLine(QPainter& painter, int x0, int y0, int x1, int y1, Colour colour) {
    // Each axis steps by -1, 0 or 1 toward its end.
    const int stepX = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
    const int stepY = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
    painter.setPen(ToQColor(colour));
    // The loop stops once both coordinates reach the end, before drawing it. The cloth column {3,
    // 2, 11} therefore paints rows 2 to 10.
    for (int x = x0, y = y0; x != x1 || y != y1; x += stepX, y += stepY) painter.drawPoint(x, y);
}

struct FlagColumn {
    int x, top, bottom;
};
// The cloth: columns whose tops and bottoms wave to the right of the pole.
constexpr FlagColumn kCloth[] = {
    {3, 2, 11}, {4, 1, 11}, {5, 1, 10},  {6, 1, 10},  {7, 1, 10},
    {8, 2, 11}, {9, 2, 11}, {10, 3, 12}, {11, 4, 12}, {12, 4, 11},
};
struct FlagLine {
    int x0, y0, x1, y1;
};
constexpr FlagLine kClothShadow[] = {
    {3, 11, 5, 11},  {5, 10, 8, 10},   {7, 11, 10, 11},
    {9, 12, 12, 12}, {12, 11, 13, 11}, {13, 10, 13, 4},
};
constexpr Colour kPoleColour = 0x000080;
constexpr Colour kClothShadowColour = 0x808080;
constexpr Colour kNoFlagColour = 0xC0C0C0;
}  // namespace

void PaintStatusFlag(QPainter& painter, QPoint topLeft, std::optional<Colour> cloth) {
    const int left = topLeft.x(), top = topLeft.y();
    // With antialiasing off, each point fills exactly one whole pixel.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!cloth) {
        painter.setPen(ToQColor(kNoFlagColour));
        painter.setBrush(ToQColor(kNoFlagColour));
        painter.drawRect(QRect(left, top, 15, 15));
        return;
    }
    // The pole takes columns 1 and 2, rows 1 to 13 from the top left.
    for (int x : {1, 2}) StraightLine(painter, left + x, top + 1, left + x, top + 14, kPoleColour);
    for (const FlagColumn& column : kCloth)
        StraightLine(painter, left + column.x, top + column.top, left + column.x,
                     top + column.bottom, *cloth);
    // The shadow is drawn last so that it lies over the cloth. The segment {13, 10, 13, 4} steps
    // upward, painting rows 10 down to 5.
    for (const FlagLine& line : kClothShadow)
        StraightLine(painter, left + line.x0, top + line.y0, left + line.x1, top + line.y1,
                     kClothShadowColour);
}
