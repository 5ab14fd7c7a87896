#pragma once

#include "editor/app/editor_state.h"
#include "editor/canvas/canvas_model.h"

#include <optional>

namespace orv {

// The Color Picker window's size and where its two labels stand, in twips.
struct PickerLayout {
    double windowWidth = 0;  // outer
    double windowHeight = 0; // outer
    double labelTop = 0;     // Label1 and Label2, in the client area
    bool operator==(const PickerLayout&) const = default;
};

// The layout run when the picture box has taken the size of its picture:
// room for the labels and a 4-pixel margin under the picture, the client
// area exactly as wide as the picture but the window never narrower than the
// instruction label's right edge (4455 twips), the labels 8 pixels below the
// picture. Nothing is clipped to the screen. `frameWidth` and `frameHeight`
// are what the window's frame adds to its client area, in twips.
PickerLayout colourPickerLayout(int pictureWidthPixels, int pictureHeightPixels, int twipsPerPixel,
                                double frameWidth, double frameHeight);

// Label1 and Label2 of the Color Picker, in twips inside the client area.
inline constexpr double kPickerSwatchLeft = 120;
inline constexpr double kPickerSwatchSize = 495;
inline constexpr double kPickerTextLeft = 720;
inline constexpr double kPickerTextWidth = 3735;
inline constexpr double kPickerTextHeight = 495;

// The Color Picker without its window: the swatch follows the colour under
// the pointer, and a press of any mouse button makes that colour the canvas's
// text colour, after which the window closes.
class ColourPickerModel {
  public:
    // Both references must outlive the model.
    ColourPickerModel(CanvasModel& canvas, EditorFlags& flags);

    // The swatch's colour, packed; nothing until the pointer first moves over
    // the picture.
    std::optional<int> swatch() const { return m_swatch; }
    bool picked() const { return m_picked; }

    // The pointer moved over a point of colour `packed`.
    void pointerMoved(int packed);
    // A mouse button went down over a point of colour `packed`: the canvas
    // takes its components and applies them to the text area, and the menu
    // is marked modified, so that Exit asks before the colour is lost.
    void pick(int packed);

  private:
    CanvasModel& m_canvas;
    EditorFlags& m_flags;
    std::optional<int> m_swatch;
    bool m_picked = false;
};

} // namespace orv
