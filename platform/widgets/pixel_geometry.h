#pragma once

namespace orv {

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

} // namespace orv
