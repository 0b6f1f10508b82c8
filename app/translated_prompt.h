#pragma once

#include <QString>

#include "seams/platform.h"

/// The text of a message box the Hole of Fame rules ask, in the interface's language: they
/// write in English without Qt; a text they do not write passes unchanged.
QString CorePromptText(const std::string& english);

/// Why a saved tournament cannot be continued, in the interface's language: the rules give
/// the reason as an English phrase; one they give only about a value inside the file passes
/// unchanged.
QString SavedTournamentReasonText(const std::string& reason);

/// A Prompt that shows the rules' English questions and warnings in the interface's
/// language; the windows' own texts are translated already and pass through.
class TranslatedPrompt : public Prompt {
public:
    explicit TranslatedPrompt(Prompt& shown) : shown_(shown) {}
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
               Answer defaultAnswer) override;

private:
    Prompt& shown_;
};
