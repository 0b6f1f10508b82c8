/*
 * Draws each hole with the game's own painters and writes the help page that shows those pictures.
 * WholeHolePicture loads the hole into the caller's Solid and Scene and projects it from the tee
 * to measure its screen extent. It widens that box to the window's 630:404 shape, moves the view
 * origin so the hole sits centred, projects again, and paints grass, faces, cup and ball.
 * HolePicture shrinks the result to the page's size. HolesPageHtml lays the pictures out two to a
 * row under the file names HolePictureName gives.
 */
#include "tools/generators/hole_pictures_page.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "render/hole_painter.h"
#include "render/scene_painter.h"
#include "render/sprites.h"
#include "view/ball_on_screen.h"

namespace {
// The shape of the game's 630 x 404 window, small enough that two pictures side by side fit
// the help window's page without scrolling sideways.
constexpr int kPictureWidth = 180;
// Integer division: 404 * 180 / 630 = 72720 / 630 = 115.4, truncated to 115, so the book's
// pictures are 180 x 115.
constexpr int kPictureHeight = 404 * kPictureWidth / 630;
// Grass left round the hole, and how far a cushion rim reaches beyond its edge.
constexpr int kMargin = 10;
constexpr float kRimReach = 3.0f;

/// The smallest box round every corner of the hole's faces and walls, their rims, and the
/// ball's sprite and shadow at `ball`.
QRectF HoleBounds(const Solid& solid, const Scene& scene, const BallOnScreen& ball) {
    float left = ball.screenX - 8, right = ball.screenX + 9;
    float top = ball.screenY - 15, bottom = ball.screenY + 4;
    for (int v = 1; v <= solid.vertexCount; ++v) {
        // Each vertex is counted at index v and at v + kBaseOffset, and every point widens the box
        // by kRimReach on all four sides.
        for (int u : {v, v + kBaseOffset}) {
            left = std::min(left, scene.screenX[u] - kRimReach);
            right = std::max(right, scene.screenX[u] + kRimReach);
            top = std::min(top, scene.screenY[u] - kRimReach);
            bottom = std::max(bottom, scene.screenY[u] + kRimReach);
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
}  // namespace

std::string HolePictureName(int number) {
    return "hole" + std::to_string(number) + ".png";
}

QImage WholeHolePicture(const Course& course, int number, Solid& solid, Scene& scene) {
    const Hole& hole = course[number];
    LoadHole(course, number, solid);
    const ViewPoint rotated =
        PrepareScene(ViewAngles{0.0f, 0.0f, -60.0f}, solid, scene, static_cast<float>(hole.teeX),
                     static_cast<float>(hole.teeY), static_cast<float>(hole.teeZ));
    BallOnScreen ball;
    ball.viewX = rotated.x;
    ball.viewY = rotated.y;
    MoveAnchor(ball, scene);

    // A picture of the window's shape round the whole hole, with the hole in its middle.
    const QRectF bounds = HoleBounds(solid, scene, ball);
    // The margined box grows in one direction only, rounding up, to reach the window's shape. For
    // 300 x 100, 300*404 < 100*630 is false, so the height becomes (300*404 + 629) / 630 = 193.
    int width = static_cast<int>(std::ceil(bounds.width())) + 2 * kMargin;
    int height = static_cast<int>(std::ceil(bounds.height())) + 2 * kMargin;
    if (width * 404 < height * 630)
        width = (height * 630 + 403) / 404;
    else
        height = (width * 404 + 629) / 630;
    // The gap between the picture's centre and the box's centre moves the view origin, and then
    // the vertices and the cup are projected again against the moved origin.
    const QPointF shift = QPointF(width / 2.0, height / 2.0) - bounds.center();
    scene.viewOriginX += static_cast<int>(std::lround(shift.x()));
    scene.viewOriginY += static_cast<int>(std::lround(shift.y()));
    ProjectVertices(solid, scene);
    ProjectCup(scene);

    ScenePictures pictures = MakeScenePictures();
    pictures.backBuffer = QImage(width, height, QImage::Format_RGB32);
    LayGrass(pictures.backBuffer, pictures.grassTile, pictures.backBuffer.rect());
    DrawFaces(pictures.backBuffer, solid, scene, hole.wallColour);
    DrawCup(pictures.backBuffer, scene);
    // The ball was anchored against the old origin. Its screen position is zeroed and the pixels
    // under that spot are saved, then MoveAnchor places it against the new origin before DrawBall
    // gets the previous and current positions.
    ball.screenX = ball.screenY = 0.0f;
    SaveUnderBall(pictures.backBuffer, ball.screenX, ball.screenY, pictures.ball);
    MoveAnchor(ball, scene);
    DrawBall(pictures.backBuffer, {ball.prevScreenX, ball.prevScreenY, ball.screenX, ball.screenY},
             pictures.ball);
    return pictures.backBuffer;
}

QImage HolePicture(const Course& course, int number, Solid& solid, Scene& scene) {
    return WholeHolePicture(course, number, solid, scene)
        .scaled(kPictureWidth, kPictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::string HolesPageHtml(const Course& course, const HolesPageTranslation& translate,
                          const std::string& pictureFolder) {
    // With no translation, the English text stands. QT_TRANSLATE_NOOP only marks each text under
    // the context "HolesPage" and yields it unchanged.
    const auto text = [&](const char* english) {
        return translate ? translate(english) : std::string(english);
    };
    const std::string title = text(QT_TRANSLATE_NOOP("HolesPage", "The 36 holes"));
    std::string html =
        "<html><head><title>" + title + "</title></head><body>\n<h1>" + title + "</h1>\n<p>" +
        text(QT_TRANSLATE_NOOP(
            "HolesPage",
            "Every hole of the course with its par, as the game first shows it with the ball on "
            "the tee. In a tournament the view is turned before each turn, so the hole may face "
            "another way. See <a href=\"course_dialog.html\">the course dialog</a> for choosing "
            "which holes to play.")) +
        "</p>\n<table cellspacing=\"6\">\n";
    std::string par = text(QT_TRANSLATE_NOOP("HolesPage", "Par %1"));
    // "%1" is located once. Each hole copies the template and replaces those two characters with
    // its par, so "Par %1" becomes "Par 3".
    const std::size_t figure = par.find("%1");
    constexpr int kColumns = 2;
    for (int number = 1; number <= kHoleCount; ++number) {
        const Hole& hole = course[number];
        if ((number - 1) % kColumns == 0) html += "<tr>\n";
        // Hole names are HTML-escaped. The page's own texts go in unescaped because they carry
        // markup, such as the link to the course dialog.
        html += "<td valign=\"top\"><a name=\"hole" + std::to_string(number) +
                "\"></a><img src=\"" + pictureFolder + HolePictureName(number) + "\" width=\"" +
                std::to_string(kPictureWidth) + "\" height=\"" + std::to_string(kPictureHeight) +
                "\"><br><b>" + std::to_string(number) + ". " +
                QString::fromStdString(hole.name).toHtmlEscaped().toStdString() + "</b><br>" +
                std::string(par).replace(figure, 2, std::to_string(hole.par)) + "</td>\n";
        if (number % kColumns == 0 || number == kHoleCount) html += "</tr>\n";
    }
    html += "</table>\n<p><a href=\"contents.html\">" +
            text(QT_TRANSLATE_NOOP("HolesPage", "Contents")) + "</a></p>\n</body></html>\n";
    return html;
}
