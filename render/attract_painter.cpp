#include "render/attract_painter.h"

#include <algorithm>
#include <climits>

#include "render/gdi_shapes.h"

void PaintAttract(QImage& target, const BallImages& images, const AttractPicture& picture,
                  QPoint origin) {
    // Shadows away from the picture's left and top edges share one size.
    EllipseRows shape;
    for (int n = 0; n < picture.count; ++n) {
        const ShadowBox& box = picture.shadows[n];
        const int width = box.right - box.left, height = box.bottom - box.top;
        if (width != shape.width || height != shape.height) shape = EllipseRowsOf(width, height);
        FillEllipse(target, box.left - origin.x(), box.top - origin.y(), shape, qRgb(0, 96, 0));
    }
    for (int n = 0; n < picture.count; ++n)
        StampBall(target, images, picture.ballX[n], picture.ballY[n], origin);
}

namespace {
// Each box a frame of `picture` paints, the shadows' and the balls', as (x, y, width, height).
template <class Visit>
void ForEachAttractBox(const AttractPicture& picture, Visit visit) {
    for (int n = 0; n < picture.count; ++n) {
        const ShadowBox& shadow = picture.shadows[n];
        visit(shadow.left, shadow.top, shadow.right - shadow.left, shadow.bottom - shadow.top);
        const PixelBox ball = SpriteBox(picture.ballX[n], picture.ballY[n]);
        visit(ball.x, ball.y, ball.width, ball.height);
    }
}
}  // namespace

std::vector<QRect> AttractBoxes(const AttractPicture& picture) {
    std::vector<QRect> boxes;
    boxes.reserve(2 * static_cast<std::size_t>(picture.count));
    ForEachAttractBox(picture, [&](int x, int y, int width, int height) {
        boxes.emplace_back(x, y, width, height);
    });
    return boxes;
}

QRect AttractBounds(const AttractPicture& picture) {
    // Plain integers: uniting QRects one by one calls into Qt for every box.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    ForEachAttractBox(picture, [&](int x, int y, int width, int height) {
        if (width <= 0 || height <= 0) return;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + width - 1);
        bottom = std::max(bottom, y + height - 1);
    });
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
