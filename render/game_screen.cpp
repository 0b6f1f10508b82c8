#include "render/game_screen.h"

#include <cmath>

#include "render/aim_line.h"
#include "render/attract_painter.h"
#include "render/hole_painter.h"
#include "render/raster.h"
#include "render/sprites.h"

namespace {
const QRect kPlayArea(0, 0, GameScreen::kWidth, GameScreen::kHeight);
}  // namespace

GameScreen::GameScreen()
    : pictures_(MakeScenePictures()), shown_(kWidth, kHeight, QImage::Format_RGB32) {
    PresentWhole();
}

void GameScreen::SetDeviceRatio(qreal ratio) {
    if (ratio == std::floor(ratio)) {
        hiRes_.reset();
    } else if (!hiRes_ || hiRes_->Ratio() != ratio) {
        hiRes_.emplace(ratio, pictures_.backBuffer, shown_, pictures_.grassTile, pictures_.ball);
    }
}

QRect GameScreen::PresentWhole() {
    return Present(kPlayArea);
}

QRect GameScreen::Present(const QRect& box) {
    BlitRect(pictures_.backBuffer, box.x(), box.y(), shown_, box.x(), box.y(), box.width(),
             box.height());
    if (hiRes_) hiRes_->Present(box);
    return Repainted(box);
}

// At a fractional ratio the edge of a course pixel may fall inside a screen pixel, which the
// window repaints only with the course pixel beside it.
QRect GameScreen::Repainted(const QRect& box) const {
    return (hiRes_ ? box.adjusted(-1, -1, 1, 1) : box) & kPlayArea;
}

QRect GameScreen::ShowFrame(const FrameDrawing& drawing) {
    attractOnGrass_ = false;
    switch (drawing.ground) {
        case FrameDrawing::Ground::Keep:
            break;
        case FrameDrawing::Ground::Grass:
            DrawBackground(pictures_.backBuffer, pictures_.grassTile);
            if (hiRes_) hiRes_->DrawBackground();
            break;
        case FrameDrawing::Ground::Hole:
            PaintHoleScene(pictures_, *drawing.solid, *drawing.scene, drawing.wallColour);
            if (hiRes_) hiRes_->PaintHole(*drawing.solid, *drawing.scene, drawing.wallColour);
            break;
    }
    if (drawing.saveUnderBall) {
        SaveUnderBall(pictures_.backBuffer, drawing.saveX, drawing.saveY, pictures_.ball);
        if (hiRes_) hiRes_->SaveUnderBall(drawing.saveX, drawing.saveY);
    }
    if (drawing.moveBall) {
        DrawBall(pictures_.backBuffer, drawing.ball, pictures_.ball);
        if (hiRes_) hiRes_->DrawBall(drawing.ball);
    }
    if (drawing.cupRim) {
        DrawCupFrontRim(pictures_.backBuffer, drawing.cupX, drawing.cupY);
        if (hiRes_) hiRes_->DrawCupFrontRim(drawing.cupX, drawing.cupY);
    }
    switch (drawing.show) {
        case FrameDrawing::Show::Whole:
            return PresentWhole();
        case FrameDrawing::Show::BallBoxes: {
            const BallMove& ball = drawing.ball;
            QRect changed;
            for (const PixelBox& box :
                 {SpriteBox(static_cast<float>(ball.fromX), static_cast<float>(ball.fromY),
                            drawing.shownRows),
                  SpriteBox(ball.toX, ball.toY, drawing.shownRows)})
                changed |= Present(QRect(box.x, box.y, box.width, box.height));
            return changed;
        }
    }
    return {};
}

QRect GameScreen::InvertAimLine(const AimLine& line) {
    if (hiRes_) hiRes_->InvertAimLine(line);
    return Repainted(InvertPenLine(shown_, line.x0, line.y0, line.x1, line.y1, line.width));
}

// The first frame after anything else lays grass over the back buffer, paints the balls,
// shows the whole picture and lays grass again: whatever stood there before (the last
// hole of a tournament) is gone. From then on the back buffer holds plain grass, and each
// frame works on the window's picture alone: it lays grass over the cells the last frame's
// balls and shadows touched, paints the new ones, and the window repaints the bounding box of
// what changed.
QRect GameScreen::ShowAttract(const AttractPicture& picture) {
    AttractBoxes(picture, drawnAttract_);
    const QRect drawn = BoundingBox(drawnAttract_);
    QRect changed;
    if (attractOnGrass_) {
        attractCells_.LayGrass(shown_, pictures_.grassTile);
        if (hiRes_)
            for (const QRect& box : lastAttract_)
                hiRes_->LayGrass(HiResScreen::Picture::Shown, box);
        PaintAttract(shown_, pictures_.ball, picture);
        if (hiRes_) hiRes_->PaintAttract(HiResScreen::Picture::Shown, picture);
        changed = Repainted(BoundingBox(lastAttract_) | drawn);
    } else {
        DrawBackground(pictures_.backBuffer, pictures_.grassTile);
        PaintAttract(pictures_.backBuffer, pictures_.ball, picture);
        if (hiRes_) {
            hiRes_->DrawBackground();
            hiRes_->PaintAttract(HiResScreen::Picture::Back, picture);
        }
        changed = PresentWhole();
        DrawBackground(pictures_.backBuffer, pictures_.grassTile);
        if (hiRes_) hiRes_->DrawBackground();
        attractCells_.Clear();
        attractOnGrass_ = true;
    }
    for (const QRect& box : drawnAttract_) attractCells_.Mark(box);
    std::swap(lastAttract_, drawnAttract_);
    return changed;
}
