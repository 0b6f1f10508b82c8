#pragma once

#include <QImage>
#include <QRect>

#include "course/solid.h"
#include "render/ball_painter.h"
#include "view/attract_projection.h"
#include "view/frame_drawing.h"
#include "view/view_transform.h"

/// The play area drawn a second time at a screen's fractional device pixel ratio (1.25, 1.5,
/// ...), where blocks of whole screen pixels would make one course pixel one screen pixel
/// wide and the next two. It follows every step of the game screen's course-pixel pictures
/// with the same shapes at the screen's own resolution: faces, rims, cup, shadows and the
/// ball's outline stay crisp, and the grass tile and the ball's shading take the colour of
/// the course pixel under each screen pixel. The course-pixel pictures stay the model of
/// what is shown; this one is only what the window puts on the screen.
class HiResScreen {
public:
    /// Which of the two pictures a step works on, as the game screen's back buffer and
    /// window picture.
    enum class Picture { Back, Shown };

    /// Starts from `backBuffer` and `shown` (course pixels) enlarged block by block: what
    /// they show now was drawn before the ratio was known, and is drawn again at the next
    /// whole picture.
    HiResScreen(qreal ratio, const QImage& backBuffer, const QImage& shown, const QImage& grassTile,
                const BallImages& ball);

    qreal Ratio() const { return ratio_; }
    /// The window's picture at the screen's resolution, with that device pixel ratio.
    const QImage& Shown() const { return shown_; }

    /// Grass over the whole back buffer.
    void DrawBackground();
    /// Grass again over `area` (course pixels) of one picture.
    void LayGrass(Picture picture, const QRect& area);
    /// Faces, walls, rims and cup of a prepared scene over the back buffer.
    void PaintHole(const Solid& solid, const Scene& scene, Colour wallColour);
    void SaveUnderBall(float x, float y);
    void DrawBall(const BallMove& move);
    void DrawCupFrontRim(float cupX, float cupY);
    void PaintAttract(Picture picture, const AttractPicture& attract);
    /// Copies `box` (course pixels) of the back buffer to the window's picture.
    void Present(const QRect& box);
    /// Inverts the aim line on the window's picture; the same line again restores it.
    void InvertAimLine(const AimLine& line);

    /// The screen pixels that show `box` of course pixels, and any they share with its
    /// neighbours.
    QRect ScreenBox(const QRect& box) const;
    /// The screen pixels whose middle lies in `box` of course pixels.
    QRect CentresIn(const QRect& box) const;

private:
    QImage& Target(Picture picture) { return picture == Picture::Back ? back_ : shown_; }
    /// A filled ellipse in the course-pixel box (left, top)-(right, bottom).
    void FillEllipse(QImage& image, int left, int top, int right, int bottom, QRgb colour) const;
    /// The ball sprite anchored at (x, y): its shading from the sheet, cut by a round outline.
    void StampBall(QImage& image, float x, float y) const;

    qreal ratio_;
    QImage grass_;  ///< the grass of the whole back buffer, to copy from
    QImage back_;
    QImage shown_;
    QImage under_;  ///< what lies under the ball's sprite box, as last saved
    const BallImages& ball_;
};
