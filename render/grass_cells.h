#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

/// The parts of a picture that may hold something other than grass, kept row by row as cells
/// of 4 pixels, a bit each. Grass goes back over the marked cells in one pass down the
/// picture, one 16-byte copy per cell: for many small overlapping boxes that is far cheaper
/// than copying each box row by row, a pixel under several boxes is laid once, and the pass
/// touches little more of the picture than the boxes do. Where a cell reaches beyond its
/// boxes the picture already holds grass, which it keeps.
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
    using Word = std::uint64_t;
    static constexpr int kCellWidth = 4;
    static constexpr int kCellsPerWord = 64;

    int width_, height_;
    int wordsPerRow_;
    std::vector<Word> marked_;  ///< row by row, a bit per cell
    /// The rows that may hold marks; none while firstRow_ > lastRow_.
    int firstRow_, lastRow_;
};
