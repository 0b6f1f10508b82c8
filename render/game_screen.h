#pragma once

#include <QImage>
#include <QRect>
#include <optional>
#include <vector>

#include "render/grass_cells.h"
#include "render/hi_res_screen.h"
#include "render/scene_painter.h"
#include "view/attract_projection.h"
#include "view/frame_drawing.h"

/// The pictures behind the main window's play area: the back buffer in which every frame is
/// built, and the window's picture, which holds what the play area shows pixel for pixel
/// (the back buffer as last presented, with the aim line inverted straight onto it). Each
/// call draws and answers the part of the play area the window must repaint.
class GameScreen {
public:
    /// The play area: the part of the 640 x 480 back buffer that the window shows.
    static constexpr int kWidth = 630;
    static constexpr int kHeight = 385;

    /// Grass over the whole back buffer and the window's picture.
    GameScreen();

    const QImage& BackBuffer() const { return pictures_.backBuffer; }
    const QImage& WindowPicture() const { return shown_; }
    /// What the window puts on a screen of the device pixel ratio last set: the window's
    /// picture itself, enlarged by whole screen pixels, at a whole ratio; at a fractional
    /// one the same frame drawn at the screen's resolution.
    const QImage& ScreenPicture() const { return hiRes_ ? hiRes_->Shown() : shown_; }
    /// The screen's device pixel ratio. A fractional one draws every frame from now on a
    /// second time at that resolution; a whole one stops that.
    void SetDeviceRatio(qreal ratio);
    /// The back buffer, the grass tile and the ball sprites, for drawing a scene directly.
    ScenePictures& Pictures() { return pictures_; }

    /// Copies the whole back buffer to the window's picture.
    QRect PresentWhole();
    /// Draws what one step of play shows into the back buffer and presents what it names.
    QRect ShowFrame(const FrameDrawing& drawing);
    /// Shows one frame of the attract animation over the grass.
    QRect ShowAttract(const AttractPicture& picture);
    /// Inverts the aim line on the window's picture alone; the same line again restores it.
    QRect InvertAimLine(const AimLine& line);
    /// The next attract frame shows the whole picture: the window was hidden, or showed
    /// something else, since the last one.
    void RestartAttract() { attractOnGrass_ = false; }

private:
    QRect Present(const QRect& box);
    /// The part of the play area the window repaints for a change within `box`.
    QRect Repainted(const QRect& box) const;

    ScenePictures pictures_;
    QImage shown_;
    /// The back buffer holds grass alone between attract frames, and the window's picture
    /// the last one: the next frame need only clear and paint what it and the last one
    /// painted.
    bool attractOnGrass_ = false;
    GrassCells attractCells_{kWidth, kHeight};  ///< where the last frame painted, by cells
    std::vector<QRect> lastAttract_;            ///< the same, as the boxes painted
    std::vector<QRect> drawnAttract_;           ///< the boxes of the frame being drawn
    std::optional<HiResScreen> hiRes_;
};
