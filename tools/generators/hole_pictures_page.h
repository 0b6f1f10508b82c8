#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "course/hole.h"
#include "course/solid.h"
#include "view/view_transform.h"

// The help book's page of the 36 holes: each hole's number, name and par beside a small
// picture of it drawn by the game's own painters.

/// The file name of hole `number`'s picture in the book: "hole1.png" .. "hole36.png".
std::string HolePictureName(int number);

/// Hole `number` of `course` whole, as the game first turns it (spin 0, tilt -60) with the
/// ball on the tee, in the middle of a picture of the main window's shape with grass all
/// round; at the game's own scale, so a large hole gives a picture larger than the window.
/// Loads the hole into `solid`.
QImage WholeHolePicture(const Course& course, int number, Solid& solid, Scene& scene);

/// The whole hole scaled down to the book's picture of 180 x 115.
QImage HolePicture(const Course& course, int number, Solid& solid, Scene& scene);

/// Gives one of the page's English texts in the book's language.
using HolesPageTranslation = std::function<std::string(const char* english)>;

/// The page "holes.html" listing every hole with its picture, name and par, its texts in
/// the language of `translate` (English without one; hole names stay as they are), its
/// pictures found in `pictureFolder` ("" beside the page, "../" for a translated book that
/// shares the English book's pictures).
std::string HolesPageHtml(const Course& course, const HolesPageTranslation& translate = {},
                          const std::string& pictureFolder = "");
