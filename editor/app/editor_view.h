#pragma once

#include "editor/dialogs/open_dialog_contents.h"
#include "platform/system/help_opening.h"

#include <functional>
#include <string>

namespace orv {

// How the Open dialog was closed, and the entry chosen with "&Open".
struct OpenDialogAnswer {
    enum class Closed { open, cancel, windowFrame };
    Closed closed = Closed::windowFrame;
    std::string name; // for Closed::open; empty when no entry was selected
};

// A rectangle in whole screen pixels.
struct PixelPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What the editor model needs from its windows beyond message boxes. The
// windows implement it; model tests use a recording fake.
class EditorView {
  public:
    virtual ~EditorView() = default;

    // Places the settings panel, makes it stay above every window that is
    // not topmost and shows it without taking the focus.
    virtual void showPanelOnTop(const PixelPlace& place) = 0;
    // Runs the "Open INI File" dialog modally.
    virtual OpenDialogAnswer runOpenDialog(const OpenDialogContents& contents) = 0;
    // Hands the help file to the desktop's opener; `done` gets the outcome
    // once it is known, which may be after this returns.
    virtual void openHelpFile(const std::string& path, std::function<void(HelpOpening)> done) = 0;
    // Hides the canvas window while the panel is minimised, and shows it again.
    virtual void setCanvasWindowShown(bool shown) = 0;
};

} // namespace orv
