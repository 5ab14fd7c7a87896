/*
 * Describes the minimise/exit control as data: which half a point falls in, and the lines that
 * draw its face, laid out in pixels and scaled to twips on request.
 */
#include "show/exit_control.h"

namespace orv {

// The border is at 32 / 2 = 16, so x = 15 minimises and x = 16 exits.
ControlHalf controlHalfAt(int x) {
    return x < kControlWidthPixels / 2 ? ControlHalf::minimise : ControlHalf::exit;
}

ControlLines controlLines(int twipsPerPixel) {
    using C = ThreeDColour;
    // In pixels; scaled below.
    static constexpr ControlLines face{{
        // Left half: minimise.
        {0, 0, 15, 0, C::highlight, 1},
        {0, 1, 0, 13, C::highlight, 1},
        {1, 1, 14, 1, C::light, 1},
        {1, 1, 1, 12, C::light, 1},
        {14, 1, 14, 13, C::shadow, 1},
        {1, 12, 15, 12, C::shadow, 1},
        {15, 0, 15, 14, C::darkShadow, 1},
        {0, 13, 15, 13, C::darkShadow, 1},
        {5, 10, 9, 10, C::darkShadow, 2},
        // Right half: exit.
        {16, 0, 31, 0, C::highlight, 1},
        {16, 1, 16, 13, C::highlight, 1},
        {17, 1, 30, 1, C::light, 1},
        {17, 1, 17, 12, C::light, 1},
        {30, 1, 30, 13, C::shadow, 1},
        {17, 12, 31, 12, C::shadow, 1},
        {31, 0, 31, 14, C::darkShadow, 1},
        {16, 13, 31, 13, C::darkShadow, 1},
        {20, 3, 27, 10, C::darkShadow, 1},
        {27, 3, 20, 10, C::darkShadow, 1},
        {21, 3, 28, 10, C::darkShadow, 1},
        {26, 3, 19, 10, C::darkShadow, 1},
    }};
    ControlLines lines = face;
    // Scales the end points and leaves `width` in pixels. At 15 twips per pixel the top edge 0..15
    // becomes 0..225, its undrawn end falling where the dark right edge begins.
    for (auto& line : lines) {
        line.x1 *= twipsPerPixel;
        line.y1 *= twipsPerPixel;
        line.x2 *= twipsPerPixel;
        line.y2 *= twipsPerPixel;
    }
    return lines;
}

} // namespace orv
