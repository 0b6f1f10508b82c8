// The game's language follows the user's, and the texts the rules write in English are
// shown in it: the status bar's panels and the Hole of Fame's questions and warnings.
#include "app/interface_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "app/status_panel_text.h"
#include "app/translated_prompt.h"
#include "course/catalogue.h"
#include "play/saved_tournament.h"
#include "play/status_text.h"
#include "tests/recording_prompt.h"

namespace {
// A regional tag falls back to its language (de-AT gives de), and either Portuguese gives pt_BR.
// The first spoken language wins: sv-SE is skipped for nl-NL, but en-US first stops the search at
// English even with de-DE after it. "C", unknown languages and an empty list give "", meaning no
// translation.
TEST(InterfaceLanguage, IsTheFirstOfTheUsersLanguagesThatTheGameSpeaks) {
    const struct {
        QStringList wanted;
        QString language;
    } cases[] = {
        {{"de-DE", "de"}, "de"},  {{"de-AT"}, "de"}, {{"pt-BR", "pt"}, "pt_BR"},
        {{"pt-PT"}, "pt_BR"},     {{"pl"}, "pl"},    {{"sv-SE", "nl-NL"}, "nl"},
        {{"en-US", "de-DE"}, ""}, {{"en-GB"}, ""},   {{"C"}, ""},
        {{"ja-JP"}, ""},          {{}, ""},
    };
    for (const auto& [wanted, language] : cases)
        EXPECT_EQ(InterfaceLanguage(wanted), language) << wanted.join(',').toStdString();
}

TEST(InterfaceLanguage, EveryLanguageHasItsTranslationBuiltIn) {
    // Every listed language must load a translation with content, so a language can't be listed
    // without its built-in file.
    for (const QString& language : kInterfaceLanguages) {
        QTranslator translator;
        EXPECT_TRUE(LoadGameTranslation(translator, language)) << language.toStdString();
        EXPECT_FALSE(translator.isEmpty()) << language.toStdString();
    }
}

// Installs the German translation for each test and removes it afterwards, so later tests run in
// English again.
class InGerman : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadGameTranslation(translator_, "de"));
        QCoreApplication::installTranslator(&translator_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

private:
    QTranslator translator_;
};

// With no translator installed, each panel text comes back unchanged, the empty one included.
TEST(StatusPanelText, StaysAsPlayWritesItInEnglish) {
    for (const auto& [panel, text] :
         std::initializer_list<std::pair<int, std::string>>{{kPromptPanel, kSelectPlayersPrompt},
                                                            {kPromptPanel, kHitPrompt},
                                                            {kPromptPanel, kBallInPlayPrompt},
                                                            {kHolePanel, "Hole 8 - Octagon"},
                                                            {4, "hits: 3"},
                                                            {5, "par: +1"},
                                                            {6, "HITS: 12"},
                                                            {7, "PAR: -2"},
                                                            {kNamePanel, "Hole 8 - Anna"},
                                                            {kPlayerPanel, "6"},
                                                            {4, ""}})
        EXPECT_EQ(StatusPanelText(panel, text).toStdString(), text);
}

// Fixed words are translated while hole names, figures and signs stay as they are; the name panel
// is never translated, even when a name reads like a prompt.
TEST_F(InGerman, StatusPanelsSpeakTheLanguageAndKeepNamesAndFigures) {
    const struct {
        int panel;
        std::string english, shown;
    } cases[] = {
        {kPromptPanel, kSelectPlayersPrompt, "Spieler wählen und los!"},
        {kPromptPanel, kHitPrompt, "Schlag den Ball!"},
        {kPromptPanel, kBallInPlayPrompt, "Ball im Spiel..."},
        {kHolePanel, "Hole 8 - Octagon", "Loch 8 - Octagon"},
        {kHolePanel, "Hole 36 - A - B", "Loch 36 - A - B"},
        {4, "hits: 3", "Schl.: 3"},
        {5, "par: +1", "Par: +1"},
        {6, "HITS: 12", "SCHL.: 12"},
        {7, "PAR: -2", "PAR: -2"},
        // A player's name is a name, whatever it reads like.
        {kNamePanel, "Hit the ball!", "Hit the ball!"},
        {4, "", ""},
    };
    for (const auto& [panel, english, shown] : cases)
        EXPECT_EQ(StatusPanelText(panel, english).toStdString(), shown) << english;
}

