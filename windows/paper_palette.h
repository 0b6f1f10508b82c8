#pragma once

#include <QPalette>

/// The colours of the records windows, which show their tables on white paper: black text
/// and light buttons whatever the desktop's colours are, so that nothing is white on white
/// under a dark desktop palette.
inline QPalette PaperPalette() {
    QPalette paper(QColor(0xF0, 0xF0, 0xF0));  // light buttons, text colours to match
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        paper.setColor(group, QPalette::WindowText, Qt::black);
        paper.setColor(group, QPalette::Text, Qt::black);
        paper.setColor(group, QPalette::ButtonText, Qt::black);
    }
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::Base, Qt::white);
    return paper;
}
