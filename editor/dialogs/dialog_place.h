#pragma once

namespace orv {

// Where a dialog's outer frame stands on the screen, in twips.
struct TwipPoint {
    double left = 0;
    double top = 0;
    bool operator==(const TwipPoint&) const = default;
};

// Vertically centred, with the right edge 5 pixels from the screen's right
// edge. All sizes are outer sizes in twips. A dialog larger than the screen
// gets a negative place and hangs off the edges rather than being moved.
TwipPoint placeAtRightEdge(double screenWidth, double screenHeight, double width, double height,
                           int twipsPerPixel);

// The top right corner: 5 pixels from the right edge and 5 from the top.
TwipPoint placeAtTopRight(double screenWidth, double width, int twipsPerPixel);

} // namespace orv
