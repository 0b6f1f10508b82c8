// How long one frame of the attract animation takes: the pure step alone, and the step
// with the main window's drawing: grass over the last frame's balls and shadows, then the
// new shadows and balls.
#include <benchmark/benchmark.h>

#include <vector>

#include "adapters/standard_random.h"
#include "course/catalogue.h"
#include "play/attract.h"
#include "render/game_screen.h"
#include "render/raster.h"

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

void AttractFramePainted(benchmark::State& state) {
    const Course course = BuildCourse();
    StandardRandom random;
    Attract attract;
    SeedAttract(attract, random);
    AttractPicture picture;
    GameScreen screen;
    for (auto _ : state) {
        AttractStep(attract, course, random, picture);
        benchmark::DoNotOptimize(screen.ShowAttract(picture));
    }
}
BENCHMARK(AttractFramePainted)->Unit(benchmark::kMicrosecond);

// The same frame as the running game meets it: 20 ms after the last one, when other work has
// pushed the pictures out of the caches, and followed by the window's copy of the repainted
// box into its backing store. Whoever touches a picture first pays for bringing it back, so
// the drawing and the copy are timed together.
void AttractFrameShownCold(benchmark::State& state) {
    const Course course = BuildCourse();
    StandardRandom random;
    Attract attract;
    SeedAttract(attract, random);
    AttractPicture picture;
    GameScreen screen;
    QImage backingStore(GameScreen::kWidth, GameScreen::kHeight, QImage::Format_RGB32);
    std::vector<char> otherWork(16 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        AttractStep(attract, course, random, picture);
        for (std::size_t at = 0; at < otherWork.size(); at += 64) ++otherWork[at];
        benchmark::ClobberMemory();
        state.ResumeTiming();
        const QRect box = screen.ShowAttract(picture);
        BlitRect(screen.WindowPicture(), box.x(), box.y(), backingStore, box.x(), box.y(),
                 box.width(), box.height());
        benchmark::DoNotOptimize(backingStore.constBits());
    }
}
BENCHMARK(AttractFrameShownCold)->Unit(benchmark::kMicrosecond);
}  // namespace
