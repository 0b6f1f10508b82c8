// Writes the generated part of the help book into the folder given on the command line:
// the page "holes.html" and the 36 hole pictures it shows. With a translation file, only
// the page, in that translation's language, showing the English book's pictures.
#include <QImage>
#include <QTranslator>
#include <fstream>
#include <iostream>

#include "course/catalogue.h"
#include "tools/generators/hole_pictures_page.h"

namespace {
bool WritePage(const std::string& page, const std::string& html) {
    std::ofstream out(page, std::ios::binary);
    out << html;
    if (out.flush()) return true;
    std::cerr << "cannot write " << page << "\n";
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: quelvane-generate-help FOLDER [TRANSLATION.qm]\n";
        return 2;
    }
    const std::string folder = argv[1];
    const Course course = BuildCourse();
    if (argc == 3) {
        QTranslator translator;
        if (!translator.load(QString::fromLocal8Bit(argv[2]))) {
            std::cerr << "cannot read " << argv[2] << "\n";
            return 1;
        }
        const auto translate = [&](const char* english) {
            const QString text = translator.translate("HolesPage", english);
            return text.isEmpty() ? std::string(english) : text.toStdString();
        };
        return WritePage(folder + "/holes.html", HolesPageHtml(course, translate, "../")) ? 0 : 1;
    }
    Solid solid;
    Scene scene;
    for (int number = 1; number <= kHoleCount; ++number) {
        const std::string path = folder + "/" + HolePictureName(number);
        if (!HolePicture(course, number, solid, scene).save(QString::fromStdString(path), "PNG")) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    return WritePage(folder + "/holes.html", HolesPageHtml(course)) ? 0 : 1;
}
