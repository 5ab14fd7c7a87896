/*
 * Prepares a canvas or a whole editor in a known state, so that the benchmarks time only the
 * operation they repeat. Both constructors attach the optional windows before the model is set up,
 * fill in the buttons, and finally let Qt handle its pending events so that this work falls
 * outside the measurement. Pictures are entered in the scripted layer, not written to disk. The
 * widgets need a QApplication, which runBenchmarks creates before it runs any benchmark.
 */
#include "bench/editor_bench_fixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace orv::bench {

TwentyButtonCanvas::TwentyButtonCanvas(const CanvasOptions& options) {
    if (options.withWindow)
        window = std::make_unique<CanvasWindow>(model);
    model.createCanvas();
    if (options.logo) {
        layer.files.insert("/prog/logo.bmp");
        layer.pictures["/prog/logo.bmp"] = {640, 480};
    }
    settings.buttonCount = 20;
    settings.buttonHeight = 20;
    settings.buttonGap = 2;
    if (options.describeFirstTwo) {
        buttons[0].description = "The first button's description";
        buttons[1].description = "The second button's description";
    }
    model.setDefaultText("Welcome");
    model.setTextRect(3000, 300, 9000, 3000);
    flags.loadingInProgress = false;
    // The window would load a real file, so the logo is only measured there.
    flags.backgroundReloadPending = !(options.logo && options.withWindow);
    model.layoutCanvas();
    if (window)
        QApplication::processEvents();
}

TwentyButtonCanvas::~TwentyButtonCanvas() {
    // The window was built on the model, so it must go first.
    window.reset();
}

TwentyButtonEditor::TwentyButtonEditor(bool withWindows) {
    const std::string directory = dir.path().toStdString();
    layer.files.insert(directory + "/Orvedit.ini");
    layer.files.insert(directory + "/logo.bmp");
    layer.pictures[directory + "/logo.bmp"] = {640, 480};
    model = std::make_unique<EditorModel>(layer, directory, 15);
    if (withWindows)
        windows = std::make_unique<EditorWindows>(*model);
    model->editorStartUp(std::nullopt, [] { return false; });
    model->panel().setButtonHeight(20);
    model->panel().setButtonGap(2);
    model->panel().setButtonCount(20);
    for (int k = 0; k < kButtonSlots; ++k) {
        const std::string n = std::to_string(k + 1);
        // Captions go through the canvas model, while the other fields are written straight into
        // the button.
        model->canvas().setCaption(k, "&Button " + n);
        MenuButton& b = model->buttons()[k];
        b.command = "\\setup\\program" + n + "\\setup.exe";
        b.argument = "/quiet /log install" + n + ".log";
        b.description = "Installs program " + n + ".\r\nIt needs 20 MB of free space.\r\n" +
                        "Setup asks for the folder before it copies anything.";
    }
    // Recorded after the last edit, so that the snapshot holds all the buttons complete.
    model->recordStep();
    if (windows)
        QApplication::processEvents();
}

TwentyButtonEditor::~TwentyButtonEditor() {
    // The windows refer to *model and must be gone before it is freed.
    windows.reset();
    model.reset();
}

int runBenchmarks(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform when constructed.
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

} // namespace orv::bench
