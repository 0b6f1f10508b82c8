#include "app/translated_prompt.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <optional>

namespace {
QString Translated(const char* source) {
    return QCoreApplication::translate("CorePrompt", source);
}

const char* const kWholeTexts[] = {
    QT_TRANSLATE_NOOP("CorePrompt",
                      "Error reading Hole of Fame. Do you want to clear all records?"),
    QT_TRANSLATE_NOOP("CorePrompt", "Error message"),
    QT_TRANSLATE_NOOP("CorePrompt", "Warning"),
};

const char* const kKeptInMemory = QT_TRANSLATE_NOOP(
    "CorePrompt",
    "The results of this run are kept in memory and saved as soon as the store can be "
    "written again.");

// A file that cannot be used: the problem with its place, then the consequence on a line
// of its own.
const struct {
    const char* problem;
    const char* consequence;
} kPlaceProblems[] = {
    {QT_TRANSLATE_NOOP("CorePrompt", "The Hole of Fame cannot be read from %1."), kKeptInMemory},
    {QT_TRANSLATE_NOOP("CorePrompt", "The Hole of Fame cannot be saved to %1."), kKeptInMemory},
    {QT_TRANSLATE_NOOP("CorePrompt", "The tournament cannot be saved to %1."),
     QT_TRANSLATE_NOOP("CorePrompt",
                       "Play goes on, but it cannot be continued after the game ends.")},
};

// Why a saved tournament cannot be continued, as far as the file as a whole is concerned.
// Reasons about single values inside a file whose check value matches come only from a
// file another program wrote, and stay as the rules word them.
const char* const kTournamentFileReasons[] = {
    QT_TRANSLATE_NOOP("CorePrompt", "the file cannot be read"),
    QT_TRANSLATE_NOOP("CorePrompt", "the file is not a saved tournament"),
    QT_TRANSLATE_NOOP("CorePrompt",
                      "it was saved in format %1, which this version of the game does not read"),
    QT_TRANSLATE_NOOP("CorePrompt", "the file is cut short"),
    QT_TRANSLATE_NOOP("CorePrompt", "the file goes on past its end"),
    QT_TRANSLATE_NOOP("CorePrompt", "its check value does not match its contents"),
};

// `text` as the English `source` with its %1 filled in, translated; nothing when `text`
// is not `source`.
std::optional<QString> TranslatedFilled(const char* source, const QString& text) {
    if (text == source) return Translated(source);
    const QString pattern =
        QRegularExpression::escape(source).replace(QRegularExpression::escape("%1"), "(.*)");
    const auto match = QRegularExpression("^" + pattern + "$").match(text);
    if (!match.hasMatch()) return std::nullopt;
    return Translated(source).arg(match.captured(1));
}
}  // namespace

QString CorePromptText(const std::string& english) {
    const QString text = QString::fromStdString(english);
    for (const char* whole : kWholeTexts)
        if (text == whole) return Translated(whole);
    for (const auto& [problem, consequence] : kPlaceProblems) {
        const QString ending = "\n" + QString(consequence);
        if (!text.endsWith(ending)) continue;
        if (const auto shown = TranslatedFilled(problem, text.chopped(ending.size())))
            return *shown + "\n" + Translated(consequence);
    }
    return text;
}

QString SavedTournamentReasonText(const std::string& reason) {
    const QString text = QString::fromStdString(reason);
    for (const char* source : kTournamentFileReasons)
        if (const auto shown = TranslatedFilled(source, text)) return *shown;
    return text;
}

Prompt::Answer TranslatedPrompt::Ask(const std::string& text, const std::string& caption,
                                     Buttons buttons, Icon icon, Answer defaultAnswer) {
    return shown_.Ask(CorePromptText(text).toStdString(), CorePromptText(caption).toStdString(),
                      buttons, icon, defaultAnswer);
}
