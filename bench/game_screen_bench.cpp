// What the main window's pictures cost per frame at a device pixel ratio (the argument, in
// hundredths): a turn's spinning intro, which draws the whole hole scene and presents it,
// and a frame of the attract animation. At a whole ratio only the course-pixel pictures are
// drawn; at a fractional one every frame is drawn again at the screen's resolution.
#include <benchmark/benchmark.h>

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

void AttractFrame(benchmark::State& state) {
    const Course course = BuildCourse();
    StandardRandom random;
    Attract attract;
    SeedAttract(attract, random);
    AttractPicture picture;
    GameScreen screen;
    screen.SetDeviceRatio(static_cast<qreal>(state.range(0)) / 100);
    for (auto _ : state) {
        AttractStep(attract, course, random, picture);
        benchmark::DoNotOptimize(screen.ShowAttract(picture));
    }
}
BENCHMARK(AttractFrame)->Arg(100)->Arg(150)->Arg(125)->Arg(200)->Unit(benchmark::kMicrosecond);
}  // namespace
