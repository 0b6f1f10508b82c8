#include "tools/generators/hole_pictures_page.h"

#include <QtGlobal>

#include "render/scene_painter.h"

namespace {
// The window's 630 x 404 scaled down, keeping its shape, so that two pictures side by side
// fit the help window's page without scrolling sideways.
constexpr int kPictureWidth = 180;
constexpr int kPictureHeight = 404 * kPictureWidth / 630;

std::string EscapedHtml(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}
}  // namespace

std::string HolePictureName(int number) {
    return "hole" + std::to_string(number) + ".png";
}

QImage HolePicture(const Course& course, int number, Solid& solid, Scene& scene) {
    return HoleOnTeePicture(course, number, solid, scene)
        .scaled(kPictureWidth, kPictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::string HolesPageHtml(const Course& course, const HolesPageTranslation& translate,
                          const std::string& pictureFolder) {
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
    const std::size_t figure = par.find("%1");
    constexpr int kColumns = 2;
    for (int number = 1; number <= kHoleCount; ++number) {
        const Hole& hole = course[number];
        if ((number - 1) % kColumns == 0) html += "<tr>\n";
        html += "<td valign=\"top\"><a name=\"hole" + std::to_string(number) +
                "\"></a><img src=\"" + pictureFolder + HolePictureName(number) + "\" width=\"" +
                std::to_string(kPictureWidth) + "\" height=\"" + std::to_string(kPictureHeight) +
                "\"><br><b>" + std::to_string(number) + ". " + EscapedHtml(hole.name) + "</b><br>" +
                std::string(par).replace(figure, 2, std::to_string(hole.par)) + "</td>\n";
        if (number % kColumns == 0 || number == kHoleCount) html += "</tr>\n";
    }
    html += "</table>\n<p><a href=\"contents.html\">" +
            text(QT_TRANSLATE_NOOP("HolesPage", "Contents")) + "</a></p>\n</body></html>\n";
    return html;
}
