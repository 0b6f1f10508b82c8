#pragma once

#include <QImage>
#include <QRect>
#include <vector>

/// The parts of a picture that may hold something other than grass, kept as cells of 8 x 8
/// pixels. Grass goes back over the marked cells in one pass, row after row, with a short
/// fixed-size copy per cell: for many small overlapping boxes that is far cheaper than
/// copying each box row by row, and a cell that overlaps several boxes is laid once. Where a
/// cell reaches beyond its boxes the picture already holds grass, which it keeps.
class GrassCells {
public:
    /// Cells for a picture of `width` x `height` pixels, none marked.
    GrassCells(int width, int height);

    /// Notes that `box` (clipped to the picture) may hold something other than grass.
    void Mark(const QRect& box);

    /// Lays the 64 x 64 grass tile, as DrawBackground tiles it, over every marked cell of
    /// `picture` (RGB32, of the size given) and forgets the marks.
    void LayGrass(QImage& picture, const QImage& grassTile);

    /// Forgets every mark.
    void Clear();

private:
    static constexpr int kCell = 8;
    int width_, height_;
    int columns_, rows_;
    std::vector<unsigned char> marked_;  ///< row by row, one per cell
    std::vector<int> lefts_;             ///< the marked cells' left edges in one row of cells
};
