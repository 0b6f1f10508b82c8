// What the main window's pictures cost per frame at a device pixel ratio (the argument, in
// hundredths): a turn's spinning intro, which draws the whole hole scene and presents it,
// and a frame of the attract animation, also as the running game meets it. At a whole ratio only
// the course-pixel pictures are drawn; at a fractional one every frame is drawn again at the
// screen's resolution.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <vector>

#include "adapters/standard_random.h"
#include "course/catalogue.h"
#include "play/attract.h"
#include "play/game.h"
#include "render/game_screen.h"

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

// The attract animation from its first frame, on a screen of the game's, each frame drawn
// into a window's picture over the box it repaints, as the main window's painter asks.
struct AttractFrames {
    AttractFrames() { SeedAttract(attract, random); }
    void ShowNext() {
        AttractStep(attract, course, random, picture);
        const QRect repainted = screen.ShowAttract(picture);
        QPainter painter(&window);
        screen.Paint(painter, QRegion(repainted));
    }
    void SetDeviceRatio(qreal ratio) {
        screen.SetDeviceRatio(ratio);
        window = QImage((QSizeF(GameScreen::kWidth, GameScreen::kHeight) * ratio).toSize(),
                        QImage::Format_RGB32);
        window.setDevicePixelRatio(ratio);
    }
    const Course course = BuildCourse();
    StandardRandom random;
    Attract attract;
    AttractPicture picture;
    GameScreen screen;
    QImage window{GameScreen::kWidth, GameScreen::kHeight, QImage::Format_RGB32};
};

void AttractFrame(benchmark::State& state) {
    AttractFrames frames;
    frames.SetDeviceRatio(static_cast<qreal>(state.range(0)) / 100);
    for (auto _ : state) {
        frames.ShowNext();
        benchmark::DoNotOptimize(frames.window.constBits());
    }
}
BENCHMARK(AttractFrame)->Arg(100)->Arg(150)->Arg(125)->Arg(200)->Unit(benchmark::kMicrosecond);

// An attract frame as the running game meets it, at 100 %: 20 ms after the last one, when
// other work has pushed the pictures out of the caches.
void AttractFrameShownCold(benchmark::State& state) {
    AttractFrames frames;
    std::vector<char> otherWork(16 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t at = 0; at < otherWork.size(); at += 64) ++otherWork[at];
        benchmark::ClobberMemory();
        state.ResumeTiming();
        frames.ShowNext();
        benchmark::DoNotOptimize(frames.window.constBits());
    }
}
BENCHMARK(AttractFrameShownCold)->Unit(benchmark::kMicrosecond);
}  // namespace
