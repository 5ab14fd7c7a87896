// Two gestures that run once per pointer move while the author drags: a strip
// move with twenty buttons, and a handle move that resizes the text area.
// Each is measured on the model alone and with the canvas window attached
// (real widgets, offscreen), and must stay far below a 16 ms frame.

#include "bench/editor_bench_fixture.h"
#include "editor/interaction/canvas_interaction.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The canvas with the text area selected, so that its handles show.
struct BenchGestures : orv::bench::TwentyButtonCanvas {
    orv::CanvasInteraction interaction{model, settings, flags, layer};

    explicit BenchGestures(bool withWindow) : TwentyButtonCanvas({.withWindow = withWindow}) {
        interaction.selectTextArea();
        if (window)
            QApplication::processEvents();
    }
};

// The pointer goes back and forth by a pixel, so the strip stays in place.
void stripDragMove(benchmark::State& state, bool withWindow) {
    BenchGestures g(withWindow);
    g.interaction.onButtonPress(0, orv::MouseButton::right, 150, 150);
    for (int i = 0; i < 6; ++i)
        g.interaction.onButtonMove(0, 150, 150);
    double x = 165;
    for (auto _ : state) {
        g.interaction.onButtonMove(0, x, 150);
        x = x == 165 ? 135 : 165;
        benchmark::DoNotOptimize(g.model.state().slot(19).rect.left);
    }
}

void handleMove(benchmark::State& state, bool withWindow) {
    BenchGestures g(withWindow);
    g.interaction.onHandlePress(orv::SizingHandle::bottomRight);
    double x = 15;
    for (auto _ : state) {
        g.interaction.onHandleMove(x, x);
        x = -x;
        benchmark::DoNotOptimize(g.model.state().textRight);
    }
}

void BM_StripDragMove20Buttons(benchmark::State& state) {
    stripDragMove(state, false);
}
void BM_StripDragMove20ButtonsOnWindow(benchmark::State& state) {
    stripDragMove(state, true);
}
void BM_HandleMove(benchmark::State& state) {
    handleMove(state, false);
}
void BM_HandleMoveOnWindow(benchmark::State& state) {
    handleMove(state, true);
}

} // namespace

BENCHMARK(BM_StripDragMove20Buttons)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_StripDragMove20ButtonsOnWindow)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_HandleMove)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_HandleMoveOnWindow)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    return orv::bench::runBenchmarks(argc, argv);
}
