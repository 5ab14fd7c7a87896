#pragma once

#include "editor/canvas/canvas_model.h"
#include "tests/editor/recording_canvas_view.h"
#include "tests/support/scripted_window_layer.h"

#include <array>
#include <string>

namespace orv::testing {

constexpr const char* kProgramDirectory = "/prog";

// A created canvas on the scripted window layer, with the loading flag
// cleared as it is after start-up.
struct CanvasFixture {
    ScriptedWindowLayer layer;
    EditorFlags flags;
    LayoutSettings settings;
    std::array<MenuButton, kButtonSlots> buttons;
    RecordingCanvasView view;
    CanvasModel model{layer, kProgramDirectory, flags, settings, buttons};

    explicit CanvasFixture(int twipsPerPixel = 15) {
        layer.tpp = twipsPerPixel;
        model.setView(&view);
        model.createCanvas();
        flags.loadingInProgress = false;
    }

    // A bitmap in the program directory that loads with the given size.
    void addPicture(const std::string& name, int width, int height) {
        const std::string path = std::string(kProgramDirectory) + "/" + name;
        layer.files.insert(path);
        view.pictures[path] = {width, height};
    }
    // A file in the program directory that is not a readable picture.
    void addFile(const std::string& name) {
        layer.files.insert(std::string(kProgramDirectory) + "/" + name);
    }
};

} // namespace orv::testing
