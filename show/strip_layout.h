#pragma once

#include "show/geometry.h"

namespace orv {

// The strip of buttons, laid out by one rule wherever a menu is shown or
// placed: the canvas, the test run, the player, the wizard's placement and
// previews, and the set check. Every button has the first one's size; each
// further one stands `gap` beyond the one before it along the strip. The
// rectangles here are in whatever unit the caller gives (twips on the canvas,
// pixels in the checker).

// Whether a menu's orientation stacks its buttons downwards: 0 does, any
// other value sets them side by side from left to right.
constexpr bool isVerticalStrip(int orientation) {
    return orientation == 0;
}

// The button after `previous`: the same size, `gap` below it or to its right.
TwipRect nextInStrip(const TwipRect& previous, double gap, int orientation);

// Button k of the strip whose first button is `first` (k = 0 is the first),
// chained from the one before as the canvas lays the strip out.
TwipRect stripSlot(int k, const TwipRect& first, double gap, int orientation);

// The length along the strip of `count` buttons `length` long: their lengths
// and the gaps between them; 0 for no button.
double stripLength(int count, double length, double gap);

struct StripSize {
    double width = 0;
    double height = 0;
};

// The whole strip of `count` buttons of `width` x `height`.
StripSize stripExtent(int count, double width, double height, double gap, int orientation);

} // namespace orv
