// What the main window's pictures cost per frame at a device pixel ratio (the argument, in
// hundredths): a turn's spinning intro, which draws the whole hole scene and presents it,
// and a frame of the attract animation, also as the running game meets it. At a whole ratio only
// the course-pixel pictures are drawn; at a fractional one every frame is drawn again at the
// screen's resolution.
#include <benchmark/benchmark.h>

#include <vector>

#include "adapters/standard_random.h"
#include "course/catalogue.h"
#include "play/attract.h"
#include "play/game.h"
#include "render/game_screen.h"
#include "render/raster.h"

namespace {
void IntroFrame(benchmark::State& state) {
    const Course course = BuildCourse();
    Game game{course};
    InitCourse(game);
    LoadHole(game.course, 1, game.solid);
    const Hole& hole = game.course[1];
    GameScreen screen;
    screen.SetDeviceRatio(static_cast<qreal>(state.range(0)) / 100);
    FrameDrawing drawing;
    drawing.ground = FrameDrawing::Ground::Hole;
    drawing.solid = &game.solid;
    drawing.scene = &game.scene;
    drawing.wallColour = hole.wallColour;
    drawing.show = FrameDrawing::Show::Whole;
    for (auto _ : state) {
        game.view.spin += 2.0f;
        PrepareScene(game.view, game.solid, game.scene, float(hole.teeX), float(hole.teeY),
                     float(hole.teeZ));
        benchmark::DoNotOptimize(screen.ShowFrame(drawing));
    }
}
BENCHMARK(IntroFrame)->Arg(100)->Arg(150)->Arg(125)->Arg(200)->Unit(benchmark::kMicrosecond);

// The attract animation from its first frame, on a screen of the game's.
struct AttractFrames {
    AttractFrames() { SeedAttract(attract, random); }
    QRect ShowNext() {
        AttractStep(attract, course, random, picture);
        return screen.ShowAttract(picture);
    }
    const Course course = BuildCourse();
    StandardRandom random;
    Attract attract;
    AttractPicture picture;
    GameScreen screen;
};

void AttractFrame(benchmark::State& state) {
    AttractFrames frames;
    frames.screen.SetDeviceRatio(static_cast<qreal>(state.range(0)) / 100);
    for (auto _ : state) benchmark::DoNotOptimize(frames.ShowNext());
}
BENCHMARK(AttractFrame)->Arg(100)->Arg(150)->Arg(125)->Arg(200)->Unit(benchmark::kMicrosecond);

// An attract frame as the running game meets it, at 100 %: 20 ms after the last one, when
// other work has pushed the pictures out of the caches, and followed by the window's copy of
// the repainted box into its backing store. Whoever touches a picture first pays for
// bringing it back, so the drawing and the copy are timed together.
void AttractFrameShownCold(benchmark::State& state) {
    AttractFrames frames;
    QImage backingStore(GameScreen::kWidth, GameScreen::kHeight, QImage::Format_RGB32);
    std::vector<char> otherWork(16 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t at = 0; at < otherWork.size(); at += 64) ++otherWork[at];
        benchmark::ClobberMemory();
        state.ResumeTiming();
        const QRect box = frames.ShowNext();
        BlitRect(frames.screen.WindowPicture(), box.x(), box.y(), backingStore, box.x(), box.y(),
                 box.width(), box.height());
        benchmark::DoNotOptimize(backingStore.constBits());
    }
}
BENCHMARK(AttractFrameShownCold)->Unit(benchmark::kMicrosecond);
}  // namespace
