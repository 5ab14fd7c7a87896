/*
 * Converts positions between twips and pixels, dropping the fraction for edges alone: at 15 twips
 * per pixel, 100 twips make a first button 6.67 pixels, an edge 6.
 */
#include "core/twips.h"

#include <cmath>

namespace orv {

double firstButtonPixelsFromTwips(double twips, int twipsPerPixel) {
    return twips / twipsPerPixel;
}

double firstButtonTwipsFromPixels(double pixels, int twipsPerPixel) {
    return pixels * twipsPerPixel;
}

double edgePixelsFromTwips(double twips, int twipsPerPixel) {
    // Rounds down below zero too: -10 twips at 15 per pixel give -1, not 0.
    return std::floor(twips / twipsPerPixel);
}

double edgeTwipsFromPixels(double pixels, int twipsPerPixel) {
    return pixels * twipsPerPixel;
}

} // namespace orv
