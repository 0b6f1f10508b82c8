#include "app/translated_prompt.h"

#include <QCoreApplication>
#include <QRegularExpression>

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

// A store that cannot be used: the problem with the store's place, then the consequence on
// a line of its own.
const char* const kStoreProblems[] = {
    QT_TRANSLATE_NOOP("CorePrompt", "The Hole of Fame cannot be read from %1."),
    QT_TRANSLATE_NOOP("CorePrompt", "The Hole of Fame cannot be saved to %1."),
};
const char* const kKeptInMemory = QT_TRANSLATE_NOOP(
    "CorePrompt",
    "The results of this run are kept in memory and saved as soon as the store can be "
    "written again.");
}  // namespace

QString CorePromptText(const std::string& english) {
    const QString text = QString::fromStdString(english);
    for (const char* whole : kWholeTexts)
        if (text == whole) return Translated(whole);
    const QString kept = "\n" + QString(kKeptInMemory);
    if (!text.endsWith(kept)) return text;
    const QString problem = text.chopped(kept.size());
    for (const char* source : kStoreProblems) {
        const QString pattern =
            QRegularExpression::escape(source).replace(QRegularExpression::escape("%1"), "(.*)");
        const auto match = QRegularExpression("^" + pattern + "$").match(problem);
        if (match.hasMatch())
            return Translated(source).arg(match.captured(1)) + "\n" + Translated(kKeptInMemory);
    }
    return text;
}

Prompt::Answer TranslatedPrompt::Ask(const std::string& text, const std::string& caption,
                                     Buttons buttons, Icon icon, Answer defaultAnswer) {
    return shown_.Ask(CorePromptText(text).toStdString(), CorePromptText(caption).toStdString(),
                      buttons, icon, defaultAnswer);
}
