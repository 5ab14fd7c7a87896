#pragma once

namespace orv {

// A rectangle by its top-left corner and its size, all in one unit.
template <typename Unit> struct Rect {
    Unit left = 0;
    Unit top = 0;
    Unit width = 0;
    Unit height = 0;
    bool operator==(const Rect&) const = default;
};

// A rectangle in twips, the unit every place of a menu is worked out in.
// Real numbers: a drag leaves fractional twips.
using TwipRect = Rect<double>;

// A rectangle in whole screen pixels, as the window system takes it.
using PixelBox = Rect<int>;

// The largest pixel coordinate or extent handed to the window system. Qt
// itself limits widget sizes to this, and sums of two such values still fit
// an int.
constexpr int kMaxPixels = 16777215;

// Twips to whole pixels for the window system: the nearest pixel (halves to
// the even neighbour), clamped to -kMaxPixels..kMaxPixels; 0 for a value that
// is not a number. No value, however large, wraps around.
int pixelPosition(double twips, int twipsPerPixel);
// The same for a width or height, clamped to 0..kMaxPixels.
int pixelExtent(double twips, int twipsPerPixel);
// A rectangle in twips as whole pixels: its corner by pixelPosition, its size
// by pixelExtent.
PixelBox pixelBox(const TwipRect& rect, int twipsPerPixel);

} // namespace orv
