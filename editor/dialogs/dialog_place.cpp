/*
 * Works out the top left corner, in twips, of a frame set against the right edge of the screen.
 */
#include "editor/dialogs/dialog_place.h"

namespace orv {
namespace {

constexpr int kEdgeGapPixels = 5;

} // namespace

TwipPoint placeAtRightEdge(double screenWidth, double screenHeight, double width, double height,
                           int twipsPerPixel) {
    // On a screen of 12000 by 9000 twips at 15 per pixel, a 4095 by 4950 frame stands at 12000 -
    // 4095 - 75 = 7830 and (9000 - 4950) / 2 = 2025.
    return {screenWidth - width - kEdgeGapPixels * twipsPerPixel, (screenHeight - height) / 2};
}

TwipPoint placeAtTopRight(double screenWidth, double width, int twipsPerPixel) {
    return {screenWidth - width - kEdgeGapPixels * twipsPerPixel,
            double(kEdgeGapPixels * twipsPerPixel)};
}

} // namespace orv
