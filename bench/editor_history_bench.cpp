// A step's snapshot and an undo's restore with twenty buttons in use, each
// with a command, an argument and a description of a few lines. The restore
// includes the layout pass it runs, on the model alone and with the editor's
// windows attached (real widgets, offscreen). Yields are counted by the
// scripted layer, not run.

#include "bench/editor_bench_fixture.h"

#include <benchmark/benchmark.h>

namespace {

using BenchEditor = orv::bench::TwentyButtonEditor;

// Each iteration changes the gap without a layout pass and records the step:
// a snapshot of the whole menu, its comparison with the last and its storing.
void BM_SnapshotOfAStep20Buttons(benchmark::State& state) {
    BenchEditor editor(false);
    int gap = 2;
    for (auto _ : state) {
        gap = gap == 2 ? 3 : 2;
        editor.model->panel().settings().buttonGap = gap;
        editor.model->recordStep();
    }
    if (!editor.model->history().canUndo())
        state.SkipWithError("no step was recorded");
}

// Each iteration goes one step back or forth between two states that differ
// in the strip's orientation, so that every restore moves all twenty buttons.
void restore(benchmark::State& state, bool withWindows) {
    BenchEditor editor(withWindows);
    editor.model->takeStep([&] { editor.model->panel().chooseOrientation(1); });
    bool back = true;
    for (auto _ : state) {
        if (back)
            editor.model->undo();
        else
            editor.model->redo();
        back = !back;
    }
    if (editor.model->canvas().state().slot(19).visible != true)
        state.SkipWithError("the strip was not laid out");
}

void BM_UndoRestore20Buttons(benchmark::State& state) {
    restore(state, false);
}
void BM_UndoRestore20ButtonsOnWindows(benchmark::State& state) {
    restore(state, true);
}

} // namespace

BENCHMARK(BM_SnapshotOfAStep20Buttons)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_UndoRestore20Buttons)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_UndoRestore20ButtonsOnWindows)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    return orv::bench::runBenchmarks(argc, argv);
}
