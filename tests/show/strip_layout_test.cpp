// The strip of buttons: where each button stands and how far the strip
// reaches, for a column (orientation 0) and a row (any other orientation).

#include "show/strip_layout.h"

#include <gtest/gtest.h>

#include <string>

using namespace orv;

namespace {

// First button at (60, 120), 1500 x 375 twips, gap 75.
constexpr TwipRect kFirst{60, 120, 1500, 375};

// Slot k stands k steps from the first, a step being the button's size along the strip plus the
// gap. In a column slot 19 has its top at 120 + 19 * (375 + 75) = 8670; in a row slot 3 has its
// left at 60 + 3 * (1500 + 75) = 4785.
TEST(StripLayout, EachButtonStandsAGapBeyondTheOneBefore) {
    struct Case {
        int k;
        int orientation;
        TwipRect slot;
    };
    const Case cases[] = {
        {0, 0, {60, 120, 1500, 375}},   {1, 0, {60, 570, 1500, 375}},
        {19, 0, {60, 8670, 1500, 375}}, {0, 1, {60, 120, 1500, 375}},
        {1, 1, {1635, 120, 1500, 375}}, {3, 1, {4785, 120, 1500, 375}},
        {3, 2, {4785, 120, 1500, 375}}, {3, -1, {4785, 120, 1500, 375}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " " + std::to_string(c.orientation));
        EXPECT_EQ(stripSlot(c.k, kFirst, 75, c.orientation), c.slot);
    }
}

TEST(StripLayout, TheNextButtonKeepsThePreviousOnesSizeAndFraction) {
    const TwipRect previous{60.5, 120.25, 1000, 300};
    // Only the coordinate along the strip moves, and its fraction survives: 120.25 + 300 + 45 =
    // 465.25.
    EXPECT_EQ(nextInStrip(previous, 45, 0), (TwipRect{60.5, 465.25, 1000, 300}));
    EXPECT_EQ(nextInStrip(previous, 45, 1), (TwipRect{1105.5, 120.25, 1000, 300}));
    EXPECT_EQ(nextInStrip(previous, 0, 0), (TwipRect{60.5, 420.25, 1000, 300}));
}

TEST(StripLayout, TheStripReachesOverItsButtonsAndTheGapsBetweenThem) {
    struct Case {
        int count;
        int orientation;
        StripSize extent;
    };
    const Case cases[] = {
        {1, 0, {1500, 375}}, {2, 0, {1500, 825}}, {20, 0, {1500, 8925}},
        {1, 1, {1500, 375}}, {4, 1, {6225, 375}}, {4, 2, {6225, 375}},
        {0, 0, {1500, 0}},   {0, 1, {0, 375}},    {-3, 0, {1500, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.orientation));
        // There is one gap fewer than buttons: 20 in a column reach 20 * 375 + 19 * 75 = 8925. A
        // count of zero or less gives length 0, while the size across stays one button's.
        const StripSize s = stripExtent(c.count, 1500, 375, 75, c.orientation);
        EXPECT_EQ(s.width, c.extent.width);
        EXPECT_EQ(s.height, c.extent.height);
    }
    EXPECT_EQ(stripLength(3, 50, 7), 164);
}

} // namespace
