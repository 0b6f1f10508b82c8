// What keeping the tournament costs the frame in which a ball comes to rest: the file's
// bytes made from the game state and handed to the writer thread, and apart from that the
// whole file written (temporary file, synced, renamed, folder synced), for the largest
// tournament: 8 players, 36 holes all played,
// names of 16 characters and a finished hole's results still to enter. Reading it back is
// what the start-up pays. The size of the file is reported as the counter "bytes".
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "adapters/tournament_save_file.h"
#include "course/catalogue.h"
#include "play/saved_tournament.h"

namespace {
const Course& TheCourse() {
    static const Course course = BuildCourse();
    return course;
}

SavedTournament LargestTournament() {
    const Course& course = TheCourse();
    SavedTournament saved;
    Tournament& t = saved.tournament;
    for (int p = 1; p <= kPlayerSlots; ++p) {
        PlayerRecord& player = t.players[p];
        player.name = "Sixteen letters" + std::to_string(p % 10);
        player.status = PlayerStatus::Playing;
        for (int h = 1; h <= kHoleCount; ++h) {
            player.strokes[h] = (h + p) % 7 + 1;
            player.overPar[h] = player.strokes[h] - course[h].par;
            player.holeDone[h] = h < kHoleCount;
        }
        t.playerBall[p].x = 12.5f * static_cast<float>(p);
        t.turnOrder[p] = p;
    }
    t.currentHole = kHoleCount;
    t.currentPlayer = 3;
    t.turnIndex = 3;
    for (int h = 0; h <= kHoleCount; ++h) t.holePlayed[h] = 1;
    saved.intro = {0, 50, 2.0f};
    saved.random = 0x12345678u;
    for (int s = 0; s <= kSeries36; ++s) {
        FameResult result;
        result.series = s;
        result.hole = s == 0 ? 35 : 0;
        result.name = t.players[1].name;
        for (int k = 1; k <= (s == 0 ? 1 : kSeriesHoles[s]); ++k) result.strokes[k] = 3;
        result.total = s == 0 ? NoResult : 3 * kSeriesHoles[s];
        saved.unenteredResults.push_back(result);
    }
    return saved;
}

void BM_EncodeTournament(benchmark::State& state) {
    const SavedTournament saved = LargestTournament();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = EncodeTournament(saved);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeTournament);

// One save as the frame makes it at the end of a turn: the bytes made and handed to the
// writer thread, a save still waiting being replaced by the newer one.
void BM_SaveTournamentInFrame(benchmark::State& state) {
    QTemporaryDir dir;
    TournamentSaveFile file(dir.path() + "/Dolvarn/Quelvane/tournament");
    const SavedTournament saved = LargestTournament();
    for (auto _ : state) {
        if (!file.Write(EncodeTournament(saved))) state.SkipWithError("cannot write");
    }
    file.Settle();
}
BENCHMARK(BM_SaveTournamentInFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One save until it is on the disk: what the writer thread spends, and what the frame in
// which a player finishes a hole waits before the Hole of Fame is saved.
void BM_SaveTournamentToDisk(benchmark::State& state) {
    QTemporaryDir dir;
    TournamentSaveFile file(dir.path() + "/Dolvarn/Quelvane/tournament");
    const SavedTournament saved = LargestTournament();
    for (auto _ : state) {
        file.Write(EncodeTournament(saved));
        if (!file.Settle()) state.SkipWithError("cannot write");
    }
}
BENCHMARK(BM_SaveTournamentToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadTournamentFile(benchmark::State& state) {
    QTemporaryDir dir;
    TournamentSaveFile file(dir.path() + "/Dolvarn/Quelvane/tournament");
    file.Write(EncodeTournament(LargestTournament()));
    for (auto _ : state) {
        const TournamentVerdict verdict = DecodeTournament(*file.Read(), TheCourse());
        if (!verdict.saved) state.SkipWithError(verdict.reason.c_str());
    }
}
BENCHMARK(BM_ReadTournamentFile)->Unit(benchmark::kMicrosecond);
}  // namespace
