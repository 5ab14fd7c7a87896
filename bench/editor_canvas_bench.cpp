// The canvas's two hot paths: a layout pass with twenty buttons, and a
// pointer move over a button that changes the text area's text. Each is
// measured on the model alone and with the canvas window attached (real
// widgets, offscreen). Yields are counted by the scripted layer, not run, so
// the figures hold the pass's own work and not the repaints it lets happen.

#include "canvas_window.h"
#include "scripted_window_layer.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct BenchCanvas {
    orv::testing::ScriptedWindowLayer layer;
    orv::EditorFlags flags;
    orv::LayoutSettings settings;
    std::array<orv::MenuButton, orv::kButtonSlots> buttons;
    orv::CanvasModel model{layer, "/prog", flags, settings, buttons};
    std::unique_ptr<orv::CanvasWindow> window;

    explicit BenchCanvas(bool withWindow) {
        if (withWindow)
            window = std::make_unique<orv::CanvasWindow>(model);
        model.createCanvas();
        layer.files.insert("/prog/logo.bmp");
        layer.pictures["/prog/logo.bmp"] = {640, 480};
        settings.buttonCount = 20;
        settings.buttonHeight = 20;
        settings.buttonGap = 2;
        buttons[0].description = "The first button's description";
        buttons[1].description = "The second button's description";
        model.setDefaultText("Welcome");
        model.setTextRect(3000, 300, 9000, 3000);
        flags.loadingInProgress = false;
        flags.backgroundReloadPending = !withWindow; // the window would load a real file
        model.layoutCanvas();
        if (window)
            QApplication::processEvents(); // the window is exposed and painted once
    }
    ~BenchCanvas() { window.reset(); }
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
        QPushButton* button = canvas.window->lButton(slot);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        if (repaint)
            canvas.window->label1()->repaint();
    }
    if (canvas.window->label1()->text() != QString::fromStdString(canvas.buttons[slot].description))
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

// The application is owned here and ends before the program's static objects
// do; a static application object crashed the program at exit.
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
