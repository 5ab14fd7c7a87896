/*
 * Computes the picker's layout in twips and turns the colour under the pointer into a swatch or,
 * on a press, into the canvas's text colour.
 */
#include "editor/dialogs/colour_picker_model.h"

#include "core/colour.h"

namespace orv {

PickerLayout colourPickerLayout(int pictureWidthPixels, int pictureHeightPixels, int twipsPerPixel,
                                double frameWidth, double frameHeight) {
    const double t = twipsPerPixel;
    const double pictureWidth = double(pictureWidthPixels) * t;
    const double pictureHeight = double(pictureHeightPixels) * t;
    PickerLayout layout;
    // At 15 twips per pixel, a frameless 200 by 100 picture gives a height of 1500 + 495 + 180 =
    // 2175, a label top of 1500 + 120 = 1620, and a width of 3000 that is raised to 4455.
    layout.windowHeight = pictureHeight + kPickerTextHeight + frameHeight + 12 * t;
    layout.windowWidth = pictureWidth + frameWidth;
    const double textRight = kPickerTextLeft + kPickerTextWidth;
    if (textRight > layout.windowWidth)
        layout.windowWidth = textRight;
    layout.labelTop = pictureHeight + 8 * t;
    return layout;
}

ColourPickerModel::ColourPickerModel(CanvasModel& canvas, EditorFlags& flags)
    : m_canvas(canvas), m_flags(flags) {}

void ColourPickerModel::pointerMoved(int packed) {
    m_swatch = colourValue(splitColour(packed));
}

void ColourPickerModel::pick(int packed) {
    const ColourComponents colour = splitColour(packed);
    m_canvas.setTextColour(colour.red, colour.green, colour.blue);
    m_canvas.placeTextArea();
    m_flags.modified = true;
    m_picked = true;
}

} // namespace orv
