// The main window on a scaled screen (QT_SCALE_FACTOR, set per run by the test list): the
// layout stays the same in window units; at a whole ratio every course pixel becomes a block
// of whole screen pixels, at a fractional one the frame is drawn at the screen's resolution;
// and a screen pixel under the mouse maps back to the course pixel it shows.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "app/main_window.h"
#include "app/status_bar.h"
#include "play/tournament.h"
#include "render/sprites.h"
#include "tests/app/test_platform.h"

namespace {
/// The first screen pixel that shows course pixel `course` at `ratio`.
int FirstScreenPixel(int course, qreal ratio) {
    return static_cast<int>(std::ceil(course * ratio));
}

class ScaledForm : public ::testing::Test {
protected:
    void SetUp() override {
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
        ratio_ = form_.ClientArea()->devicePixelRatioF();
        ASSERT_GT(ratio_, 1.0) << "run with QT_SCALE_FACTOR above 1";
    }
    /// Presses `button` where the screen pixel `screenX, screenY` lies in window units.
    void PressScreenPixel(Qt::MouseButton button, int screenX, int screenY) {
        const QPointF at(screenX / ratio_, screenY / ratio_);
        QMouseEvent press(QEvent::MouseButtonPress, at, form_.ClientArea()->mapToGlobal(at), button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(form_.ClientArea(), &press);
    }
    void StartOneHoleTournament() {
        platform_.random.Seed(7);
        Tournament& t = form_.GameState().tournament;
        t.players[1].name = "Player1";
        t.players[1].status = PlayerStatus::Playing;
        t.holeCountMode = HoleCountMode::Selected;
        t.holeSelected[1] = 1;
        form_.StartClick();
        ASSERT_EQ(form_.GameState().playState, PlayState::Aiming);
    }

    TestPlatform platform_{1000};
    TForm1 form_{platform_.Seams()};
    bool WholeRatio() const { return ratio_ == std::floor(ratio_); }
    qreal ratio_ = 1.0;
};

TEST_F(ScaledForm, KeepsItsLayoutInWindowUnits) {
    EXPECT_EQ(form_.ClientArea()->size(), QSize(630, 404));
    EXPECT_EQ(form_.StatusBar1()->geometry(), QRect(0, 385, 630, 19));
    EXPECT_EQ(form_.WindowSurface().size(), QSize(630, 385));
}

TEST_F(ScaledForm, EveryCoursePixelIsABlockOfScreenPixelsOfItsOwnColour) {
    if (!WholeRatio()) GTEST_SKIP() << "blocks of uneven size at a fractional ratio";
    StartOneHoleTournament();
    const QImage screen = form_.ClientArea()->grab().toImage();
    const QImage& surface = form_.WindowSurface();
    ASSERT_EQ(screen.width(), FirstScreenPixel(630, ratio_));
    // Columns and rows across the lane, the cup and the border of the picture.
    for (int y : {0, 150, 207, 208, 209, 384}) {
        for (int x = 0; x < surface.width(); ++x) {
            for (int sy = FirstScreenPixel(y, ratio_); sy < FirstScreenPixel(y + 1, ratio_); ++sy)
                for (int sx = FirstScreenPixel(x, ratio_); sx < FirstScreenPixel(x + 1, ratio_);
                     ++sx)
                    ASSERT_EQ(screen.pixel(sx, sy), surface.pixel(x, y))
                        << "course pixel " << x << "," << y << " screen " << sx << "," << sy;
        }
    }
}

// At a fractional ratio, blocks would be one and two screen pixels wide by turns: the window
// shows the frame drawn at the screen's resolution, pixel for pixel, and that frame keeps the
// colours and places of the course-pixel picture that play and the tests read (within three
// course pixels, where a slanting rim drawn finer falls otherwise; grass uncovered by a finer
// edge is the grass of its own course pixel).
TEST_F(ScaledForm, AtAFractionalRatioTheScreenShowsTheFrameDrawnAtItsResolution) {
    if (WholeRatio()) GTEST_SKIP() << "whole blocks at a whole ratio";
    StartOneHoleTournament();
    const QImage screen = form_.ClientArea()->grab().toImage();
    const QImage& drawn = form_.ScreenSurface();
    const QImage& surface = form_.WindowSurface();
    const QImage grass = MakeGrassTile();
    ASSERT_EQ(drawn.size(), QSize(FirstScreenPixel(630, ratio_), FirstScreenPixel(385, ratio_)));
    int differ = 0, strangers = 0;
    // The last row and column may share their screen pixels with the status bar and the
    // window's edge.
    const int rows = static_cast<int>(385 * ratio_), columns = static_cast<int>(630 * ratio_);
    for (int y = 0; y < rows; ++y) {
        const int cy = static_cast<int>((y + 0.5) / ratio_);
        for (int x = 0; x < columns; ++x) {
            if (screen.pixel(x, y) != drawn.pixel(x, y)) ++differ;
            const int cx = static_cast<int>((x + 0.5) / ratio_);
            // Grass beside an edge shows the grass of its own course pixel.
            bool found = false;
            for (int dy = -3; dy <= 3 && !found; ++dy)
                for (int dx = -3; dx <= 3 && !found; ++dx)
                    found = surface.valid(cx + dx, cy + dy) &&
                            surface.pixel(cx + dx, cy + dy) == drawn.pixel(x, y);
            if (!found && drawn.pixel(x, y) != grass.pixel(cx % 64, cy % 64)) ++strangers;
        }
    }
    EXPECT_EQ(differ, 0) << "the screen shows the frame as drawn";
    EXPECT_EQ(strangers, 0) << "the frame has the colours of the course pixels around it";
}

TEST_F(ScaledForm, TheMouseReachesTheCoursePixelItPointsAt) {
    StartOneHoleTournament();
    const BallOnScreen& ball = form_.GameState().ballOnScreen;
    // The box round the ball is open: the last course column inside it on the right.
    const int lastInside = static_cast<int>(std::ceil(ball.screenX + 15)) - 1;
    const int row = static_cast<int>(ball.screenY) - 7;
    const int lastScreenPixel = FirstScreenPixel(lastInside + 1, ratio_) - 1;
    const int rowScreenPixel = FirstScreenPixel(row + 1, ratio_) - 1;

    PressScreenPixel(Qt::LeftButton, lastScreenPixel + 1, rowScreenPixel);  // just outside
    EXPECT_FALSE(form_.GameState().aim.dragging);
    PressScreenPixel(Qt::LeftButton, lastScreenPixel, rowScreenPixel);  // on the ball's box
    EXPECT_TRUE(form_.GameState().aim.dragging);
    EXPECT_EQ(form_.GameState().aim.endX, lastInside);
    EXPECT_EQ(form_.GameState().aim.endY, row);
}
}  // namespace
