/*
 * Checks that three colour components and one packed integer convert into each other, and that
 * both directions accept values outside their range.
 */
#include "core/colour.h"

#include <gtest/gtest.h>

#include <climits>

using namespace orv;

TEST(Colour, PackAndSplit) {
    struct Case {
        ColourComponents colour;
        int packed;
    };
    // Red is the lowest byte, then green, then blue: {1, 2, 3} gives 1 + 512 + 196608 = 197121.
    const Case cases[] = {
        {{0, 0, 0}, 0},
        {{255, 0, 0}, 255},
        {{0, 255, 0}, 65280},
        {{0, 0, 255}, 16711680},
        {{255, 255, 255}, 16777215},
        {{1, 2, 3}, 1 + 2 * 256 + 3 * 65536},
        {{20, 128, 200}, 20 + 128 * 256 + 200 * 65536},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(colourValue(c.colour.red, c.colour.green, c.colour.blue), c.packed);
        EXPECT_EQ(colourValue(c.colour), c.packed);
        EXPECT_EQ(splitColour(c.packed), c.colour);
    }
}

TEST(Colour, OutOfRangeStaysAColour) {
    struct PackCase {
        int red, green, blue;
        int packed;
    };
    // Packing clamps a component to 0..255 instead of wrapping it, so 300 in green cannot spill
    // into blue.
    const PackCase packCases[] = {
        {256, 0, 0, 255},
        {-1, 0, 0, 0},
        {0, 300, 0, 255 * 256},
        {INT_MAX, INT_MAX, INT_MAX, 16777215},
        {INT_MIN, INT_MIN, INT_MIN, 0},
    };
    for (const auto& c : packCases) {
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(colourValue(c.red, c.green, c.blue), c.packed);
    }

    struct SplitCase {
        int packed;
        ColourComponents colour;
    };
    // Splitting reads the low 24 bits alone; INT_MIN has only its highest bit set and therefore
    // gives black.
    const SplitCase splitCases[] = {
        {0x12345678, {0x78, 0x56, 0x34}}, // a fourth byte is ignored
        {-1, {255, 255, 255}},
        {INT_MIN, {0, 0, 0}},
        {INT_MAX, {255, 255, 255}},
    };
    for (const auto& c : splitCases) {
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(splitColour(c.packed), c.colour);
    }
}
