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
/// overlap, in place of what `boxes` held (its room is kept from frame to frame). A plain
/// list, because a region merging some 200 boxes at every frame costs more than it saves.
void AttractBoxes(const AttractPicture& picture, std::vector<QRect>& boxes);

/// The smallest rectangle holding every one of `boxes` that is not empty; empty for none.
QRect BoundingBox(const std::vector<QRect>& boxes);
