/*
 * Records which 4-pixel cells of a picture need grass again, one bit per cell in 64-bit words per
 * row, along with the band of rows that may hold marks. Mark sets the bits of a clipped box and
 * widens the band. LayGrass copies tile pixels over each set bit in the band, clearing bits as it
 * goes, then empties the band. Clear drops the marks without drawing.
 */
#include "render/grass_cells.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {
constexpr int kTile = 64;
}  // namespace

// A word covers 256 pixels, so a width of 630 takes 3 words per row; the band starts empty (first
// row past the last), so LayGrass does nothing until a Mark.
GrassCells::GrassCells(int width, int height)
    : width_(width),
      height_(height),
      wordsPerRow_((width + kCellWidth * kCellsPerWord - 1) / (kCellWidth * kCellsPerWord)),
      marked_(static_cast<std::size_t>(wordsPerRow_) * height, 0),
      firstRow_(height),
      lastRow_(-1) {}

void GrassCells::Mark(const QRect& box) {
    const int left = std::max(box.left(), 0), right = std::min(box.right(), width_ - 1);
    const int top = std::max(box.top(), 0), bottom = std::min(box.bottom(), height_ - 1);
    if (left > right || top > bottom) return;
    firstRow_ = std::min(firstRow_, top);
    lastRow_ = std::max(lastRow_, bottom);
    const int first = left / kCellWidth, last = right / kCellWidth;
    for (int word = first / kCellsPerWord; word <= last / kCellsPerWord; ++word) {
        // The cells first..last that fall in this word.
        const int from = std::max(first - word * kCellsPerWord, 0);
        const int to = std::min(last - word * kCellsPerWord, kCellsPerWord - 1);
        // For cells 2..6 (a box from x = 10 to 25 in word 0), the shift by 59 keeps five low bits,
        // which then move up to bits 2..6.
        const Word cells = (~Word{0} >> (kCellsPerWord - 1 - (to - from))) << from;
        for (int row = top; row <= bottom; ++row)
            marked_[static_cast<std::size_t>(row) * wordsPerRow_ + word] |= cells;
    }
}

void GrassCells::LayGrass(QImage& picture, const QImage& grassTile) {
    const qsizetype stride = picture.bytesPerLine(), tileStride = grassTile.bytesPerLine();
    uchar* bits = picture.bits();
    const uchar* tileBits = grassTile.constBits();
    for (int row = firstRow_; row <= lastRow_; ++row) {
        auto* out = reinterpret_cast<QRgb*>(bits + row * stride);
        // Since x is a multiple of 4 and 64 is too, a cell's 4 tile pixels starting at x % 64
        // never run past the end of the tile row.
        const auto* grass = reinterpret_cast<const QRgb*>(tileBits + (row % kTile) * tileStride);
        Word* words = &marked_[static_cast<std::size_t>(row) * wordsPerRow_];
        for (int word = 0; word < wordsPerRow_; ++word) {
            for (Word cells = words[word]; cells != 0; cells &= cells - 1) {
                const int x = (word * kCellsPerWord + std::countr_zero(cells)) * kCellWidth;
                // Only the picture's last cell may be narrower.
                const int count = std::min(kCellWidth, width_ - x);
                // With width 630 the last cell starts at 628 and copies only 2 pixels.
                if (count == kCellWidth)
                    std::memcpy(out + x, grass + x % kTile, kCellWidth * sizeof(QRgb));
                else
                    std::memcpy(out + x, grass + x % kTile, count * sizeof(QRgb));
            }
            words[word] = 0;
        }
    }
    firstRow_ = height_;
    lastRow_ = -1;
}

void GrassCells::Clear() {
    std::fill(marked_.begin(), marked_.end(), 0);
    firstRow_ = height_;
    lastRow_ = -1;
}
