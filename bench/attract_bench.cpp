// How long the pure step of one attract frame takes; bench/game_screen_bench.cpp times the
// window's drawing of it.
#include <benchmark/benchmark.h>

#include "adapters/standard_random.h"
#include "course/catalogue.h"
#include "play/attract.h"

namespace {
void AttractStepOnly(benchmark::State& state) {
    const Course course = BuildCourse();
    StandardRandom random;
    Attract attract;
    SeedAttract(attract, random);
    AttractPicture picture;
    for (auto _ : state) {
        AttractStep(attract, course, random, picture);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(AttractStepOnly)->Unit(benchmark::kMicrosecond);
}  // namespace
