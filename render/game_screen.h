#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <optional>

#include "render/hi_res_screen.h"
#include "render/scene_painter.h"
#include "view/attract_projection.h"
#include "view/frame_drawing.h"

/// The pictures behind the main window's play area: the back buffer in which every frame is
/// built, and the window's picture, which holds what the play area shows pixel for pixel
/// (the back buffer as last presented, with the aim line inverted straight onto it). Each
/// call draws and answers the part of the play area the window must repaint, and `Paint`
/// puts that part on the window. An attract frame is drawn only then, by `Paint` itself.
class GameScreen {
public:
    /// The play area: the part of the 640 x 480 back buffer that the window shows.
    static constexpr int kWidth = 630;
    static constexpr int kHeight = 385;

    /// Grass over the whole back buffer and the window's picture.
    GameScreen();

    const QImage& BackBuffer() const { return pictures_.backBuffer; }
    /// What the play area shows, course pixel for course pixel.
    const QImage& WindowPicture();
    /// What the window puts on a screen of the device pixel ratio last set: the window's
    /// picture itself, enlarged by whole screen pixels, at a whole ratio; at a fractional
    /// one the same frame drawn at the screen's resolution.
    const QImage& ScreenPicture() { return hiRes_ ? hiRes_->Shown() : WindowPicture(); }
    /// The screen's device pixel ratio. A fractional one draws every frame from now on a
    /// second time at that resolution; a whole one stops that.
    void SetDeviceRatio(qreal ratio);
    /// The back buffer, the grass tile and the ball sprites, for drawing a scene directly.
    ScenePictures& Pictures() { return pictures_; }

    /// Copies the whole back buffer to the window's picture.
    QRect PresentWhole();
    /// Draws what one step of play shows into the back buffer and presents what it names.
    QRect ShowFrame(const FrameDrawing& drawing);
    /// Shows one frame of the attract animation over the grass: the window draws it when it
    /// repaints the box answered.
    QRect ShowAttract(const AttractPicture& picture);
    /// Inverts the aim line on the window's picture alone; the same line again restores it.
    QRect InvertAimLine(const AimLine& line);
    /// Draws `region` of the play area with `painter`, the window's painter.
    void Paint(QPainter& painter, const QRegion& region);
    /// The next attract frame shows the whole picture: the window was hidden, or showed
    /// something else, since the last one.
    void RestartAttract() { attractRestarts_ = true; }

private:
    QRect Present(const QRect& box);
    /// Draws `area` of the play area, grass and the attract frame on show, into `target`.
    void DrawAttract(QImage& target, const QRect& area) const;
    /// The play area's part of the picture `painter` fills, when it can take our pixels
    /// unchanged; null otherwise.
    static QImage PlainPlayArea(QPainter& painter);
    /// The part of the play area the window repaints for a change within `box`.
    QRect Repainted(const QRect& box) const;

    ScenePictures pictures_;
    QImage shown_;
    /// The play area shows `attract_` over grass, and the back buffer holds grass alone: the
    /// next frame need only repaint what it and the last one painted.
    bool attractShown_ = false;
    bool attractRestarts_ = false;  ///< the next frame repaints the whole play area all the same
    AttractPicture attract_;        ///< the frame on show
    std::optional<HiResScreen> hiRes_;
};
