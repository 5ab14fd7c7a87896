/*
 * Pins the text a scrolling caption shows at a given step, including wrap-around and multi-byte
 * characters.
 */
#include "show/caption_scroll.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct ScrollCase {
    const char* caption;
    int step;
    const char* shown;
};

// The gap is three spaces, so "Demo" repeats every 4 + 3 = 7 steps and step 8 equals step 1. A
// negative step leaves the caption unscrolled.
TEST(CaptionScroll, RunsLeftAndComesRoundAfterAGap) {
    const ScrollCase cases[] = {
        {"Demo", 0, "Demo"},
        {"Demo", 1, "emo   D"},
        {"Demo", 4, "   Demo"},
        {"Demo", 6, " Demo  "},
        {"Demo", 7, "Demo   "}, // once round: the gap now follows the caption
        {"Demo", 8, "emo   D"},
        {"Demo", -3, "Demo"},
        {"", 5, ""},
        {"\xc3\xa9t\xc3\xa9", 1, "t\xc3\xa9   \xc3\xa9"}, // "été": whole characters move
        {"\xc3\xa9t\xc3\xa9", 2, "\xc3\xa9   \xc3\xa9t"},
    };
    for (const ScrollCase& c : cases)
        EXPECT_EQ(scrolledCaption(c.caption, c.step), c.shown) << c.caption << " " << c.step;
}

} // namespace
} // namespace orv
