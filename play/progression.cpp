/*
 * Moves a tournament forward: start, stop, next hole, next turn and a finished hole. StartNextHole
 * and NextTurn call each other. A hole with nobody left to play chooses the next hole, and a new
 * hole starts its first turn, until ChooseNextHole finds none and the state becomes
 * TournamentOver. Finished holes queue their results in unentered_ and set flags that
 * KeepTournamentIfDue acts on at the end of the frame step.
 */
#include "course/solid.h"
#include "play/fame_entry.h"
#include "play/play_loop.h"
#include "play/status_text.h"
#include "play/tournament.h"

void PlayLoop::StartTournamentPlay() {
    StartTournament(game_.tournament);
    StartNextHole();
    host_.RepaintScoreboard();
    game_.view.spin = static_cast<float>(random_.Next() % 360);
    if (game_.playState == PlayState::TournamentOver) return;  // nothing to play: close at once
    ShowSceneWithBall();
    // This overrides the TurnIntro that NextTurn just set, so the first turn is shown at once
    // without a spin.
    game_.playState = PlayState::Aiming;
    host_.SetTournamentMenus(true);
    // Writes the file now rather than waiting for the next frame step.
    KeepTournamentIfDue();
}

void PlayLoop::StopTournamentPlay() {
    // Only another inversion removes a shown aim line, so it is erased before the state leaves
    // Aiming.
    if (game_.aim.dragging || game_.keyboardAim.active) {
        InvertAimLine();
        game_.aim.dragging = false;
        game_.keyboardAim.active = false;
    }
    host_.SetTournamentMenus(false);
    game_.playState = PlayState::Idle;
    game_.drop.frame = -1;
    // With the file gone, the stopped tournament is not offered for continuing.
    file_.Remove();
    for (int panel = 0; panel <= 7; ++panel) host_.SetPanelText(panel, "");
    host_.SetPanelText(kPromptPanel, kSelectPlayersPrompt);
    ShowCurrentFlag();
}

void PlayLoop::StartNextHole() {
    Tournament& tournament = game_.tournament;
    // Player 0 means nobody is on turn, so the ball swap in NextTurn stores the live ball into
    // slot 0.
    tournament.currentPlayer = 0;
    tournament.previousPlayer = 0;
    const bool over = !ChooseNextHole(tournament, random_);
    if (over) {
        game_.playState = PlayState::TournamentOver;
        keepDue_ = true;  // the file goes, once the last results are entered
    }

    const Hole& hole = game_.course[tournament.currentHole];
    // This runs before the over check, so players are reset and placed on the tee even when the
    // tournament ends.
    for (int p = 1; p <= kPlayerSlots; ++p) {
        if (tournament.players[p].status == PlayerStatus::Absent) continue;
        tournament.players[p].status = PlayerStatus::Playing;
        PlaceOnTee(tournament.playerBall[p], hole);
    }
    if (over) return;
    LoadHole(game_.course, tournament.currentHole, game_.solid);
    NextTurn();
}

void PlayLoop::NextTurn() {
    Tournament& tournament = game_.tournament;
    // Every turn starts at a tilt of -60 degrees.
    game_.view.tilt = -60.0f;
    // A result of 0 means nobody is left on this hole. The next hole then starts, which may end
    // the tournament.
    if (ChooseNextPlayer(tournament, random_) == 0) {
        StartNextHole();
        host_.RepaintScoreboard();
    } else {
        ShowCurrentFlag();
        host_.RepaintScoreboard();

        game_.intro.frame = 0;
        // Length is 10..90 from % 81 + 10, and an even draw spins the view anticlockwise.
        game_.intro.length = random_.Next() % 81 + 10;
        game_.intro.spinStep = random_.Next() % 2 == 0 ? 2.0f : -2.0f;
        game_.playState = PlayState::TurnIntro;

        RecomputeOverPar(tournament, game_.course, tournament.currentPlayer,
                         tournament.currentHole);
        WriteTurnPanels();
        // The file records this turn at the end of the frame step.
        keepDue_ = true;
    }
    // The live ball waits in the previous player's slot; the new player's ball comes out.
    tournament.playerBall[tournament.previousPlayer] = game_.ball;
    game_.ball = tournament.playerBall[tournament.currentPlayer];
    ShowCurrentFlag();
}

void PlayLoop::FinishPlayerHole() {
    Tournament& tournament = game_.tournament;
    const int player = tournament.currentPlayer, hole = tournament.currentHole;
    // With nobody on turn or no valid hole, nothing is marked or queued.
    if (player < 1 || player > kPlayerSlots || !IsHoleNumber(hole)) return;
    tournament.players[player].status = PlayerStatus::Finished;
    tournament.players[player].holeDone[hole] = 1;
    // Entered at the end of the step, after the file has recorded the hole as finished, so
    // that a continued tournament never plays the stroke that finished it again.
    for (FameResult& result : FinishedHoleResults(tournament.players[player], hole)) {
        // Each result is tagged with the player's slot.
        result.player = player;
        unentered_.push_back(std::move(result));
    }
    // At the end of the step, the file is written first, and then the Hole of Fame is saved with
    // these results.
    holeFinished_ = true;
    keepDue_ = true;
}

void PlayLoop::WriteTurnPanels() {
    const Tournament& tournament = game_.tournament;
    const int player = tournament.currentPlayer, hole = tournament.currentHole;
    host_.SetPanelText(kPlayerPanel, std::to_string(player));
    host_.SetPanelText(kNamePanel, tournament.players[player].name);
    host_.SetPanelText(kHolePanel, HoleText(hole, game_.course[hole].name));
    WriteScorePanels();
    host_.SetPanelText(kPromptPanel, kHitPrompt);
    ShowCurrentFlag();
}

void PlayLoop::WriteScorePanels() {
    const Tournament& tournament = game_.tournament;
    const auto texts =
        ScorePanelTexts(tournament.players[tournament.currentPlayer], tournament.currentHole);
    // The four score texts go to panels 4..7 in order.
    for (int i = 0; i < 4; ++i) host_.SetPanelText(4 + i, texts[i]);
}
