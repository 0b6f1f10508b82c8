// A stand-in for the running game, for the test that kills it:
//   tournament_file_helper FILE SEED   plays tournament after tournament on the real file,
//                                      continuing the one it finds, now and then quitting
//                                      and starting again as a player would; says "playing"
//                                      once the first turn has been written
#include <QCoreApplication>
#include <iostream>
#include <random>

#include "adapters/standard_random.h"
#include "adapters/tournament_save_file.h"
#include "course/catalogue.h"
#include "play/play_loop.h"
#include "records/load_records.h"
#include "tests/platform_doubles.h"
#include "tests/play/fake_play_host.h"
#include "tests/recording_prompt.h"

// Qt keeps some allocations for the life of the process; leak reports would be noise.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {
// One start of the game: continues the tournament in the file or starts a new one, and
// plays until the tournament ends or the player quits.
void PlayOnce(const Course& course, TournamentSaveFile& file, MemoryStore& store,
              std::mt19937& chance, bool& said) {
    Game game{course};
    FakePlayHost host;
    StandardRandom random;
    RecordingPrompt prompt;
    RecordsKeeper records{store, prompt};
    PlayLoop loop{game, host, random, records, file};
    InitCourse(game);
    LoadRecords(game.fame, records);
    std::int64_t ticks = 100000;
    loop.StartClock(ticks);
    random.Seed(chance());
    const PlayLoop::Interrupted found = loop.FindInterruptedTournament();
    if (found.kind == PlayLoop::Interrupted::Kind::Refused) {
        std::cout << "refused: " << found.reason << std::endl;
        std::exit(3);
    }
    if (found.kind == PlayLoop::Interrupted::Kind::Waiting) {
        loop.ContinueTournament();
    } else {
        for (int p = 1; p <= 4; ++p) {
            game.tournament.players[p].name = "Player " + std::to_string(p);
            game.tournament.players[p].status = PlayerStatus::Playing;
        }
        game.tournament.holeCountMode = HoleCountMode::Six;
        game.tournament.holeOrder = HoleOrder::Random;
        loop.StartTournamentPlay();
    }
    if (!said) {
        said = true;
        std::cout << "playing" << std::endl;
    }
    std::uniform_int_distribution<int> drag(-120, 120), quit(0, 40);
    while (game.playState != PlayState::Idle) {
        if (game.playState == PlayState::Aiming) {
            if (quit(chance) == 0) break;
            const int x = static_cast<int>(game.ballOnScreen.screenX);
            const int y = static_cast<int>(game.ballOnScreen.screenY) - 7;
            loop.MouseDown(MouseButton::Right, x, y);
            loop.MouseUp(x + drag(chance), y + drag(chance));
        }
        loop.AppIdle(ticks += 20);
        if (game.playState == PlayState::TurnIntro && game.intro.frame == 3 && quit(chance) == 0)
            break;
    }
    // "Exit Quelvane?" answered Yes, or the tournament is over and nothing is asked.
    loop.KeepTournamentOnExit();
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: tournament_file_helper FILE SEED\n";
        return 2;
    }
    TournamentSaveFile file(QString::fromLocal8Bit(argv[1]));
    std::mt19937 chance(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)));
    const Course course = BuildCourse();
    MemoryStore store;
    bool said = false;
    for (;;) PlayOnce(course, file, store, chance, said);
}
