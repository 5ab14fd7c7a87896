#pragma once

namespace orv {

// Where the wizard puts the button strip, the minimise/exit control and the
// text area on a background, all in whole pixels.
struct ElementPlacement {
    int firstButtonTop = 0;
    int firstButtonLeft = 0;
    int buttonGap = 0;       // after any lowering
    bool gapReduced = false; // the gap was lowered at least once
    int controlLeft = 0;
    int controlTop = 0;
    int textLeft = 0;
    int textTop = 0;
    int textRight = 0;
    int textBottom = 0;
    bool operator==(const ElementPlacement&) const = default;
};

// Places `buttonCount` buttons of `width` x `height` with `gap` between them
// in the bottom-right corner of a `backgroundWidth` x `backgroundHeight`
// background, 16 pixels from both edges, with the text area beside them.
// Orientation 0 is a vertical strip, any other value a horizontal one.
// A strip too long for the background has its gap lowered pixel by pixel;
// one that still does not fit starts at 1 and runs past the edge. A
// background too small across the strip puts it at 0 across.
ElementPlacement placeElements(int backgroundWidth, int backgroundHeight, int buttonCount,
                               int width, int height, int gap, int orientation);

} // namespace orv