// Known messages are translated even when they carry a path, and the path is kept verbatim, spaces
// and brackets included; text already in German, or unknown, passes through unchanged.
TEST_F(InGerman, TheRecordsQuestionsAndWarningsSpeakTheLanguage) {
    const std::string kept =
        "\nThe results of this run are kept in memory and saved as soon as the store can be "
        "written again.";
    const std::string keptGerman =
        "\nDie Ergebnisse dieser Runde bleiben im Speicher und werden gespeichert, sobald der "
        "Speicherort wieder beschreibbar ist.";
    const struct {
        std::string english, shown;
    } cases[] = {
        {"Error reading Hole of Fame. Do you want to clear all records?",
         "Fehler beim Lesen der Ruhmeshalle. Sollen alle Einträge gelöscht werden?"},
        {"Error message", "Fehlermeldung"},
        {"Warning", "Warnung"},
        {"The Hole of Fame cannot be read from /home/a b/x.conf." + kept,
         "Die Ruhmeshalle kann nicht aus /home/a b/x.conf gelesen werden." + keptGerman},
        {"The Hole of Fame cannot be saved to C:/x (1).conf." + kept,
         "Die Ruhmeshalle kann nicht in C:/x (1).conf gespeichert werden." + keptGerman},
        {"The tournament cannot be saved to /tmp/t v/tournament.\nPlay goes on, but it cannot be "
         "continued after the game ends.",
         "Das Turnier kann nicht in /tmp/t v/tournament gespeichert werden.\nDas Spiel geht "
         "weiter, aber nach dem Beenden kann das Turnier nicht fortgesetzt werden."},
        // Texts the windows translated already, and unknown ones, pass unchanged.
        {"Mindestens ein Spieler muss eingetragen sein!",
         "Mindestens ein Spieler muss eingetragen sein!"},
        {"Something else." + kept, "Something else." + kept},
    };
    for (const auto& [english, shown] : cases)
        EXPECT_EQ(CorePromptText(english).toStdString(), shown) << english;

    // TranslatedPrompt translates the caption too before passing the question on to the wrapped
    // prompt.
    RecordingPrompt shown;
    TranslatedPrompt prompt{shown};
    prompt.Ask("Error reading Hole of Fame. Do you want to clear all records?", "Error message",
               Prompt::Buttons::OkCancel, Prompt::Icon::Stop, Prompt::Answer::Ok);
    ASSERT_EQ(shown.asked.size(), 1u);
    EXPECT_EQ(shown.asked[0].caption, "Fehlermeldung");
}

// The reasons are the ones the rules give for real damaged files, so that a reworded reason
// cannot slip past the translation unnoticed.
TEST_F(InGerman, WhyATournamentCannotBeContinuedSpeaksTheLanguage) {
    const Course course = BuildCourse();
    // Each damaged file is made from a real encoding of an empty SavedTournament. Setting bytes 4
    // and 5 to 0xFF gives format 65535, as the expected text shows. Dropping the last byte cuts
    // the file short, an extra NUL makes it too long, and flipping the low bit of the last byte
    // breaks the checksum.
    const std::string whole = EncodeTournament(SavedTournament{});
    std::string otherFormat = whole, tampered = whole;
    otherFormat[4] = otherFormat[5] = '\xFF';
    tampered.back() ^= 1;
    const struct {
        std::string bytes, shown;
    } cases[] = {
        {"Hole 1, par 2", "die Datei ist kein gespeichertes Turnier"},
        {otherFormat,
         "es wurde im Format 65535 gespeichert, das diese Version des Spiels nicht lesen kann"},
        {whole.substr(0, whole.size() - 1), "die Datei ist unvollständig"},
        {whole + '\0', "die Datei ist länger als vorgesehen"},
        {tampered, "die Prüfsumme passt nicht zum Inhalt der Datei"},
    };
    for (const auto& [bytes, shown] : cases) {
        const TournamentVerdict verdict = DecodeTournament(bytes, course);
        ASSERT_FALSE(verdict.saved);
        EXPECT_EQ(SavedTournamentReasonText(verdict.reason).toStdString(), shown) << verdict.reason;
    }
    // This reason is not produced by any of the files above but still has a translation.
    EXPECT_EQ(SavedTournamentReasonText("the file cannot be read").toStdString(),
              "die Datei kann nicht gelesen werden");
    // A value out of range inside a file with a matching check value: only another program
    // writes that, and its reason is kept as the rules word it.
    const TournamentVerdict noPlayers = DecodeTournament(whole, course);
    ASSERT_FALSE(noPlayers.saved);
    EXPECT_EQ(SavedTournamentReasonText(noPlayers.reason).toStdString(), noPlayers.reason);
}

// Without a translator installed, both the prompt and the reason text keep the English.
TEST(TranslatedPrompt, PassesEnglishUnchangedWithoutATranslation) {
    RecordingPrompt shown;
    TranslatedPrompt prompt{shown};
    prompt.Ask("Error reading Hole of Fame. Do you want to clear all records?", "Error message",
               Prompt::Buttons::OkCancel, Prompt::Icon::Stop, Prompt::Answer::Ok);
    ASSERT_EQ(shown.asked.size(), 1u);
    EXPECT_EQ(shown.asked[0].text, "Error reading Hole of Fame. Do you want to clear all records?");
    EXPECT_EQ(shown.asked[0].caption, "Error message");
    EXPECT_EQ(SavedTournamentReasonText("the file is cut short").toStdString(),
              "the file is cut short");
}
}  // namespace
