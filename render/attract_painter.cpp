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

void AttractBoxes(const AttractPicture& picture, std::vector<QRect>& boxes) {
    boxes.clear();
    for (int n = 0; n < picture.count; ++n) {
        const ShadowBox& shadow = picture.shadows[n];
        boxes.emplace_back(shadow.left, shadow.top, shadow.right - shadow.left,
                           shadow.bottom - shadow.top);
        const PixelBox ball = SpriteBox(picture.ballX[n], picture.ballY[n]);
        boxes.emplace_back(ball.x, ball.y, ball.width, ball.height);
    }
}

QRect BoundingBox(const std::vector<QRect>& boxes) {
    // Plain integers: uniting QRects one by one calls into Qt for every box.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const QRect& box : boxes) {
        if (box.isEmpty()) continue;
        left = std::min(left, box.left());
        top = std::min(top, box.top());
        right = std::max(right, box.right());
        bottom = std::max(bottom, box.bottom());
    }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
