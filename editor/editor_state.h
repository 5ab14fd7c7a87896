#pragma once

#include <string>

namespace orv {

// The three flags that the editor's parts share.
struct EditorFlags {
    // Set during start-up and while a menu file is read; the layout pass and
    // the animation preview then do nothing.
    bool loadingInProgress = true;
    // The next layout pass that finds the background file loads it.
    bool backgroundReloadPending = false;
    // The menu has changes that are not saved.
    bool modified = false;
};

// What the layout pass reads from the settings panel. The panel owns it and
// keeps it equal to what its controls show.
struct LayoutSettings {
    int buttonCount = 1;     // 1..20
    int buttonGap = 5;       // pixels
    int buttonWidth = 100;   // pixels
    int buttonHeight = 25;   // pixels
    int orientation = 0;     // 0 vertical, anything else horizontal
    int windowPosition = -1; // the selected position option 0..4, -1 when none is on
    std::string bitmapName = "logo.bmp";
};

} // namespace orv
