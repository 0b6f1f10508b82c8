/*
 * Loads the main view's grass tile, ball sheet and ball mask from the game's pictures, and lays
 * grass on the back buffer. DrawBackground copies whole tiles onto a fixed 64-pixel grid. LayGrass
 * repaints a single rectangle with the same alignment: it views that rectangle as a picture of its
 * own and fills it with LayGrassAt, whose origin says where in the tiling the view begins.
 */
#include "render/sprites.h"

#include <algorithm>
#include <cstring>

#include "render/game_pictures.h"
#include "render/raster.h"

QImage MakeGrassTile() {
    return GamePictureRgb32("gras");
}

QImage MakeBallSheet() {
    return GamePictureRgb32("balls");
}

QImage MakeBallMask() {
    return GamePictureRgb32("ballmask");
}

void LayGrass(QImage& backBuffer, const QImage& grassTile, const QRect& area) {
    // PictureView needs an area inside the picture, so the area is cut to the back buffer first,
    // and nothing is done when nothing is left.
    const QRect clipped = area & backBuffer.rect();
    if (clipped.isEmpty()) return;
    QImage part = PictureView(backBuffer, clipped);
    LayGrassAt(part, grassTile, clipped.topLeft());
}

void LayGrassAt(QImage& target, const QImage& grassTile, QPoint origin) {
    // The pictures are reached once: asking for each row would check each time whether they
    // are shared.
    const int tile = grassTile.width();
    const qsizetype stride = target.bytesPerLine(), tileStride = grassTile.bytesPerLine();
    uchar* bits = target.bits();
    const uchar* tileBits = grassTile.constBits();
    for (int row = 0; row < target.height(); ++row) {
        auto* out = reinterpret_cast<QRgb*>(bits + row * stride);
        // The tile row is (origin.y + row) modulo the tile's height, so the rows keep the
        // alignment of the whole back buffer.
        const auto* grass = reinterpret_cast<const QRgb*>(
            tileBits + (origin.y() + row) % grassTile.height() * tileStride);
        // Piece by piece along the tiles, each piece copied from its place in the tile row.
        for (int x = 0; x < target.width();) {
            // For example, with a 64-wide tile and origin.x = 100, the first piece starts at
            // column 36 of the tile row and copies 28 pixels up to the tile's edge; the next piece
            // starts again at 0.
            const int from = (origin.x() + x) % tile;
            const int count = std::min(tile - from, target.width() - x);
            std::memcpy(out + x, grass + from, count * sizeof(QRgb));
            x += count;
        }
    }
}

void DrawBackground(QImage& backBuffer, const QImage& grassTile) {
    // The grid step is 64 whatever the tile's size, and BlitRect skips whatever falls outside
    // either picture.
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 10; ++column)
            BlitRect(grassTile, 0, 0, backBuffer, 64 * column, 64 * row, 64, 64);
}
