/*
 * Redraws the play area at a fractional device pixel ratio. grass_, back_ and shown_ are the
 * course pictures enlarged to screen pixels, under_ is the patch beneath the ball, and each step
 * of the course drawing is repeated here. Course boxes map to screen pixels either outward
 * (ScreenBox, for copies that must reach every screen pixel a box touches) or by pixel middles
 * (CentresIn, for shapes that must tile without gaps). Shadows, the cup and the ball are drawn
 * anew at screen resolution, the ball by sampling its sprite sheet inside a true circle.
 */
#include "render/hi_res_screen.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "render/hole_painter.h"
#include "render/raster.h"

namespace {
const QRgb kShadowColour = qRgb(0, 96, 0);
/// The ball's outline: a circle 15 course pixels across in the top left of its 16 x 16 cell.
constexpr double kBallRadius = 7.5;

int ScreenPixels(int coursePixels, qreal ratio) {
    // Rounds up so that a partly covered last screen pixel counts: 630 course pixels at 1.25 give
    // 788.
    return static_cast<int>(std::ceil(coursePixels * ratio));
}

/// `image` enlarged to `width` x `height`: each screen pixel takes the colour of the course
/// pixel it lies in (`tile` repeats the image, for the grass).
QImage Enlarged(const QImage& image, int width, int height, qreal ratio, bool tile) {
    QImage enlarged(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Each screen pixel samples the course pixel holding its middle: at ratio 1.5, screen row
        // 2 has its middle at 2.5, which is course row 1. The clamp catches the extra row that
        // rounding up may add.
        int from = static_cast<int>((y + 0.5) / ratio);
        from = tile ? from % image.height() : std::min(from, image.height() - 1);
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(from));
        auto* out = reinterpret_cast<QRgb*>(enlarged.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int column = static_cast<int>((x + 0.5) / ratio);
            column = tile ? column % image.width() : std::min(column, image.width() - 1);
            out[x] = in[column];
        }
    }
    return enlarged;
}
}  // namespace

// under_ gets two spare pixels each way because outward rounding can make a box wider than its
// size alone: a 16-pixel width at x = 1 and ratio 1.5 spans 25 screen columns, against
// ScreenPixels' 24.
HiResScreen::HiResScreen(qreal ratio, const QImage& backBuffer, const QImage& shown,
                         const QImage& grassTile, const BallImages& ball)
    : ratio_(ratio),
      grass_(Enlarged(grassTile, ScreenPixels(backBuffer.width(), ratio),
                      ScreenPixels(backBuffer.height(), ratio), ratio, true)),
      back_(Enlarged(backBuffer, grass_.width(), grass_.height(), ratio, false)),
      shown_(Enlarged(shown, ScreenPixels(shown.width(), ratio),
                      ScreenPixels(shown.height(), ratio), ratio, false)),
      under_(ScreenPixels(kSpriteWidth, ratio) + 2, ScreenPixels(kSpriteHeight, ratio) + 2,
             QImage::Format_RGB32),
      ball_(ball) {
    // With this ratio a painter on shown_ works in course pixels, and drawing it at course size
    // shows it at full resolution.
    shown_.setDevicePixelRatio(ratio);
    under_.fill(Qt::black);
}

QRect HiResScreen::CentresIn(const QRect& box) const {
    const auto first = [this](int course) {
        // This finds the first screen pixel whose middle lies at or past the course edge. At ratio
        // 1.5, a box from x = 2 that is 4 wide covers screen columns 3..8, and boxes side by side
        // share no pixels.
        return static_cast<int>(std::ceil(course * ratio_ - 0.5));
    };
    return QRect(QPoint(first(box.x()), first(box.y())),
                 QPoint(first(box.x() + box.width()) - 1, first(box.y() + box.height()) - 1));
}

