#pragma once

namespace orv {

// A rectangle in twips, the unit every place of a menu is worked out in.
// Real numbers: a drag leaves fractional twips.
struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TwipRect&) const = default;
};

// A rectangle in whole screen pixels, as the window system takes it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelBox&) const = default;
};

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
