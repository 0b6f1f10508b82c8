/*
 * Paints the about box's credits picture from the back forward. A night gradient and a staggered
 * field of dimples fill the area above kCreditsStripTop, and a soft glow goes over them. Below
 * that comes a black strip with a gold rule on its top row. The title banner is drawn last, at (8,
 * 8).
 */
#include "tools/generators/pictures/credits_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "tools/generators/pictures/title_art.h"

namespace {
constexpr int kSize = 256;

void PaintBackground(QPainter& painter) {
    QLinearGradient night(0, 0, 0, kCreditsStripTop);
    night.setColorAt(0.0, QColor(28, 40, 58));
    night.setColorAt(1.0, QColor(10, 16, 26));
    painter.fillRect(QRect(0, 0, kSize, kCreditsStripTop), night);
    // A faint field of dimples, like the skin of a ball seen very close.
    painter.setPen(Qt::NoPen);
    // There are 22 rows of 22 dimples, 12 pixels apart across and 10.4 down, with odd rows shifted
    // 6 to the right. The last row's centres at y 218.4 fall inside the strip and are covered by
    // the black fill that follows.
    for (int row = 0; row < 22; ++row) {
        for (int column = 0; column < 22; ++column) {
            const QPointF centre(column * 12 + (row % 2) * 6, row * 10.4);
            QRadialGradient dimple(centre - QPointF(1, 1), 4);
            dimple.setColorAt(0.0, QColor(0, 0, 0, 60));
            dimple.setColorAt(0.8, QColor(255, 255, 255, 10));
            dimple.setColorAt(1.0, QColor(255, 255, 255, 0));
            painter.setBrush(dimple);
            painter.drawEllipse(centre, 4, 4);
        }
    }
    // A soft light behind the banner.
    QRadialGradient glow(QPointF(128, 36), 130);
    glow.setColorAt(0.0, QColor(120, 160, 220, 70));
    glow.setColorAt(1.0, QColor(120, 160, 220, 0));
    painter.fillRect(QRect(0, 0, kSize, kCreditsStripTop), glow);
    painter.fillRect(QRect(0, kCreditsStripTop, kSize, kSize - kCreditsStripTop), Qt::black);
    QLinearGradient rule(0, 0, kSize, 0);
    rule.setColorAt(0.0, QColor(200, 170, 90, 0));
    rule.setColorAt(0.5, QColor(200, 170, 90, 200));
    rule.setColorAt(1.0, QColor(200, 170, 90, 0));
    painter.fillRect(QRect(0, kCreditsStripTop, kSize, 1), rule);
}
}  // namespace

QImage DrawCredits() {
    QImage credits(kSize, kSize, QImage::Format_RGB32);
    QPainter painter(&credits);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBackground(painter);
    // A banner 240 wide leaves 8 pixels on each side of the 256-wide picture.
    painter.drawImage(QPoint(8, 8), DrawTitleBanner(240, 42));
    return credits;
}
