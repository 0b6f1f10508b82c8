#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "render/ball_painter.h"
#include "view/attract_projection.h"

/// Paints one frame of the attract animation over `target`, whose top left shows the play
/// area's `origin`: every shadow first, then the balls farthest first. Shapes and sprites
/// off its edges are clipped.
void PaintAttract(QImage& target, const BallImages& images, const AttractPicture& picture,
                  QPoint origin = {});

/// Every pixel a frame of `picture` paints: its shadows' and its balls' boxes, which may
/// overlap. A plain list, because a region merging some 200 boxes at every frame costs more
/// than it saves.
std::vector<QRect> AttractBoxes(const AttractPicture& picture);

/// The smallest rectangle holding every pixel a frame of `picture` paints; empty for none.
QRect AttractBounds(const AttractPicture& picture);
