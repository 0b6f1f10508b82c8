// How long the score list takes to prove a 36-hole replay: the replay file read and its round
// played again with the game's own frames, then its counts compared with the code's, as the
// server does for every registration that brings a replay.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "bench/searched_replay.h"
#include "course/catalogue.h"
#include "play/replay_check.h"
#include "play/replay_file.h"
#include "records/score_code.h"
#include "web/replay_proof.h"

namespace {

void BM_ProveThirtySixHoleReplay(benchmark::State& state) {
    const Course course = BuildCourse();
    const Replay replay = SearchedReplay(course, "Bench");
    const std::optional<SeriesStrokes> counts = ThirtySixHoleCounts(VerifyReplay(replay, course));
    if (!counts) {
        state.SkipWithError("the stroke search did not finish every hole");
        return;
    }
    const std::string text = EncodeReplay(replay);
    NewScore score;
    score.name = "Bench";
    score.code = QString::fromStdString(EncodeScoreCode(*counts));
    score.score.strokes = *counts;
    const QByteArray bytes = QByteArray::fromStdString(text);
    for (auto _ : state) {
        const QString error = ReplayProofError(bytes, score, course);
        if (!error.isEmpty()) {
            state.SkipWithError(qUtf8Printable(error));
            return;
        }
        benchmark::DoNotOptimize(error);
    }
    int strokes = 0;
    for (const ReplayHole& hole : replay.holes) {
        strokes += static_cast<int>(hole.strokes.size());
    }
    state.counters["strokes"] = strokes;
    state.counters["replay_bytes"] = static_cast<double>(text.size());
}

}  // namespace

BENCHMARK(BM_ProveThirtySixHoleReplay)->Unit(benchmark::kMillisecond);
