#pragma once

#include "core/menu_definition.h"
#include "editor/app/menu_spread.h"

#include <array>
#include <cstddef>
#include <string>

namespace orv {

// The whole menu as the editor holds it, at one moment. A menu file keeps
// less than this: only the buttons in use, and the canvas's twips rounded to
// whole pixels. A snapshot keeps everything, so that going back to it brings
// the editor exactly where it was, hidden buttons and fractions of a pixel
// included.
struct MenuSnapshot {
    // What a save would gather, with the control and the text area unrounded
    // and all 20 button records, including those beyond the count.
    MenuDefinition definition;
    // The places the file rounds, in twips as the canvas holds them.
    double firstButtonLeft = 0;
    double firstButtonTop = 0;
    double textLeft = 0;
    double textTop = 0;
    double textRight = 0;
    double textBottom = 0;
    double controlLeft = 0;
    double controlTop = 0;
    // The text colour as set (a file may give components above 255), and
    // the colour lines of the last file read, which a save writes back while
    // the colour is unchanged.
    std::array<int, 3> textColour{0, 0, 0};
    KeptColourLines keptColour;
    // Panel controls that the file does not hold: the orientation option
    // (-1 while neither is selected), the INI name box and "Default".
    int orientationOption = -1;
    std::string iniName;
    bool defaultChecked = false;

    bool operator==(const MenuSnapshot&) const = default;
};

MenuSnapshot takeMenuSnapshot(const MenuPlaces& places);

// Puts a snapshot back into the panel, the canvas and the button table. The
// caller keeps the loading flag set meanwhile and runs the layout pass after.
void restoreMenuSnapshot(const MenuSnapshot& snapshot, const MenuPlaces& places);

// Roughly what a snapshot occupies in memory: its own size and its texts.
std::size_t snapshotBytes(const MenuSnapshot& snapshot);

} // namespace orv
