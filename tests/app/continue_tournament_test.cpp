// The question after the splash about a tournament an earlier run left unfinished, and
// the tournament kept when the game closes during play.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/status_bar.h"
#include "play/status_text.h"
#include "tests/app/splash_gone.h"
#include "tests/app/test_platform.h"
#include "tests/play/tournament_saves.h"

namespace {
// The exact wording the game must ask; the Yes test compares the recorded question's text with it,
// so a change to the game's question needs the same change here.
constexpr const char* kQuestion = "A tournament was interrupted. Do you want to continue it?";

// Each test gets a fresh course, a platform whose tournament file holds a save taken partway
// through a tournament, and a main window wired to that platform's seams.
class ContinueTournament : public ::testing::Test {
protected:
    // form_ is already built when this body puts the bytes in the file; that works because the
    // file is read only once the splash goes, as the first test checks.
    ContinueTournament() {
        const std::vector<std::string> saves = TournamentSaves(course_, 3, HoleCountMode::Six);
        // Picks the middle save of the sequence, for example index 5 of ten, so play resumes
        // neither at the start nor at the end.
        saved_ = saves[saves.size() / 2];
        platform_.tournament.bytes = saved_;
    }
    /// The splash goes and the questions it leads to are asked.
    void SplashGoes() {
        // The question comes from work queued when the splash goes, so events are processed before
        // any test looks at what was asked.
        SplashGone(form_);
        QCoreApplication::processEvents();
    }
    QString Panel(int panel) const { return form_.StatusBar1()->PanelText(panel); }

    const Course course_ = BuildCourse();
    std::string saved_;
    // Declared before form_, which takes platform_.Seams() when it is built.
    TestPlatform platform_{1000};
    TForm1 form_{platform_.Seams()};
};

// First checks that processing events with a file present asks nothing while the splash is up;
// then removes the file and checks that the splash's going asks nothing either.
TEST_F(ContinueTournament, NothingIsAskedBeforeTheSplashHasGoneNorWithoutAFile) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(platform_.prompt.asked.empty());
    platform_.tournament.bytes.reset();
    SplashGoes();
    EXPECT_TRUE(platform_.prompt.asked.empty());
    EXPECT_EQ(form_.GameState().playState, PlayState::Idle);
}

TEST_F(ContinueTournament, YesGoesOnWithTheSameHolePlayerAndFigures) {
    // Decodes the same bytes separately, so every restored value has an independent expectation.
    const SavedTournament saved = *DecodeTournament(saved_, course_).saved;
    platform_.prompt.answer = Prompt::Answer::Yes;
    SplashGoes();
    ASSERT_EQ(platform_.prompt.asked.size(), 1u);
    const RecordingPrompt::Question& asked = platform_.prompt.asked[0];
    EXPECT_EQ(asked.text, kQuestion);
    EXPECT_EQ(asked.caption, "Quelvane");
    EXPECT_EQ(asked.buttons, Prompt::Buttons::YesNo);
    EXPECT_EQ(asked.defaultAnswer, Prompt::Answer::Yes);

    const Game& game = form_.GameState();
    const Tournament& t = game.tournament;
    EXPECT_EQ(game.playState, saved.playState);
    EXPECT_EQ(t.currentHole, saved.tournament.currentHole);
    EXPECT_EQ(t.currentPlayer, saved.tournament.currentPlayer);
    EXPECT_EQ(game.solid.faceCount, course_[t.currentHole].faceCount);
    const PlayerRecord& player = t.players[t.currentPlayer];
    EXPECT_EQ(player.totalStrokes, saved.tournament.players[t.currentPlayer].totalStrokes);
    EXPECT_EQ(Panel(kPlayerPanel), QString::number(t.currentPlayer));
    EXPECT_EQ(Panel(kNamePanel).toStdString(), player.name);
    EXPECT_EQ(Panel(kHolePanel).toStdString(),
              HoleText(t.currentHole, course_[t.currentHole].name));
    // Panels 4 to 7 carry the four score texts of the current player at the current hole.
    const auto scores = ScorePanelTexts(player, t.currentHole);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Panel(4 + i).toStdString(), scores[i]);
    EXPECT_EQ(Panel(kPromptPanel), kHitPrompt);
    EXPECT_FALSE(form_.Start->isEnabled());
    EXPECT_TRUE(form_.Stop->isEnabled());
    EXPECT_TRUE(form_.Scoreboard->isEnabled());
    // Continuing leaves the file exactly as it was; nothing is rewritten on resume.
    EXPECT_EQ(platform_.tournament.bytes, saved_);
}

TEST_F(ContinueTournament, NoDiscardsTheFileAndShowsTheStartScreen) {
    platform_.prompt.answer = Prompt::Answer::No;
    SplashGoes();
    ASSERT_EQ(platform_.prompt.asked.size(), 1u);
    EXPECT_FALSE(platform_.tournament.Exists());
    EXPECT_EQ(form_.GameState().playState, PlayState::Idle);
    EXPECT_EQ(Panel(kPromptPanel), kSelectPlayersPrompt);
    EXPECT_TRUE(form_.Players->isEnabled());
}

TEST_F(ContinueTournament, AnUnusableFileIsReportedInOneSentenceAndKeptAside) {
    // Cut to its first 100 bytes, the file fails to decode as cut short; those bytes are moved to
    // keptAside and the file itself is gone.
    platform_.tournament.bytes = saved_.substr(0, 100);
    SplashGoes();
    ASSERT_EQ(platform_.prompt.asked.size(), 1u);
    const RecordingPrompt::Question& told = platform_.prompt.asked[0];
    EXPECT_EQ(told.text, "The interrupted tournament cannot be continued: the file is cut short.");
    EXPECT_EQ(told.caption, "Quelvane");
    EXPECT_EQ(told.buttons, Prompt::Buttons::Ok);
    EXPECT_EQ(platform_.tournament.keptAside, saved_.substr(0, 100));
    EXPECT_FALSE(platform_.tournament.Exists());
    EXPECT_EQ(form_.GameState().playState, PlayState::Idle);
}

// Answering No to the exit question keeps the window open (close returns false) and writes
// nothing; Yes closes it and writes once, and the written bytes decode to the current player.
TEST_F(ContinueTournament, ClosingDuringPlayKeepsTheTournamentOnlyAfterYes) {
    platform_.prompt.answer = Prompt::Answer::Yes;
    SplashGoes();
    const int writes = platform_.tournament.writes;
    platform_.prompt.answer = Prompt::Answer::No;
    EXPECT_FALSE(form_.close());
    EXPECT_EQ(platform_.tournament.writes, writes);
    platform_.prompt.answer = Prompt::Answer::Yes;
    EXPECT_TRUE(form_.close());
    EXPECT_EQ(platform_.tournament.writes, writes + 1);
    EXPECT_EQ(platform_.prompt.asked.back().caption, "Exit Quelvane?");
    const TournamentVerdict kept = DecodeTournament(*platform_.tournament.bytes, course_);
    ASSERT_TRUE(kept.saved) << kept.reason;
    EXPECT_EQ(kept.saved->tournament.currentPlayer, form_.GameState().tournament.currentPlayer);
}
}  // namespace
