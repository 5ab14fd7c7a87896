// The canvas's two hot paths: a layout pass with twenty buttons, and a
// pointer move over a button that changes the text area's text. Each is
// measured on the model alone and with the canvas window attached (real
// widgets, offscreen). Yields are counted by the scripted layer, not run, so
// the figures hold the pass's own work and not the repaints it lets happen.

#include "bench/editor_bench_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

struct BenchCanvas : orv::bench::TwentyButtonCanvas {
    explicit BenchCanvas(bool withWindow)
        : TwentyButtonCanvas({.withWindow = withWindow, .logo = true, .describeFirstTwo = true}) {}
};

void layoutPass(benchmark::State& state, bool withWindow) {
    BenchCanvas canvas(withWindow);
    canvas.layer.yields = 0;
    for (auto _ : state) {
        canvas.model.layoutCanvas();
        benchmark::DoNotOptimize(canvas.model.state().slot(19).rect.top);
    }
    state.counters["yields"] =
        benchmark::Counter(canvas.layer.yields, benchmark::Counter::kAvgIterations);
}

void BM_LayoutCanvas20Buttons(benchmark::State& state) {
    layoutPass(state, false);
}
void BM_LayoutCanvas20ButtonsOnWindow(benchmark::State& state) {
    layoutPass(state, true);
}

// Alternates between two buttons so that every move changes the text.
void BM_PointerMoveChangesHoverText(benchmark::State& state) {
    BenchCanvas canvas(false);
    using Kind = orv::CanvasModel::PointerTarget::Kind;
    int slot = 0;
    for (auto _ : state) {
        slot = 1 - slot;
        canvas.model.pointerMoved({Kind::button, slot});
    }
    if (canvas.model.state().labelText != canvas.buttons[slot].description)
        state.SkipWithError("the text did not follow the pointer");
}

// The move as the window receives it; with `repaint`, the text area is also
// painted again at once, as the next frame would.
void pointerMoveOnWindow(benchmark::State& state, bool repaint) {
    BenchCanvas canvas(true);
    int slot = 0;
    for (auto _ : state) {
        slot = 1 - slot;
        QPushButton* button = canvas.window->button(slot);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        if (repaint)
            canvas.window->textArea()->repaint();
    }
    if (canvas.window->textArea()->text() !=
        QString::fromStdString(canvas.buttons[slot].description))
        state.SkipWithError("the text did not follow the pointer");
}

void BM_PointerMoveChangesHoverTextOnWindow(benchmark::State& state) {
    pointerMoveOnWindow(state, false);
}
void BM_PointerMoveChangesHoverTextAndRepaints(benchmark::State& state) {
    pointerMoveOnWindow(state, true);
}

} // namespace

BENCHMARK(BM_LayoutCanvas20Buttons)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LayoutCanvas20ButtonsOnWindow)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PointerMoveChangesHoverText)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PointerMoveChangesHoverTextOnWindow)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PointerMoveChangesHoverTextAndRepaints)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    return orv::bench::runBenchmarks(argc, argv);
}
