/*
 * Copies the menu out of the panel, the canvas and the kept colour lines, and puts it back. A
 * value added to MenuSnapshot needs a line in both directions, or undo would leave it as it
 * stands; a text also belongs in snapshotBytes.
 */
#include "editor/history/menu_snapshot.h"

namespace orv {

MenuSnapshot takeMenuSnapshot(const MenuPlaces& places) {
    const CanvasState& canvas = places.canvas.state();
    const PanelModel& panel = places.panel;
    MenuSnapshot s;
    s.definition = currentMenuDefinition(places);
    // Only slot 0 has its place kept in twips.
    s.firstButtonLeft = canvas.slots[0].rect.left;
    s.firstButtonTop = canvas.slots[0].rect.top;
    s.textLeft = canvas.textLeft;
    s.textTop = canvas.textTop;
    s.textRight = canvas.textRight;
    s.textBottom = canvas.textBottom;
    s.controlLeft = canvas.controlLeft;
    s.controlTop = canvas.controlTop;
    s.textColour = {canvas.textRed, canvas.textGreen, canvas.textBlue};
    s.keptColour = places.colour;
    s.orientationOption = panel.orientationOption();
    s.iniName = panel.iniName();
    s.defaultChecked = panel.defaultChecked();
    return s;
}

void restoreMenuSnapshot(const MenuSnapshot& s, const MenuPlaces& places) {
    // Must come first: it sets the same places and colour from rounded values and would overwrite
    // the exact ones.
    spreadMenuDefinition(s.definition, places);
    // The spread went through pixels; the exact places and colour follow.
    CanvasModel& canvas = places.canvas;
    canvas.setFirstButtonPosition(s.firstButtonLeft, s.firstButtonTop);
    canvas.setTextRect(s.textLeft, s.textTop, s.textRight, s.textBottom);
    canvas.setControlPosition(s.controlLeft, s.controlTop);
    canvas.setTextColour(s.textColour[0], s.textColour[1], s.textColour[2]);
    places.colour = s.keptColour;
    PanelModel& panel = places.panel;
    panel.showOrientationOption(s.orientationOption);
    panel.changeIniName(s.iniName);
    panel.setDefaultChecked(s.defaultChecked);
}

// MenuHistory adds this figure when a snapshot comes in and works it out again to subtract it. It
// therefore counts text lengths, not capacities, which a copy or move may change.
std::size_t snapshotBytes(const MenuSnapshot& s) {
    const MenuDefinition& d = s.definition;
    std::size_t bytes = sizeof(MenuSnapshot) + d.formatVersion.size() + d.caption.size() +
                        d.backgroundFile.size() + d.defaultText.size() + d.textRed.size() +
                        d.textGreen.size() + d.textBlue.size() + s.iniName.size();
    for (const std::string& line : s.keptColour.lines)
        bytes += line.size();
    for (const MenuButton& b : d.buttons)
        bytes += b.caption.size() + b.command.size() + b.argument.size() + b.description.size();
    return bytes;
}

} // namespace orv
