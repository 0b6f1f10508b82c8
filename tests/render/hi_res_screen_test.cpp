// The play area drawn at a fractional device pixel ratio: the same shapes as the
// course-pixel picture, in its colours and places, with edges at the screen's resolution.
#include "render/hi_res_screen.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "course/catalogue.h"
#include "render/scene_painter.h"
#include "render/sprites.h"

namespace {
const QRgb kRimColour = qRgb(128, 48, 0);

/// Hole 1 as the game first shows it, in course pixels and at `ratio`.
struct HoleOne {
    explicit HoleOne(qreal ratio)
        : course(BuildCourse()),
          pictures(MakeScenePictures()),
          hiRes(ratio, pictures.backBuffer, pictures.backBuffer.copy(0, 0, 630, 385),
                pictures.grassTile, pictures.ball) {
        LoadHole(course, 1, solid);
        const Hole& hole = course[1];
        PrepareScene(ViewAngles{}, solid, scene, float(hole.teeX), float(hole.teeY),
                     float(hole.teeZ));
        PaintHoleScene(pictures, solid, scene, hole.wallColour);
        hiRes.PaintHole(solid, scene, hole.wallColour);
        hiRes.Present(QRect(0, 0, 630, 385));
    }
    const Course course;
    Solid solid;
    Scene scene;
    ScenePictures pictures;
    HiResScreen hiRes;
};

class HiResScreenAt : public ::testing::TestWithParam<qreal> {};

// Nothing is smoothed and nothing moves: every screen pixel has the colour of the course
// pixel it lies in, or of one nearby where an edge crosses (a slanting rim, drawn finer,
// leaves grass where the course pixels show rim up to three pixels away, and that grass is
// the grass of its own course pixel).
TEST_P(HiResScreenAt, EveryScreenPixelHasAColourOfTheCoursePixelsAroundIt) {
    const qreal ratio = GetParam();
    HoleOne hole(ratio);
    const QImage& course = hole.pictures.backBuffer;
    const QImage& screen = hole.hiRes.Shown();
    const QImage& grass = hole.pictures.grassTile;
    ASSERT_EQ(screen.size(), QSize(std::ceil(630 * ratio), std::ceil(385 * ratio)));
    EXPECT_EQ(screen.devicePixelRatio(), ratio);
    int strangers = 0;
    for (int y = 0; y < screen.height(); ++y) {
        const int cy = static_cast<int>((y + 0.5) / ratio);
        for (int x = 0; x < screen.width(); ++x) {
            const int cx = static_cast<int>((x + 0.5) / ratio);
            bool found = false;
            for (int dy = -3; dy <= 3 && !found; ++dy)
                for (int dx = -3; dx <= 3 && !found; ++dx)
                    found = course.valid(cx + dx, cy + dy) &&
                            course.pixel(cx + dx, cy + dy) == screen.pixel(x, y);
            if (!found && screen.pixel(x, y) != grass.pixel(cx % 64, cy % 64)) ++strangers;
        }
    }
    EXPECT_EQ(strangers, 0);
}

// The cushion rims are bands of one width, a whole number of screen pixels, wherever they
// lie: enlarged block by block, a 5-pixel rim would be 7 screen pixels high on one row of the
// course and 8 on the next.
TEST_P(HiResScreenAt, HorizontalRimsAreOneWidthWhereverTheyLie) {
    const qreal ratio = GetParam();
    HoleOne hole(ratio);
    const QImage& screen = hole.hiRes.Shown();
    // The rim bands crossing each column, as (top row, height).
    std::vector<std::set<std::pair<int, int>>> bands(screen.width());
    for (int x = 0; x < screen.width(); ++x) {
        for (int y = 0; y < screen.height();) {
            int height = 0;
            while (y + height < screen.height() && screen.pixel(x, y + height) == kRimColour)
                ++height;
            if (height > 0) bands[x].insert({y, height});
            y += std::max(height, 1);
        }
    }
    // A horizontal band crosses its neighbour columns at the same rows; a side rim runs down
    // the column and is far higher.
    const int even = static_cast<int>(std::round(5 * ratio));
    std::set<int> tops;
    for (int x = 1; x + 1 < screen.width(); ++x) {
        for (const auto& band : bands[x]) {
            if (!bands[x - 1].contains(band) || !bands[x + 1].contains(band)) continue;
            if (band.second > 3 * even) continue;
            tops.insert(band.first);
            EXPECT_EQ(band.second, even) << "column " << x << " row " << band.first;
        }
    }
    EXPECT_EQ(tops.size(), 4u) << "the far and near rims of the lane and of the green";
}

// A ball moved away leaves the scene as it was, and the aim line inverted twice leaves no
// trace: the screen pictures repair themselves as the course-pixel ones do.
TEST_P(HiResScreenAt, TheBallAndTheAimLineLeaveNoTrace) {
    const qreal ratio = GetParam();
    HoleOne hole(ratio);
    const QImage before = hole.hiRes.Shown();
    hole.hiRes.SaveUnderBall(200.0f, 200.0f);
    hole.hiRes.DrawBall({0, 0, 200.0f, 200.0f, true});
    hole.hiRes.Present(QRect(190, 180, 30, 30));
    EXPECT_NE(hole.hiRes.Shown(), before);
    hole.hiRes.DrawBall({200, 200, 300.5f, 150.25f, true});
    hole.hiRes.DrawBall({300, 150, 200.0f, 200.0f, false});
    hole.hiRes.DrawBall({200, 200, 300.0f, 150.0f, false});
    hole.hiRes.Present(QRect(190, 180, 30, 30));
    EXPECT_EQ(hole.hiRes.Shown().copy(hole.hiRes.ScreenBox(QRect(190, 180, 30, 30))),
              before.copy(hole.hiRes.ScreenBox(QRect(190, 180, 30, 30))));

    const QImage unlined = hole.hiRes.Shown();
    for (int width : {1, 3}) {
        const AimLine line{100, 120, 317, 203, width};
        hole.hiRes.InvertAimLine(line);
        EXPECT_NE(hole.hiRes.Shown(), unlined) << width;
        hole.hiRes.InvertAimLine(line);
        EXPECT_EQ(hole.hiRes.Shown(), unlined) << width;
    }
}

// The ball is a round disc of the sprite's shading, 15 course pixels across at any place,
// with no black of the sprite's corners showing inside its outline.
TEST_P(HiResScreenAt, TheBallIsRoundAtTheScreensResolution) {
    const qreal ratio = GetParam();
    const ScenePictures pictures = MakeScenePictures();
    QImage black(640, 480, QImage::Format_RGB32);
    black.fill(Qt::black);
    for (float x : {100.0f, 101.0f, 102.0f, 103.0f}) {
        HiResScreen hiRes(ratio, black, black.copy(0, 0, 630, 385), pictures.grassTile,
                          pictures.ball);
        hiRes.SaveUnderBall(0.0f, 0.0f);
        hiRes.DrawBall({0, 0, x, 100.0f, false});
        hiRes.Present(QRect(0, 0, 630, 385));
        const QImage& screen = hiRes.Shown();
        const double cx = (static_cast<int>(x - 7) + 7.5) * ratio, cy = (86 + 7.5) * ratio;
        const double radius = 7.5 * ratio;
        int outside = 0, holes = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int sx = 0; sx < screen.width(); ++sx) {
                const double d = std::hypot(sx + 0.5 - cx, y + 0.5 - cy);
                const bool shaded = screen.pixel(sx, y) != qRgb(0, 0, 0);
                if (shaded && d > radius) ++outside;
                if (!shaded && d <= radius) ++holes;
            }
        }
        EXPECT_EQ(outside, 0) << x;
        EXPECT_EQ(holes, 0) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(FractionalRatios, HiResScreenAt, ::testing::Values(1.25, 1.5, 1.75));
}  // namespace
