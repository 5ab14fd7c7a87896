#pragma once

#include "core/menu_definition.h"
#include "editor/canvas/canvas_model.h"
#include "editor/panel/panel_model.h"

#include <array>
#include <string>

namespace orv {

// The colour lines of the last file read, kept as the file held them, with
// the components the canvas was given for them. A save writes the lines back
// unchanged unless the canvas's colour has been changed since.
struct KeptColourLines {
    std::array<std::string, 3> lines{"0", "0", "0"};
    std::array<int, 3> values{0, 0, 0};

    bool operator==(const KeptColourLines&) const = default;
};

// The three places where the editor holds a menu: the panel, the canvas and
// the table of button records.
struct MenuPlaces {
    PanelModel& panel;
    CanvasModel& canvas;
    std::array<MenuButton, kButtonSlots>& buttons;
    KeptColourLines& colour;
    int twipsPerPixel;
};

// Puts a menu that was read into the panel, the canvas and the button table,
// converting its pixels to twips. The panel's controls change through their
// own operations, so that their labels and the canvas title follow; the
// caller keeps the loading flag set so that no layout pass runs meanwhile.
void spreadMenuDefinition(const MenuDefinition& definition, const MenuPlaces& places);

// Collects the menu for a save: the first button's place divided by
// twipsPerPixel with its fraction, the control and the text area divided and
// rounded down.
MenuDefinition gatherMenuDefinition(const MenuPlaces& places);

// The menu as the editor shows it, as the base of a read: the same as for a
// save, but with the control and the text area unrounded, so that a line of
// a file that does not convert leaves them exactly where they were.
MenuDefinition currentMenuDefinition(const MenuPlaces& places);

} // namespace orv
