// Keeping a running tournament in its file: written whenever a turn has been given, so
// that a crash loses at most the stroke in play, and continued at the next start.
#include <utility>

#include "course/solid.h"
#include "play/play_loop.h"
#include "play/replay_keeping.h"
#include "records/enter_result.h"
#include "records/save_records.h"

void PlayLoop::KeepTournamentIfDue() {
    if (!keepDue_) return;
    keepDue_ = false;
    const bool over = game_.playState == PlayState::TournamentOver;
    // The file records the finished holes before they are entered: a crash in between
    // leaves them in the file, entered at the next start if their lists lack them.
    const bool finished = std::exchange(holeFinished_, false);
    if (!over || finished) WriteTournamentFile();
    if (finished) {
        // The finished hole is on the disk before it reaches the Hole of Fame.
        if (!file_.Settle()) TellNotKept();
        EnterUnlisted(std::exchange(unentered_, {}), game_.tournament);
        if (!over) WriteTournamentFile();
    }
    if (over) file_.Remove();
}

SavedTournament PlayLoop::Snapshot() const {
    SavedTournament saved;
    saved.tournament = game_.tournament;
    saved.ball = game_.ball;
    saved.view = game_.view;
    saved.intro = game_.intro;
    saved.stroke = game_.stroke;
    saved.playState = game_.playState;
    saved.random = random_.State();
    saved.unenteredResults = unentered_;
    return saved;
}

void PlayLoop::WriteTournamentFile() {
    if (!file_.Write(EncodeTournament(Snapshot()))) TellNotKept();
}

void PlayLoop::TellNotKept() {
    if (toldNotKept_) return;
    toldNotKept_ = true;
    records_.prompt.Ask("The tournament cannot be saved to " + file_.Location() +
                            ".\nPlay goes on, but it cannot be continued after the game ends.",
                        "Warning", Prompt::Buttons::Ok, Prompt::Icon::Exclamation,
                        Prompt::Answer::Ok);
}

void PlayLoop::EnterUnlisted(const std::vector<FameResult>& results, const Tournament& tournament) {
    std::vector<FameResult> unlisted;
    for (const FameResult& result : results)
        if (!IsListed(game_.fame, result)) unlisted.push_back(result);
    EnterAndSaveResults(game_.fame, unlisted, records_);
    if (records_.replays)
        KeepReplays(game_.fame, tournament, unlisted, game_.course, *records_.replays);
}

PlayLoop::Interrupted PlayLoop::FindInterruptedTournament() {
    interrupted_.reset();
    if (!file_.Exists()) return {};
    const std::optional<std::string> bytes = file_.Read();
    TournamentVerdict verdict = bytes ? DecodeTournament(*bytes, game_.course)
                                      : TournamentVerdict{std::nullopt, "the file cannot be read"};
    if (!verdict.saved) {
        file_.KeepAside();
        return {Interrupted::Kind::Refused, verdict.reason};
    }
    SavedTournament& saved = *verdict.saved;
    if (!saved.unenteredResults.empty())
        EnterUnlisted(std::exchange(saved.unenteredResults, {}), saved.tournament);
    if (saved.playState == PlayState::TournamentOver) {
        file_.Remove();
        return {};
    }
    interrupted_ = std::move(saved);
    return {Interrupted::Kind::Waiting, ""};
}

void PlayLoop::ContinueTournament() {
    if (!interrupted_) return;
    const SavedTournament saved = *std::exchange(interrupted_, std::nullopt);
    game_.tournament = saved.tournament;
    game_.ball = saved.ball;
    game_.view = saved.view;
    game_.intro = saved.intro;
    game_.stroke = saved.stroke;
    game_.aim = AimDrag{};
    game_.drop.frame = -1;
    random_.Seed(saved.random);
    LoadHole(game_.course, game_.tournament.currentHole, game_.solid);

    // The hole as it was drawn for this turn; a turn intro still spinning goes on from there.
    game_.playState = saved.playState;
    ShowSceneWithBall();
    WriteTurnPanels();
    host_.RepaintScoreboard();
    host_.SetTournamentMenus(true);
}

void PlayLoop::DiscardTournament() {
    interrupted_.reset();
    file_.Remove();
}

void PlayLoop::KeepTournamentOnExit() {
    // A ball in play: the file already holds the tournament as it stood before the stroke.
    if (game_.playState == PlayState::Aiming || game_.playState == PlayState::TurnIntro)
        WriteTournamentFile();
}
