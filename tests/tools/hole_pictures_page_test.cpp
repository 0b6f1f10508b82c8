#include "tools/generators/hole_pictures_page.h"

#include <gtest/gtest.h>

#include "course/catalogue.h"
#include "render/sprites.h"

namespace {
// The help book's picture of a hole shows all of it: grass all round the edge, so no face,
// wall or rim is cut, the window's shape, and the cup where the scene put it.
TEST(HolePicturesPage, EveryHoleIsWholeInAPictureOfTheWindowsShape) {
    const Course course = BuildCourse();
    const QImage grass = MakeGrassTile();
    Solid solid;
    Scene scene;
    constexpr int kFrame = 6;
    for (int number = 1; number <= kHoleCount; ++number) {
        const QImage picture = WholeHolePicture(course, number, solid, scene);
        ASSERT_GE(picture.width(), 2 * kFrame) << number;
        EXPECT_NEAR(picture.width() * 404.0 / 630.0, picture.height(), 1.0) << number;
        int cut = 0;
        for (int y = 0; y < picture.height(); ++y) {
            const bool edgeRow = y < kFrame || y >= picture.height() - kFrame;
            for (int x = 0; x < picture.width(); ++x) {
                if (!edgeRow && x >= kFrame && x < picture.width() - kFrame) continue;
                if (picture.pixel(x, y) != grass.pixel(x % 64, y % 64)) ++cut;
            }
        }
        EXPECT_EQ(cut, 0) << "hole " << number << " reaches the edge of its picture";
        EXPECT_EQ(
            picture.pixel(static_cast<int>(scene.cupScreenX), static_cast<int>(scene.cupScreenY)),
            qRgb(0, 0, 0))
            << "hole " << number << ": the cup";
    }
}

// A hole's name is text on the page, whatever characters it holds.
TEST(HolePicturesPage, AHoleNameIsWrittenAsTextNotAsMarkup) {
    Course course = BuildCourse();
    course[5].name = "Tom & \"Jerry\" <b>";
    EXPECT_NE(HolesPageHtml(course).find("<b>5. Tom &amp; &quot;Jerry&quot; &lt;b&gt;</b>"),
              std::string::npos);
}
}  // namespace
