/*
 * Paints a prepared scene into a picture. DrawFaces walks the scene's draw order back to front,
 * fills each face's polygon from the scene's screen coordinates, and draws rims along the face's
 * edges that have no neighbour. TopFaceShade gives the top faces their growing shades. DrawCup and
 * DrawCupFrontRim add the cup's ellipse and the two rim pieces drawn over a dropping ball.
 * ScreenPolygon and the rims both read vertex positions through ScreenPoint. With a ratio other
 * than 1, DrawFaces scales the painter so that the same course-pixel coordinates land on screen
 * pixels.
 */
#include "render/hole_painter.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "render/gdi_shapes.h"

namespace {
const QColor kRimColour(128, 48, 0);

// The casts truncate toward zero, so 3.9 becomes 3 and -0.5 becomes 0.
QPoint ScreenPoint(const Scene& scene, int vertex) {
    return {static_cast<int>(scene.screenX[vertex]), static_cast<int>(scene.screenY[vertex])};
}

void DrawRims(QPainter& painter, const Solid& solid, const Scene& scene, int face, qreal rimWidth) {
    painter.setPen(QPen(kRimColour, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const int c = solid.faceCorners[face];
    for (int k = 1; k <= c; ++k) {
        // A neighbour entry of 0 marks an edge that no other face shares; only those edges get a
        // rim. Corners are numbered from 1 to faceCorners.
        if (solid.neighbour[face][k] != 0) continue;
        const int a = solid.faceVertex[face][k];
        const int b = solid.faceVertex[face][NextCorner(k, c)];
        painter.drawLine(ScreenPoint(scene, a), ScreenPoint(scene, b));
    }
}
}  // namespace

QColor TopFaceShade(int n) {
    // For example, n = 1 gives s = 4 and the colour (4, 132, 4), and n = 32 gives s = 128 and
    // (128, 0, 128), because the green wraps.
    const int s = (4 * n) % 256;
    return QColor(s, (s + 128) % 256, s);
}

QPolygon ScreenPolygon(const Solid& solid, const Scene& scene, int face) {
    QPolygon polygon;
    for (int k = 1; k <= solid.faceCorners[face]; ++k)
        polygon << ScreenPoint(scene, solid.faceVertex[face][k]);
    return polygon;
}

void DrawFaces(QImage& backBuffer, const Solid& solid, const Scene& scene, Colour wallColour,
               qreal ratio) {
    QPainter painter(&backBuffer);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // At 1 a hairline gives each face its right and bottom edge, pixel for pixel. Scaled, a
    // corner lies in the middle of its course pixel, the outline is one course pixel wide
    // round it, and the rims are a whole number of screen pixels wide, the same everywhere.
    qreal outlineWidth = 0, rimWidth = 5;
    if (ratio != 1.0) {
        painter.scale(ratio, ratio);
        painter.translate(0.5, 0.5);
        outlineWidth = 1;
        // For example, ratio 1.5 gives round(7.5) = 8, so 8 / 1.5 course pixels, which is exactly
        // 8 screen pixels.
        rimWidth = std::round(5 * ratio) / ratio;
    }

    int topFacesDrawn = 0;
    QColor colour(0, 128, 0);
    for (int i = 1; i <= scene.drawCount; ++i) {
        const int g = scene.drawOrder[i];
        // Each top face raises the count, so the shade follows the order in which top faces are
        // painted. Indices from kBaseOffset up to 200 keep the colour of the face before them,
        // starting from (0, 128, 0).
        if (g < kBaseOffset) {
            colour = TopFaceShade(++topFacesDrawn);
        } else if (g > 200) {
            colour = ToQColor(wallColour);
        }
        painter.setPen(QPen(colour, outlineWidth));
        painter.setBrush(colour);
        painter.drawPolygon(ScreenPolygon(solid, scene, g));
        // Rims are looked up on the face number reduced modulo kBaseOffset.
        DrawRims(painter, solid, scene, g % kBaseOffset, rimWidth);
    }
}

void DrawCupFrontRim(QImage& backBuffer, float cupX, float cupY) {
    const int rimY = static_cast<int>(cupY + 1);
    const QRgb black = qRgb(0, 0, 0);
    // The two pieces run from cupX - 8 to cupX - 4 and from cupX + 4 to cupX + 8, leaving the
    // middle of the rim row open.
    PlotLine(backBuffer, static_cast<int>(cupX - 8), rimY, static_cast<int>(cupX - 4), rimY, black);
    PlotLine(backBuffer, static_cast<int>(cupX + 4), rimY, static_cast<int>(cupX + 8), rimY, black);
}

void DrawCup(QImage& backBuffer, const Scene& scene) {
    // The box reaches 9 pixels left and right of the cup's screen position and 4 pixels above and
    // below it.
    FillEllipse(backBuffer, static_cast<int>(scene.cupScreenX - 9),
                static_cast<int>(scene.cupScreenY - 4), static_cast<int>(scene.cupScreenX + 9),
                static_cast<int>(scene.cupScreenY + 4), qRgb(0, 0, 0));
}