QRect HiResScreen::ScreenBox(const QRect& box) const {
    // Rounds outward, so every screen pixel the course box touches is included: x = 1 with width
    // 16 at ratio 1.5 gives columns 1..25.
    const int left = static_cast<int>(std::floor(box.x() * ratio_));
    const int top = static_cast<int>(std::floor(box.y() * ratio_));
    const int right = static_cast<int>(std::ceil((box.x() + box.width()) * ratio_));
    const int bottom = static_cast<int>(std::ceil((box.y() + box.height()) * ratio_));
    return QRect(left, top, right - left, bottom - top);
}

void HiResScreen::DrawBackground() {
    BlitRect(grass_, 0, 0, back_, 0, 0, back_.width(), back_.height());
}

void HiResScreen::LayGrass(Picture picture, const QRect& area) {
    const QRect box = ScreenBox(area);
    BlitRect(grass_, box.x(), box.y(), Target(picture), box.x(), box.y(), box.width(),
             box.height());
}

void HiResScreen::PaintHole(const Solid& solid, const Scene& scene, Colour wallColour) {
    // Grass goes down first, then the faces, then the cup's black 18 x 8 hole over them.
    DrawBackground();
    DrawFaces(back_, solid, scene, wallColour, ratio_);
    FillEllipse(back_, static_cast<int>(scene.cupScreenX - 9),
                static_cast<int>(scene.cupScreenY - 4), static_cast<int>(scene.cupScreenX + 9),
                static_cast<int>(scene.cupScreenY + 4), qRgb(0, 0, 0));
}

void HiResScreen::SaveUnderBall(float x, float y) {
    const PixelBox sprite = SpriteBox(x, y);
    const QRect box = ScreenBox(QRect(sprite.x, sprite.y, sprite.width, sprite.height));
    BlitRect(back_, box.x(), box.y(), under_, 0, 0, box.width(), box.height());
}

void HiResScreen::DrawBall(const BallMove& move) {
    const PixelBox old = SpriteBox(static_cast<float>(move.fromX), static_cast<float>(move.fromY));
    const QRect box = ScreenBox(QRect(old.x, old.y, old.width, old.height));
    // Repairs the old box before saving the new one, as the course-pixel DrawBall does, so an
    // overlap does not save the old ball into the patch.
    BlitRect(under_, 0, 0, back_, box.x(), box.y(), box.width(), box.height());
    SaveUnderBall(move.toX, move.toY);
    if (move.shadow) {
        const ShadowBox shadow = ShadowBoxAt(move.toX, move.toY);
        FillEllipse(back_, shadow.left, shadow.top, shadow.right, shadow.bottom, kShadowColour);
    }
    StampBall(back_, move.toX, move.toY);
}

void HiResScreen::DrawCupFrontRim(float cupX, float cupY) {
    // Two pieces four course pixels long and one high, as the course-pixel rim.
    const int rimY = static_cast<int>(cupY + 1);
    QPainter painter(&back_);
    // CentresIn gives each piece exactly the screen pixels whose middles fall in its course
    // pixels.
    for (int left : {static_cast<int>(cupX - 8), static_cast<int>(cupX + 4)})
        painter.fillRect(CentresIn(QRect(left, rimY, 4, 1)), Qt::black);
}

void HiResScreen::PaintAttract(Picture picture, const AttractPicture& attract) {
    QImage& image = Target(picture);
    // Every shadow is drawn before any ball, so no shadow covers a neighbouring ball.
    for (int n = 0; n < attract.count; ++n) {
        const ShadowBox& box = attract.shadows[n];
        FillEllipse(image, box.left, box.top, box.right, box.bottom, kShadowColour);
    }
    for (int n = 0; n < attract.count; ++n) StampBall(image, attract.ballX[n], attract.ballY[n]);
}

void HiResScreen::Present(const QRect& box) {
    const QRect screen = ScreenBox(box);
    BlitRect(back_, screen.x(), screen.y(), shown_, screen.x(), screen.y(), screen.width(),
             screen.height());
}

