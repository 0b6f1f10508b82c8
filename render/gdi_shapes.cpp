/*
 * Rasterises GDI-style ellipses and lines into 32-bit pictures. EllipseRowsOf turns a box size
 * into one column span per row, and FillEllipse writes those spans straight into the pixel rows,
 * clipped to the picture. PlotLine and InvertLine follow WalkLine without its end pixel and skip
 * pixels outside the picture.
 */
#include "render/gdi_shapes.h"

#include <algorithm>
#include <cmath>

namespace {
bool Inside(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}
}  // namespace

QColor ToQColor(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

EllipseRows EllipseRowsOf(int width, int height) {
    EllipseRows shape{width, height, {}};
    // Pixel centres inside the ellipse that touches the box's first and last columns and rows.
    const double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0;
    // For example, a 15 x 6 box gives centre (7, 2.5) and radii 7.5 and 3; row 0 then spans
    // columns 3..11 and row 2 spans 0..14.
    const double rx = width / 2.0, ry = height / 2.0;
    // A zero or negative size leaves no rows, so FillEllipse draws nothing.
    if (rx <= 0 || ry <= 0) return shape;
    shape.columns.reserve(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const double dy = (y - cy) / ry;
        const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        shape.columns.emplace_back(std::max(static_cast<int>(std::ceil(cx - half)), 0),
                                   std::min(static_cast<int>(std::floor(cx + half)), width - 1));
    }
    return shape;
}

void FillEllipse(QImage& image, int left, int top, int right, int bottom, QRgb colour) {
    FillEllipse(image, left, top, EllipseRowsOf(right - left, bottom - top), colour);
}

void FillEllipse(QImage& image, int left, int top, const EllipseRows& shape, QRgb colour) {
    // The picture is reached once: asking it for each row would check each time whether
    // it is shared, which costs more than the row of a small ellipse.
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    const int rows = static_cast<int>(shape.columns.size());
    for (int y = std::max(top, 0); y < std::min(top + rows, image.height()); ++y) {
        const auto [first, last] = shape.columns[static_cast<std::size_t>(y - top)];
        const int from = std::max(left + first, 0);
        const int to = std::min(left + last, image.width() - 1);
        // Rows are written as QRgb, so the picture must hold 32-bit pixels; a span clipped to from
        // > to writes nothing.
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = from; x <= to; ++x) line[x] = colour;
    }
}

void PlotLine(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
    WalkLine(x0, y0, x1, y1, false, [&](int x, int y) {
        if (Inside(image, x, y)) image.setPixel(x, y, colour);
    });
}

void InvertLine(QImage& image, int x0, int y0, int x1, int y1) {
    WalkLine(x0, y0, x1, y1, false, [&](int x, int y) {
        // Inverting flips the alpha byte too, so it is set back to opaque; for opaque pixels a
        // second pass restores the colour exactly.
        if (Inside(image, x, y)) image.setPixel(x, y, ~image.pixel(x, y) | 0xFF000000u);
    });
}
