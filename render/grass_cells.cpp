#include "render/grass_cells.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kTile = 64;
}  // namespace

GrassCells::GrassCells(int width, int height)
    : width_(width),
      height_(height),
      columns_((width + kCell - 1) / kCell),
      rows_((height + kCell - 1) / kCell),
      marked_(static_cast<std::size_t>(columns_) * rows_, 0),
      lefts_(static_cast<std::size_t>(columns_)) {}

void GrassCells::Mark(const QRect& box) {
    const int left = std::max(box.left(), 0), right = std::min(box.right(), width_ - 1);
    const int top = std::max(box.top(), 0), bottom = std::min(box.bottom(), height_ - 1);
    if (left > right || top > bottom) return;
    for (int row = top / kCell; row <= bottom / kCell; ++row)
        std::fill_n(marked_.begin() + row * columns_ + left / kCell,
                    right / kCell - left / kCell + 1, 1);
}

void GrassCells::LayGrass(QImage& picture, const QImage& grassTile) {
    const qsizetype stride = picture.bytesPerLine(), tileStride = grassTile.bytesPerLine();
    uchar* bits = picture.bits();
    const uchar* tileBits = grassTile.constBits();
    // The picture's last column of cells may be narrower than a cell.
    const int lastWidth = width_ - (columns_ - 1) * kCell;
    for (int row = 0; row < rows_; ++row) {
        const unsigned char* marks = &marked_[static_cast<std::size_t>(row) * columns_];
        int count = 0;
        for (int column = 0; column < columns_; ++column)
            if (marks[column]) lefts_[count++] = column * kCell;
        if (count == 0) continue;
        const bool narrowLast = marks[columns_ - 1] && lastWidth < kCell;
        const int whole = narrowLast ? count - 1 : count;
        for (int y = row * kCell; y < std::min((row + 1) * kCell, height_); ++y) {
            auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
            const auto* grass = reinterpret_cast<const QRgb*>(tileBits + (y % kTile) * tileStride);
            for (int n = 0; n < whole; ++n)
                std::memcpy(out + lefts_[n], grass + lefts_[n] % kTile, kCell * sizeof(QRgb));
            if (narrowLast)
                std::memcpy(out + lefts_[whole], grass + lefts_[whole] % kTile,
                            static_cast<std::size_t>(lastWidth) * sizeof(QRgb));
        }
    }
    Clear();
}

void GrassCells::Clear() {
    std::fill(marked_.begin(), marked_.end(), 0);
}