void HiResScreen::InvertAimLine(const AimLine& line) {
    // The same stroke of the same pen covers the same screen pixels each time, each once. The
    // picture's device pixel ratio scales the painter to course pixels.
    QPainter painter(&shown_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The NotDestination raster op with antialiasing off inverts each covered pixel fully, and the
    // half-pixel shift puts the line on pixel middles. A pen of width 1 or less is drawn 1 wide
    // with flat caps; a wider one gets square caps that reach half its width past each end.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.translate(0.5, 0.5);
    const bool thin = line.width <= 1;
    painter.setPen(QPen(Qt::white, thin ? 1.0 : line.width, Qt::SolidLine,
                        thin ? Qt::FlatCap : Qt::SquareCap));
    painter.drawLine(QPointF(line.x0, line.y0), QPointF(line.x1, line.y1));
}

// Draws the same ellipse as the course box, scaled: a 15 x 6 shadow box at ratio 1.5 has radii
// 11.25 and 4.5.
void HiResScreen::FillEllipse(QImage& image, int left, int top, int right, int bottom,
                              QRgb colour) const {
    // Screen pixels whose middle lies inside the ellipse that fills the course-pixel box.
    const double cx = (left + right) / 2.0 * ratio_, cy = (top + bottom) / 2.0 * ratio_;
    const double rx = (right - left) / 2.0 * ratio_, ry = (bottom - top) / 2.0 * ratio_;
    if (rx <= 0 || ry <= 0) return;
    const int firstRow = std::max(0, static_cast<int>(std::floor(cy - ry)));
    const int lastRow = std::min(image.height() - 1, static_cast<int>(std::ceil(cy + ry)));
    for (int y = firstRow; y <= lastRow; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy > 1.0) continue;
        const double half = rx * std::sqrt(1.0 - dy * dy);
        // A column is included when its middle, x + 0.5, lies within cx plus or minus half.
        const int from = std::max(0, static_cast<int>(std::ceil(cx - half - 0.5)));
        const int to = std::min(image.width() - 1, static_cast<int>(std::floor(cx + half - 0.5)));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = from; x <= to; ++x) out[x] = colour;
    }
}

void HiResScreen::StampBall(QImage& image, float x, float y) const {
    const PixelBox box = SpriteBox(x, y);
    const int sheetX = 16 * BallFrameIndex(x), sheetY = 16 * BallFrameIndex(y);
    // The ball's circle sits 7.5 course pixels into the sprite box on each axis, scaled to screen
    // pixels.
    const double cx = (box.x + kBallRadius) * ratio_, cy = (box.y + kBallRadius) * ratio_;
    const double radius = kBallRadius * ratio_;
    const int firstRow = std::max(0, static_cast<int>(std::floor(cy - radius)));
    const int lastRow = std::min(image.height() - 1, static_cast<int>(std::ceil(cy + radius)));
    const int firstColumn = std::max(0, static_cast<int>(std::floor(cx - radius)));
    const int lastColumn = std::min(image.width() - 1, static_cast<int>(std::ceil(cx + radius)));
    for (int row = firstRow; row <= lastRow; ++row) {
        const double dy = row + 0.5 - cy;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const double dx = column + 0.5 - cx;
            if (dx * dx + dy * dy > radius * radius) continue;
            // The sprite's pixel under this screen pixel; at the outline it may lie just
            // outside the sprite's own circle, so the next one inwards gives the shade.
            int cellX = std::clamp(static_cast<int>((column + 0.5) / ratio_) - box.x, 0, 15);
            int cellY = std::clamp(static_cast<int>((row + 0.5) / ratio_) - box.y, 0, 15);
            // Black in the mask marks the ball's own pixels; the walk steps each coordinate one
            // towards 7 until it lands on one.
            while (ball_.mask.pixel(cellX, cellY) != qRgb(0, 0, 0)) {
                cellX += cellX < 7 ? 1 : (cellX > 7 ? -1 : 0);
                cellY += cellY < 7 ? 1 : (cellY > 7 ? -1 : 0);
            }
            out[column] = ball_.sheet.pixel(sheetX + cellX, sheetY + cellY);
        }
    }
}
