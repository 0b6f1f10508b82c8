#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/play/play_rig.h"

/// Plays a whole tournament through `loop`: `players` players (slots 1..players) play
/// `holes` holes in random order with a fixed cycle of drags. `holeStarted` hears the number
/// of each hole begun after the first (2, 3, ...).
inline void PlayTournament(
    Game& game, PlayLoop& loop, Random& random, int players, HoleCountMode holes,
    const std::function<void(int)>& holeStarted = [](int) {}) {
    InitCourse(game);
    std::int64_t ticks = 1000000;
    loop.StartClock(ticks);
    random.Seed(2026);
    for (int p = 1; p <= players; ++p) {
        game.tournament.players[p].name = "Player " + std::to_string(p);
        game.tournament.players[p].status = PlayerStatus::Playing;
    }
    game.tournament.holeCountMode = holes;
    game.tournament.holeOrder = HoleOrder::Random;
    game.tournament.playerOrder = PlayerOrder::LastFirst;
    loop.StartTournamentPlay();
    static constexpr int kDrags[][2] = {{-40, 25}, {60, -10}, {-15, -70}, {90, 45}, {30, 80}};
    int drag = 0, holesStarted = 1;
    for (int step = 0; step < 2000000 && game.playState != PlayState::Idle; ++step) {
        if (game.playState == PlayState::Aiming) {
            const int x = static_cast<int>(game.ballOnScreen.screenX);
            const int y = static_cast<int>(game.ballOnScreen.screenY) - 7;
            const auto& d = kDrags[drag++ % std::size(kDrags)];
            loop.MouseDown(drag % 3 ? MouseButton::Left : MouseButton::Right, x, y);
            loop.MouseMove(x + d[0], y + d[1]);
            loop.MouseUp(x + d[0], y + d[1]);
            continue;
        }
        const int hole = game.tournament.currentHole;
        loop.AppIdle(ticks += 20);
        if (game.tournament.currentHole != hole) holeStarted(++holesStarted);
    }
}

/// Every tournament file written while PlayTournament plays, from the first turn to the
/// last, and the file the game keeps when it exits in the middle of the third hole.
inline std::vector<std::string> TournamentSaves(const Course& course, int players,
                                                HoleCountMode holes) {
    MemoryStore store;
    std::vector<std::string> saves;
    struct Collecting : MemoryTournamentFile {
        explicit Collecting(std::vector<std::string>& into) : saves(into) {}
        bool Write(const std::string& written) override {
            saves.push_back(written);
            return MemoryTournamentFile::Write(written);
        }
        std::vector<std::string>& saves;
    } file{saves};
    PlayRig rig{course, store, file};
    PlayTournament(rig.game, rig.loop, rig.random, players, holes, [&rig](int holesStarted) {
        if (holesStarted == 3) rig.loop.KeepTournamentOnExit();
    });
    return saves;
}
