/*
 * Turns the English panel texts that the play rules write into the interface's language. Prompts
 * match whole texts, the hole line is taken apart with a pattern, and score panels are matched by
 * the fixed text before their figure. Any text that matches nothing is shown unchanged.
 */
#include "app/status_panel_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "play/status_text.h"

namespace {
struct MarkedText {
    const char* english;  ///< as play writes it
    const char* source;   ///< the same text, marked for the translation files
};

// Pairs each English prompt with its marked source text, so that a prompt is matched by its exact
// English wording.
const MarkedText kPrompts[] = {
    {kSelectPlayersPrompt, QT_TRANSLATE_NOOP("StatusBar", "Select players and start!")},
    {kHitPrompt, QT_TRANSLATE_NOOP("StatusBar", "Hit the ball!")},
    {kBallInPlayPrompt, QT_TRANSLATE_NOOP("StatusBar", "Ball in play...")},
    {kReplayPrompt, QT_TRANSLATE_NOOP("StatusBar", "Replay: any key ends it")},
};

// Panels 4 to 7 as ScorePanelTexts writes them, each with its figure as %1.
const char* const kScorePanels[] = {
    QT_TRANSLATE_NOOP("StatusBar", "hits: %1"),
    QT_TRANSLATE_NOOP("StatusBar", "par: %1"),
    QT_TRANSLATE_NOOP("StatusBar", "HITS: %1"),
    QT_TRANSLATE_NOOP("StatusBar", "PAR: %1"),
};

QString Translated(const char* source) {
    return QCoreApplication::translate("StatusBar", source);
}
}  // namespace

QString StatusPanelText(int panel, const std::string& text) {
    const QString english = QString::fromStdString(text);
    if (panel == kPromptPanel) {
        for (const MarkedText& prompt : kPrompts)
            if (text == prompt.english) return Translated(prompt.source);
    } else if (panel == kHolePanel) {
        // Captures the hole number and the hole's name; only the text around them is translated,
        // so the name stays as written.
        static const QRegularExpression hole("^Hole (\\d+) - (.*)$");
        if (const auto match = hole.match(english); match.hasMatch())
            return Translated(QT_TRANSLATE_NOOP("StatusBar", "Hole %1 - %2"))
                .arg(match.captured(1), match.captured(2));
    } else if (panel >= 4 && panel <= 7) {
        const QString source = kScorePanels[panel - 4];
        // For panel 5 the source is "par: %1" and the prefix is "par: ", so "par: 3" is shown as
        // the translation of "par: %1" filled with "3".
        const QString prefix = source.left(source.indexOf("%1"));
        if (english.startsWith(prefix))
            return Translated(kScorePanels[panel - 4]).arg(english.mid(prefix.size()));
    }
    // Any other panel, or a text that matches no pattern, is shown as the English text.
    return english;
}
