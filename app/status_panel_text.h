#pragma once

#include <QString>
#include <string>

/// The status bar's text of `panel` in the interface's language. The play rules write the
/// panels in English, without Qt; the window translates what it shows: the prompts, the
/// "Hole N - name" line (the hole's name stays) and the four score panels.
QString StatusPanelText(int panel, const std::string& text);
