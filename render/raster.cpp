#include "render/raster.h"

#include <algorithm>
#include <cstring>

void BlitRect(const QImage& source, int sourceX, int sourceY, QImage& target, int targetX,
              int targetY, int width, int height) {
    // Clip once: shrink the rectangle until it lies inside both pictures.
    const int skipLeft = std::max({0, -sourceX, -targetX});
    const int skipTop = std::max({0, -sourceY, -targetY});
    const int right = std::min({width, source.width() - sourceX, target.width() - targetX});
    const int bottom = std::min({height, source.height() - sourceY, target.height() - targetY});
    const int columns = right - skipLeft;
    if (columns <= 0 || bottom <= skipTop) return;

    // The pictures are reached once and then walked row by row: asking a picture for each
    // row's address would check every time whether it is shared.
    const qsizetype inStride = source.bytesPerLine(), outStride = target.bytesPerLine();
    const uchar* inBits = source.constBits();
    uchar* outBits = target.bits();
    for (int row = skipTop; row < bottom; ++row) {
        const auto* in =
            reinterpret_cast<const QRgb*>(inBits + (sourceY + row) * inStride) + sourceX + skipLeft;
        auto* out =
            reinterpret_cast<QRgb*>(outBits + (targetY + row) * outStride) + targetX + skipLeft;
        std::memcpy(out, in, static_cast<size_t>(columns) * sizeof(QRgb));
    }
}

namespace {
// The width of the ball, the sprite stamped most: a row of known width is a few vector
// operations, without the checks a row of any width needs.
constexpr int kBallWidth = 16;

// The rows never overlap one another; saying so lets the compiler work on several pixels at
// once without checking first.
inline void StampRow(const QRgb* __restrict keep, const QRgb* __restrict sprite,
                     QRgb* __restrict out, int from, int to) {
    for (int i = from; i < to; ++i) out[i] = (out[i] & keep[i]) | sprite[i] | 0xFF000000u;
}
}  // namespace

QImage PictureView(QImage& picture, const QRect& area) {
    const qsizetype stride = picture.bytesPerLine();
    uchar* first = picture.bits() + area.y() * stride + area.x() * (picture.depth() / 8);
    return QImage(first, area.width(), area.height(), stride, picture.format());
}

void StampMasked(const QImage& mask, const QImage& sheet, int spriteX, int spriteY, QImage& target,
                 int targetX, int targetY) {
    const int skipLeft = std::max(0, -targetX), skipTop = std::max(0, -targetY);
    const int right = std::min({mask.width(), sheet.width() - spriteX, target.width() - targetX});
    const int bottom =
        std::min({mask.height(), sheet.height() - spriteY, target.height() - targetY});
    if (right <= skipLeft || bottom <= skipTop) return;
    const qsizetype maskStride = mask.bytesPerLine(), sheetStride = sheet.bytesPerLine();
    const qsizetype outStride = target.bytesPerLine();
    const uchar* maskBits = mask.constBits();
    const uchar* sheetBits = sheet.constBits();
    uchar* outBits = target.bits();
    for (int row = skipTop; row < bottom; ++row) {
        const auto* keep = reinterpret_cast<const QRgb*>(maskBits + row * maskStride);
        const auto* sprite =
            reinterpret_cast<const QRgb*>(sheetBits + (spriteY + row) * sheetStride) + spriteX;
        auto* out = reinterpret_cast<QRgb*>(outBits + (targetY + row) * outStride) + targetX;
        if (skipLeft == 0 && right == kBallWidth)
            StampRow(keep, sprite, out, 0, kBallWidth);
        else
            StampRow(keep, sprite, out, skipLeft, right);
    }
}
