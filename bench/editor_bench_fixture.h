#pragma once

// The editors the editor benchmarks measure: twenty buttons in use, on the
// canvas model alone or with real widgets attached (offscreen). Yields are
// counted by the scripted layer, not run.

#include "editor/app/editor_model.h"
#include "editor/app/editor_windows.h"
#include "editor/canvas/canvas_model.h"
#include "editor/canvas/canvas_window.h"
#include "tests/support/scripted_window_layer.h"

#include <QTemporaryDir>
#include <array>
#include <memory>

namespace orv::bench {

struct CanvasOptions {
    // The canvas window attached, exposed and painted once.
    bool withWindow = false;
    // A 640 x 480 "logo.bmp" the scripted layer knows, loaded where the
    // window is attached; without it the placeholder stays.
    bool logo = false;
    // Descriptions for the first two buttons, which a pointer move shows.
    bool describeFirstTwo = false;
};

// A created canvas in "/prog" with twenty buttons of 20 pixels and a gap of
// 2, the text area at 3000, 300, 9000, 3000 twips, laid out once.
struct TwentyButtonCanvas {
    orv::testing::ScriptedWindowLayer layer;
    EditorFlags flags;
    LayoutSettings settings;
    std::array<MenuButton, kButtonSlots> buttons;
    CanvasModel model{layer, "/prog", flags, settings, buttons};
    std::unique_ptr<CanvasWindow> window;

    explicit TwentyButtonCanvas(const CanvasOptions& options);
    ~TwentyButtonCanvas();
};

// The editor model started on an empty program directory with "logo.bmp",
// twenty buttons of 20 pixels with a gap of 2, each with a command, an
// argument and a description of a few lines, and one step recorded; with
// `withWindows` the editor's windows are attached.
struct TwentyButtonEditor {
    QTemporaryDir dir;
    orv::testing::ScriptedWindowLayer layer;
    std::unique_ptr<EditorModel> model;
    std::unique_ptr<EditorWindows> windows;

    explicit TwentyButtonEditor(bool withWindows);
    ~TwentyButtonEditor();
};

// Runs the benchmarks the command line names, offscreen unless
// QT_QPA_PLATFORM says otherwise. The application is owned here and ends
// before the program's static objects do; a static application object
// crashed the program at exit.
int runBenchmarks(int argc, char** argv);

} // namespace orv::bench
