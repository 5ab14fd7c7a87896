// A step's snapshot and an undo's restore with twenty buttons in use, each
// with a command, an argument and a description of a few lines. The restore
// includes the layout pass it runs, on the model alone and with the editor's
// windows attached (real widgets, offscreen). Yields are counted by the
// scripted layer, not run.

#include "editor_model.h"
#include "editor_windows.h"
#include "scripted_window_layer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

struct BenchEditor {
    QTemporaryDir dir;
    orv::testing::ScriptedWindowLayer layer;
    std::unique_ptr<orv::EditorModel> model;
    std::unique_ptr<orv::EditorWindows> windows;

    explicit BenchEditor(bool withWindows) {
        const std::string directory = dir.path().toStdString();
        layer.files.insert(directory + "/Orvedit.ini");
        layer.files.insert(directory + "/logo.bmp");
        layer.pictures[directory + "/logo.bmp"] = {640, 480};
        model = std::make_unique<orv::EditorModel>(layer, directory, 15);
        if (withWindows)
            windows = std::make_unique<orv::EditorWindows>(*model);
        model->editorStartUp(std::nullopt, [] { return false; });
        model->panel().setButtonHeight(20);
        model->panel().setButtonGap(2);
        model->panel().setButtonCount(20);
        for (int k = 0; k < orv::kButtonSlots; ++k) {
            const std::string n = std::to_string(k + 1);
            model->canvas().setCaption(k, "&Button " + n);
            orv::MenuButton& b = model->buttons()[k];
            b.command = "\\setup\\program" + n + "\\setup.exe";
            b.argument = "/quiet /log install" + n + ".log";
            b.description = "Installs program " + n + ".\r\nIt needs 20 MB of free space.\r\n" +
                            "Setup asks for the folder before it copies anything.";
        }
        model->recordStep();
        if (windows)
            QApplication::processEvents();
    }
    ~BenchEditor() {
        windows.reset();
        model.reset();
    }
};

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
