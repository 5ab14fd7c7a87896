#include "wizard/rules/element_placement.h"

#include "show/strip_layout.h"

#include <algorithm>

namespace orv {
namespace {

constexpr int kMargin = 16;
// The minimise/exit control stands this far left of the right edge.
constexpr int kControlFromRight = 42;
constexpr int kControlTop = 8;
// A text area edge that would fall inside the margin is set just past it.
constexpr int kSmallestTextEdge = 17;

// The strip's start along its length: its end lies `kMargin` before the far
// edge. The gap is lowered while the strip does not fit; with no gap left a
// strip that still does not fit starts at 1, not 0.
int stripStart(int extent, int buttonCount, int buttonLength, int& gap, bool& gapReduced) {
    for (;;) {
        const double start = extent - stripLength(buttonCount, buttonLength, gap) - kMargin;
        if (start >= 0)
            return static_cast<int>(start);
        if (gap <= 0)
            return 1;
        --gap;
        gapReduced = true;
    }
}

} // namespace

ElementPlacement placeElements(int backgroundWidth, int backgroundHeight, int buttonCount,
                               int width, int height, int gap, int orientation) {
    ElementPlacement p;
    p.buttonGap = gap;
    if (isVerticalStrip(orientation)) {
        p.firstButtonTop =
            stripStart(backgroundHeight, buttonCount, height, p.buttonGap, p.gapReduced);
        p.firstButtonLeft = std::max(0, backgroundWidth - kMargin - width);
    } else {
        p.firstButtonLeft =
            stripStart(backgroundWidth, buttonCount, width, p.buttonGap, p.gapReduced);
        p.firstButtonTop = std::max(0, backgroundHeight - kMargin - height);
    }
    p.controlLeft = backgroundWidth - kControlFromRight;
    p.controlTop = kControlTop;
    p.textLeft = kMargin;
    p.textTop = kMargin;
    if (isVerticalStrip(orientation)) {
        p.textRight = p.firstButtonLeft - kMargin;
        p.textBottom = backgroundHeight - kMargin;
    } else {
        p.textRight = backgroundWidth - kMargin;
        p.textBottom = p.firstButtonTop - kMargin;
    }
    if (p.textRight < kMargin)
        p.textRight = kSmallestTextEdge;
    if (p.textBottom < kMargin)
        p.textBottom = kSmallestTextEdge;
    return p;
}

} // namespace orv
