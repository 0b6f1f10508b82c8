#include "render/game_screen.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "course/catalogue.h"
#include "render/attract_painter.h"
#include "render/sprites.h"

namespace {
// The main window's screen, on which a test draws scenes as play would.
class GameScreenTest : public ::testing::Test {
protected:
    // Hole `hole` as a new game first shows it (spin 0, tilt -60) with the ball on the tee;
    // a number without a hole shows the empty course's grass, ball and cup.
    void ShowHoleOnTee(int hole) {
        LoadHole(course_, hole, solid_);
        const Hole& shown = course_[IsHoleNumber(hole) ? hole : 0];
        DrawFullScene(screen_.Pictures(), ViewAngles{0.0f, 0.0f, -60.0f}, solid_, scene_,
                      shown.wallColour, static_cast<float>(shown.teeX),
                      static_cast<float>(shown.teeY), static_cast<float>(shown.teeZ), ball_);
        screen_.PresentWhole();
    }
    // Pixels of the window's picture that are not grass, outside `except`.
    int NotGrass(const std::vector<QRect>& except) {
        const QImage& shown = screen_.WindowPicture();
        int others = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                bool excepted = false;
                for (const QRect& box : except) excepted = excepted || box.contains(x, y);
                if (!excepted && shown.pixel(x, y) != grass_.pixel(x % 64, y % 64)) ++others;
            }
        return others;
    }

    const Course course_ = BuildCourse();
    const QImage grass_ = MakeGrassTile();
    GameScreen screen_;
    Solid solid_;
    Scene scene_;
    BallOnScreen ball_;
};

TEST_F(GameScreenTest, ShowsADrawnHole) {
    ShowHoleOnTee(1);
    EXPECT_EQ(screen_.WindowPicture().pixel(550, 208), qRgb(0, 0, 0));    // the cup
    EXPECT_EQ(screen_.WindowPicture().pixel(150, 208), qRgb(8, 136, 8));  // the lane
}

TEST_F(GameScreenTest, ANumberWithoutAHoleShowsOnlyGrassBallAndCup) {
    for (int hole : {0, -1, 37}) {
        SCOPED_TRACE(hole);
        ShowHoleOnTee(hole);
        const QRect sprite(static_cast<int>(ball_.screenX - 7),
                           static_cast<int>(ball_.screenY - 14), 16, 18);
        const QRect cup(static_cast<int>(scene_.cupScreenX - 9),
                        static_cast<int>(scene_.cupScreenY - 4), 18, 8);
        EXPECT_EQ(NotGrass({sprite, cup}), 0);
    }
}

// After a tournament the first attract frames show the start picture: grass and balls, and
// nothing of the last hole, also where no ball passes.
TEST_F(GameScreenTest, AttractAfterAHoleShowsNothingOfTheHole) {
    ShowHoleOnTee(1);
    FrameDrawing keep;
    screen_.ShowFrame(keep);
    AttractPicture picture;
    picture.count = 1;
    picture.shadows[0] = {95, 97, 109, 103};
    picture.ballX[0] = 100.0f;
    picture.ballY[0] = 90.0f;
    EXPECT_EQ(screen_.ShowAttract(picture), QRect(0, 0, 630, 385));  // the whole picture
    screen_.ShowAttract(picture);
    EXPECT_EQ(NotGrass({QRect(80, 70, 40, 40)}), 0);  // round the ball and its shadow
}

