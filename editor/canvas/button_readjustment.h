#pragma once

namespace orv {

struct ReadjustedPosition {
    double left = 0; // twips
    double top = 0;  // twips
    bool changed = false;
};

// Brings a first button that lies beyond the canvas back onto it. When its
// left is greater than the canvas width or its top greater than the canvas
// height (all in twips), both are divided by 15 again and again until neither
// is; otherwise nothing changes. Negative positions are left alone. A
// position too large to come back that way (an infinite one) becomes 0, so
// that the loop always ends.
ReadjustedPosition readjustOffCanvasButtons(double left, double top, double canvasWidth,
                                            double canvasHeight);

} // namespace orv
