#include "editor/canvas/button_readjustment.h"

#include <cmath>

namespace orv {

ReadjustedPosition readjustOffCanvasButtons(double left, double top, double canvasWidth,
                                            double canvasHeight) {
    const auto beyond = [&] { return left > canvasWidth || top > canvasHeight; };
    if (!beyond())
        return {left, top, false};
    // The divisor is a fixed 15, whatever the screen's twips per pixel.
    if (std::isinf(left) && left > 0)
        left = 0;
    if (std::isinf(top) && top > 0)
        top = 0;
    // Any finite double comes below any canvas size (>= 0) in far fewer steps
    // than this; the bound only guards against a canvas of negative size.
    for (int step = 0; step < 2000 && beyond(); ++step) {
        left /= 15;
        top /= 15;
    }
    return {left, top, true};
}

} // namespace orv
