// Hostile tournament files: thousands of seeded mutations of real saves (bytes flipped,
// cut, repeated or replaced; many with their length and check value made to fit again, so
// that they reach the checks of every field). Each is read as the game reads it at start-up,
// and whatever is accepted is continued for a few hundred frames and strokes. Nothing may
// crash or read past a table. QUELVANE_FUZZ_SEED and QUELVANE_FUZZ_COUNT pick another run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "course/catalogue.h"
#include "play/saved_tournament.h"
#include "tests/play/crc32.h"
#include "tests/play/fuzz_settings.h"
#include "tests/play/tournament_saves.h"

namespace {

void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// One damaged file, drawn from one seed.
class Mutation {
public:
    Mutation(std::uint32_t seed, const std::vector<std::string>& saves) : random_(seed) {
        text = saves[Draw(0, static_cast<int>(saves.size()) - 1)];
        // Half of them carry one damage only, which more often passes for a real save.
        for (int damages = Draw(0, 1) ? 1 : Draw(2, 4); damages > 0; --damages) DamageOnce();
        // Most files get a length and check value that fit, as a hostile file would.
        if (Draw(0, 4) != 0 && text.size() >= 14) {
            PutU32(text, 6, static_cast<std::uint32_t>(text.size() - 14));
            text.resize(text.size() - 4);
            text += std::string(4, '\0');
            PutU32(text, text.size() - 4, Crc32(text.substr(0, text.size() - 4)));
        }
    }
    std::string text;

private:
    int Draw(int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random_);
    }
    void DamageOnce() {
        if (text.empty()) return;
        const int at = Draw(0, static_cast<int>(text.size()) - 1);
        switch (Draw(0, 5)) {
            case 0:  // bits flipped
                for (int n = Draw(1, 6); n > 0; --n)
                    text[Draw(0, static_cast<int>(text.size()) - 1)] ^=
                        static_cast<char>(1 << Draw(0, 7));
                break;
            case 1:  // a byte set to an extreme
                text[at] = static_cast<char>(Draw(0, 1) ? 0xFF : (Draw(0, 1) ? 0x80 : 0x7F));
                break;
            case 2:  // cut short
                text.resize(at);
                break;
            case 3:  // a stretch repeated
                text.insert(at, text.substr(at, Draw(1, 40)));
                break;
            case 4:  // a stretch lost
                text.erase(at, Draw(1, 40));
                break;
            case 5:  // a float made NaN or huge
                if (at + 4 <= static_cast<int>(text.size()))
                    PutU32(text, at, Draw(0, 1) ? 0x7FC00000u : 0x7F7FFFFFu);
                break;
        }
    }
    std::mt19937 random_;
};

TEST(SavedTournamentFuzz, MutatedSavesAreRefusedOrContinueSafely) {
    const Course course = BuildCourse();
    std::vector<std::string> saves = TournamentSaves(course, 4, HoleCountMode::Six);
    const std::vector<std::string> full = TournamentSaves(course, 8, HoleCountMode::Twelve);
    saves.insert(saves.end(), full.begin(), full.end());
    const std::uint32_t seed = FuzzSetting("QUELVANE_FUZZ_SEED", 20261213);
    const std::uint32_t count = FuzzSetting("QUELVANE_FUZZ_COUNT", 10000);
    int accepted = 0, continued = 0;
    for (std::uint32_t n = 0; n < count; ++n) {
        const Mutation mutation(seed + n, saves);
        MemoryStore store;
        MemoryTournamentFile file;
        file.bytes = mutation.text;
        PlayRig rig{course, store, file};
        Game& game = rig.game;
        PlayLoop& loop = rig.loop;
        InitCourse(game);
        std::int64_t ticks = 5000;
        loop.StartClock(ticks);
        const PlayLoop::Interrupted found = loop.FindInterruptedTournament();
        if (found.kind == PlayLoop::Interrupted::Kind::Refused) {
            ASSERT_FALSE(found.reason.empty());
            ASSERT_TRUE(file.keptAside.has_value());
            continue;
        }
        ++accepted;
        if (found.kind != PlayLoop::Interrupted::Kind::Waiting) continue;
        ++continued;
        loop.ContinueTournament();
        for (int frame = 0; frame < 200 && game.playState != PlayState::Idle; ++frame) {
            if (game.playState == PlayState::Aiming) {
                const int x = static_cast<int>(game.ballOnScreen.screenX);
                const int y = static_cast<int>(game.ballOnScreen.screenY) - 7;
                loop.MouseDown(MouseButton::Right, x, y);
                loop.MouseMove(x + 20 - frame % 40, y + 25);
                loop.MouseUp(x + 20 - frame % 40, y + 25);
            }
            loop.AppIdle(ticks += 20);
        }
    }
    // The mutations reach play, not only the check value.
    EXPECT_GT(continued, static_cast<int>(count) / 50);
    std::cout << count << " mutations: " << accepted << " accepted, " << continued
              << " continued\n";
}
}  // namespace
