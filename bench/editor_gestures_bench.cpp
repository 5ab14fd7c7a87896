// Two gestures that run once per pointer move while the author drags: a strip
// move with twenty buttons, and a handle move that resizes the text area.
// Each is measured on the model alone and with the canvas window attached
// (real widgets, offscreen), and must stay far below a 16 ms frame.

#include "canvas_interaction.h"
#include "canvas_window.h"
#include "scripted_window_layer.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct BenchGestures {
    orv::testing::ScriptedWindowLayer layer;
    orv::EditorFlags flags;
    orv::LayoutSettings settings;
    std::array<orv::MenuButton, orv::kButtonSlots> buttons;
    orv::CanvasModel model{layer, "/prog", flags, settings, buttons};
    orv::CanvasInteraction interaction{model, settings, flags, layer};
    std::unique_ptr<orv::CanvasWindow> window;

    explicit BenchGestures(bool withWindow) {
        if (withWindow)
            window = std::make_unique<orv::CanvasWindow>(model);
        model.createCanvas();
        settings.buttonCount = 20;
        settings.buttonHeight = 20;
        settings.buttonGap = 2;
        model.setDefaultText("Welcome");
        model.setTextRect(3000, 300, 9000, 3000);
        flags.loadingInProgress = false;
        flags.backgroundReloadPending = true; // the placeholder stays
        model.layoutCanvas();
        interaction.selectTextArea();
        if (window)
            QApplication::processEvents();
    }
    ~BenchGestures() { window.reset(); }
};

// The pointer goes back and forth by a pixel, so the strip stays in place.
void stripDragMove(benchmark::State& state, bool withWindow) {
    BenchGestures g(withWindow);
    g.interaction.onButtonPress(0, orv::kRightButton, 150, 150);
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
    g.interaction.onHandlePress(4);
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

// The application is owned here and ends before the program's static objects
// do.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
