/*
 * Converts twips to whole pixels, positions and extents through one shared helper that takes their
 * different lower bounds.
 */
#include "show/geometry.h"

#include "core/number_text.h"

#include <cmath>

namespace orv {
namespace {

int clampedPixels(double twips, int twipsPerPixel, double lowest) {
    const double pixels = twips / (twipsPerPixel > 0 ? twipsPerPixel : 1);
    // This test and the clamps come before the cast, because converting a NaN or an out-of-range
    // double to int is undefined.
    if (std::isnan(pixels))
        return 0;
    if (pixels <= lowest)
        return static_cast<int>(lowest);
    if (pixels >= kMaxPixels)
        return kMaxPixels;
    // At 15 twips per pixel, 37.5 twips is 2.5 pixels and gives 2.
    return static_cast<int>(roundHalfEven(pixels));
}

} // namespace

int pixelPosition(double twips, int twipsPerPixel) {
    return clampedPixels(twips, twipsPerPixel, -kMaxPixels);
}

int pixelExtent(double twips, int twipsPerPixel) {
    return clampedPixels(twips, twipsPerPixel, 0);
}

PixelBox pixelBox(const TwipRect& r, int twipsPerPixel) {
    return {pixelPosition(r.left, twipsPerPixel), pixelPosition(r.top, twipsPerPixel),
            pixelExtent(r.width, twipsPerPixel), pixelExtent(r.height, twipsPerPixel)};
}

} // namespace orv
