/*
 * Places equal buttons one after another along one axis and measures the whole strip.
 */
#include "show/strip_layout.h"

namespace orv {

TwipRect nextInStrip(const TwipRect& previous, double gap, int orientation) {
    TwipRect next = previous;
    if (isVerticalStrip(orientation))
        next.top = previous.top + previous.height + gap;
    else
        next.left = previous.left + previous.width + gap;
    return next;
}

TwipRect stripSlot(int k, const TwipRect& first, double gap, int orientation) {
    TwipRect slot = first;
    // Adds step by step, so the doubles round as in a chain of nextInStrip calls; k <= 0 gives
    // `first`.
    for (int i = 0; i < k; ++i)
        slot = nextInStrip(slot, gap, orientation);
    return slot;
}

double stripLength(int count, double length, double gap) {
    if (count <= 0)
        return 0;
    // One gap fewer than buttons: 5 of 20 with gap 5 make 120.
    return count * length + (count - 1) * gap;
}

StripSize stripExtent(int count, double width, double height, double gap, int orientation) {
    if (isVerticalStrip(orientation))
        return {width, stripLength(count, height, gap)};
    return {stripLength(count, width, gap), height};
}

} // namespace orv
