#pragma once

#include <array>

namespace orv {

// The colours of the system's 3-D scheme that the minimise/exit control uses.
enum class ThreeDColour { highlight, light, shadow, darkShadow };

// One line of the control's face, in twips inside the control. The end point
// itself is not drawn, as with classic line drawing, so that the edges meet
// without overlapping. `width` is in pixels.
struct ControlLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    ThreeDColour colour = ThreeDColour::highlight;
    int width = 1;
};

constexpr int kControlLineCount = 21;
using ControlLines = std::array<ControlLine, kControlLineCount>;

// The control is two raised 16 x 14-pixel buttons side by side.
constexpr int kControlWidthPixels = 32;
constexpr int kControlHeightPixels = 14;

// The control's two halves: a click on the left one minimises the menu's
// window, on the right one ends the menu.
enum class ControlHalf { minimise, exit };

// The half under a point `x` pixels from the control's left edge.
ControlHalf controlHalfAt(int x);

// The 21 lines of the control's face (minimise bar on the left, cross on the
// right) at the given scale.
ControlLines controlLines(int twipsPerPixel);

} // namespace orv
