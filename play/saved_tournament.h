#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "course/hole.h"
#include "play/ball_state.h"
#include "play/game.h"
#include "play/physics.h"
#include "play/play_state.h"
#include "play/tournament.h"
#include "records/hole_of_fame.h"
#include "view/view_transform.h"

/// Everything that decides how a running tournament goes on, as it stands after a turn has
/// been given (or when the game exits between strokes): enough to continue it exactly as
/// if it had never stopped.
struct SavedTournament {
    Tournament tournament;
    BallState ball;  ///< the live ball
    ViewAngles view;
    TurnIntro intro;
    StrokeState stroke;
    PlayState playState = PlayState::TurnIntro;
    std::uint32_t random = 0;  ///< the generator's state
    /// Results of holes just finished that may not have reached the Hole of Fame yet.
    std::vector<FameResult> unenteredResults;
};

/// The file's format number. Files of format 1, which kept no strokes, are read too; a file
/// of any other number is refused.
inline constexpr int kTournamentFormat = 2;

/// The bytes of the tournament file.
std::string EncodeTournament(const SavedTournament& saved);

/// What the file holds: a tournament that can be continued on `course`, or the reason
/// why it cannot (one phrase, fit to follow "cannot be continued: ").
struct TournamentVerdict {
    std::optional<SavedTournament> saved;
    std::string reason;
};

/// Reads and checks the tournament file; anything malformed, foreign or out of range is
/// refused, so that a continued tournament never indexes past a table.
TournamentVerdict DecodeTournament(std::string_view bytes, const Course& course);
