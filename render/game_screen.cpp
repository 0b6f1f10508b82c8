#include "render/game_screen.h"

#include <QPaintEngine>
#include <QPainter>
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
        hiRes_.emplace(ratio, pictures_.backBuffer, WindowPicture(), pictures_.grassTile,
                       pictures_.ball);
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
    attractShown_ = false;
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

// The first frame after anything else lays grass over the back buffer and repaints the whole
// play area: whatever stood there before (the last hole of a tournament) is gone. From then on
// the back buffer holds plain grass, and a frame is only remembered: the window draws it when
// it repaints, grass and balls together over just the box it repaints, which holds what this
// frame and the last one painted. At a fractional ratio the frame is drawn at once at the
// screen's resolution, its grass laid again over the last frame's boxes.
QRect GameScreen::ShowAttract(const AttractPicture& picture) {
    QRect changed;
    if (attractShown_ && !attractRestarts_) {
        if (hiRes_)
            for (const QRect& box : AttractBoxes(attract_))
                hiRes_->LayGrass(HiResScreen::Picture::Shown, box);
        changed = Repainted(AttractBounds(attract_) | AttractBounds(picture));
    } else {
        DrawBackground(pictures_.backBuffer, pictures_.grassTile);
        if (hiRes_) {
            hiRes_->DrawBackground();
            hiRes_->Present(kPlayArea);
        }
        changed = Repainted(kPlayArea);
        attractShown_ = true;
        attractRestarts_ = false;
    }
    if (hiRes_) hiRes_->PaintAttract(HiResScreen::Picture::Shown, picture);
    attract_ = picture;
    return changed;
}

const QImage& GameScreen::WindowPicture() {
    if (attractShown_) DrawAttract(shown_, kPlayArea);
    return shown_;
}

void GameScreen::DrawAttract(QImage& target, const QRect& area) const {
    if (area.isEmpty()) return;
    QImage part = PictureView(target, area);
    LayGrassAt(part, pictures_.grassTile, area.topLeft());
    PaintAttract(part, pictures_.ball, attract_, area.topLeft());
}

void GameScreen::Paint(QPainter& painter, const QRegion& region) {
    if (attractShown_ && !hiRes_) {
        // Straight into the window's own picture when the painter fills a plain one: the
        // frame then costs no copy through a picture of ours.
        QImage playArea = PlainPlayArea(painter);
        QImage& target = playArea.isNull() ? shown_ : playArea;
        for (const QRect& rect : region) DrawAttract(target, rect & kPlayArea);
        if (!playArea.isNull()) return;
    }
    painter.drawImage(0, 0, hiRes_ ? hiRes_->Shown() : shown_);
}

// The painter of a window draws into the window's picture, moved to where the window's play
// area stands in it. That picture is plain when it holds 32-bit pixels that opaque RGB32 pixels
// may be written to unchanged (RGB32 on X11, premultiplied ARGB32 on Wayland), one to each
// course pixel.
QImage GameScreen::PlainPlayArea(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return {};
    auto& picture = *static_cast<QImage*>(device);
    const QTransform place = painter.deviceTransform();
    const QPoint at(static_cast<int>(place.dx()), static_cast<int>(place.dy()));
    const bool plain = (picture.format() == QImage::Format_RGB32 ||
                        picture.format() == QImage::Format_ARGB32_Premultiplied) &&
                       place.type() <= QTransform::TxTranslate && place.dx() == at.x() &&
                       place.dy() == at.y() && picture.devicePixelRatio() == 1 &&
                       picture.rect().contains(kPlayArea.translated(at));
    return plain ? PictureView(picture, kPlayArea.translated(at)) : QImage();
}