// Frame after frame, with balls crowding together, crossing each other's paths and leaving
// the picture, the window shows exactly grass with that frame's shadows and balls painted on
// it, although it repaints only the box each frame names. The window's own picture is played
// by a picture of the window's size that keeps what was painted into it; the play area stands
// below a menu bar in it. The game screen draws straight into a plain 32-bit picture (RGB32
// on X11, premultiplied ARGB32 on Wayland) and through its own picture into any other, here
// one of twice the size.
TEST_F(GameScreenTest, EachAttractFrameShowsItsBallsOnGrassAlone) {
    struct Window {
        QImage::Format format;
        qreal scale;
    };
    for (const Window& window :
         {Window{QImage::Format_RGB32, 1}, Window{QImage::Format_ARGB32_Premultiplied, 1},
          Window{QImage::Format_RGB32, 2}}) {
        SCOPED_TRACE(window.format);
        SCOPED_TRACE(window.scale);
        GameScreen screen;
        constexpr int kMenuBar = 21;
        const int scale = static_cast<int>(window.scale);
        QImage store(scale * GameScreen::kWidth, scale * (GameScreen::kHeight + kMenuBar),
                     window.format);
        store.fill(Qt::magenta);
        const auto show = [&](const QRect& repainted) {
            QPainter painter(&store);
            painter.scale(window.scale, window.scale);
            painter.translate(0, kMenuBar);
            screen.Paint(painter, QRegion(repainted));
        };
        show(QRect(0, 0, GameScreen::kWidth, GameScreen::kHeight));
        for (int frame = 0; frame < 40; ++frame) {
            AttractPicture picture;
            picture.count = kParticleCount;
            for (int n = 0; n < kParticleCount; ++n) {
                // Every third ball runs left to right across the others and off the edge,
                // and every seventh falls off the bottom.
                const float x =
                    n % 3 == 0 ? -20.0f + 17.0f * frame : 40.0f + 6.0f * n - 2.5f * frame;
                const float y =
                    n % 7 == 0 ? 300.0f + 4.0f * frame : 30.0f + 3.5f * (n % 33) + 1.75f * frame;
                picture.ballX[n] = x;
                picture.ballY[n] = y;
                picture.shadows[n] = ShadowBoxAt(x + 0.5f * n - 20.0f, y + 15.0f + (n % 5));
            }
            show(screen.ShowAttract(picture));

            QImage expected(GameScreen::kWidth, GameScreen::kHeight, QImage::Format_RGB32);
            DrawBackground(expected, grass_);
            PaintAttract(expected, screen.Pictures().ball, picture);
            int wrong = 0;
            for (int y = 0; y < expected.height(); ++y)
                for (int x = 0; x < expected.width(); ++x)
                    wrong += store.pixel(scale * x, scale * (y + kMenuBar)) != expected.pixel(x, y);
            EXPECT_EQ(wrong, 0) << "frame " << frame;
            EXPECT_TRUE(screen.WindowPicture() == expected) << "frame " << frame;
        }
        for (int x = 0; x < store.width(); ++x)  // the menu bar is untouched
            ASSERT_EQ(store.pixel(x, scale * kMenuBar - 1), QColor(Qt::magenta).rgb()) << x;
    }
}

// At a fractional device pixel ratio the window repaints what each step names, in course
// pixels: every screen pixel the step changed lies wholly inside it, also where a course
// pixel's edge falls inside a screen pixel.
TEST_F(GameScreenTest, AtAFractionalRatioTheRepaintedBoxHoldsEveryChangedScreenPixel) {
    for (qreal ratio : {1.25, 1.5, 1.75}) {
        GameScreen screen;
        screen.SetDeviceRatio(ratio);
        QImage before = screen.ScreenPicture();
        const auto uncovered = [&](const QRect& repainted) {
            const QImage& after = screen.ScreenPicture();
            const QRectF inside(repainted.x() * ratio, repainted.y() * ratio,
                                repainted.width() * ratio, repainted.height() * ratio);
            int outside = 0;
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x)
                    if (after.pixel(x, y) != before.pixel(x, y) &&
                        !inside.contains(QRectF(x, y, 1, 1)))
                        ++outside;
            before = after;
            return outside;
        };
        FrameDrawing first;
        first.ground = FrameDrawing::Ground::Grass;
        first.saveUnderBall = true;
        first.saveX = 101.0f;
        first.saveY = 101.0f;
        screen.ShowFrame(first);
        before = screen.ScreenPicture();
        float x = 101.0f, y = 101.0f;
        for (int step = 0; step < 12; ++step) {
            FrameDrawing roll;
            roll.moveBall = true;
            roll.ball = {static_cast<int>(x), static_cast<int>(y), x + 1.3f, y + 0.7f, true};
            roll.show = FrameDrawing::Show::BallBoxes;
            x += 1.3f;
            y += 0.7f;
            EXPECT_EQ(uncovered(screen.ShowFrame(roll)), 0) << ratio << " step " << step;
        }
        EXPECT_EQ(uncovered(screen.InvertAimLine({50, 51, 203, 97, 3})), 0) << ratio;
        EXPECT_EQ(uncovered(screen.InvertAimLine({50, 51, 203, 97, 3})), 0) << ratio;
    }
}
}  // namespace
