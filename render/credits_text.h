#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

/// The words of the about box's credits, in the language the box speaks.
struct CreditsWords {
    QString version;    ///< the line under the banner, naming the game and its version
    QString roles[3];   ///< programming, course design, sounds and music
    QString team;       ///< who did each of them
    QString copyright;  ///< the last line
};

/// One line of the credits as it is written on the picture: centred across its width.
struct CreditsLine {
    QString text;
    int top;
    QColor colour;
    QFont font;
};

/// The credits lines for `words`, from top to bottom.
std::vector<CreditsLine> CreditsLines(const CreditsWords& words);

/// Writes `words` onto the credits picture (GamePicture("credits"), which holds everything
/// but the words): each line with a soft shadow one pixel below and to the right.
void WriteCredits(QImage& picture, const CreditsWords& words);
