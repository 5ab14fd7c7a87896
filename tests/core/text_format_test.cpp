/*
 * Checks the list of text sizes and the style captions together with the functions that turn a
 * value into its list index and back. The lists and the functions must agree, so the tests look up
 * the entry at each expected index as well as the index itself.
 */
#include "core/text_format.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orv;

TEST(TextFormat, SizeChoicesAreFourToSeventyTwo) {
    const auto choices = sizeChoices();
    ASSERT_EQ(choices.size(), 69u);
    for (std::size_t i = 0; i < choices.size(); ++i)
        EXPECT_EQ(choices[i], std::to_string(i + 4));
}

TEST(TextFormat, SizeChoiceIndexRoundsHalvesUp) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double size;
        std::optional<int> index;
        const char* choice; // the entry at that index
    };
    // The size is rounded first and then looked up, with index = size - 4: 4.5 becomes 5, index 1,
    // where half-even would give 4. At the ends, 3.5 still reaches 4, while 72.5 becomes 73 and
    // has no entry.
    const Case cases[] = {
        {9.75, 6, "10"},
        {8.25, 4, "8"},
        {4.5, 1, "5"},
        {10, 6, "10"},
        {9, 5, "9"},
        {3.5, 0, "4"},
        {4, 0, "4"},
        {72, 68, "72"},
        {72.49, 68, "72"},
        {3.49, std::nullopt, ""},
        {72.5, std::nullopt, ""},
        {0, std::nullopt, ""},
        {-4, std::nullopt, ""},
        {1e300, std::nullopt, ""},
        {-1e300, std::nullopt, ""},
        {inf, std::nullopt, ""},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(sizeChoiceIndexFor(c.size), c.index);
        if (c.index) {
            // The lookup uses the expected index, so a wrong result cannot read past the list.
            EXPECT_EQ(sizeChoices()[static_cast<std::size_t>(*c.index)], c.choice);
        }
    }
}

TEST(TextFormat, StyleOptionsBothWays) {
    struct Case {
        int index;
        const char* caption;
        StyleFlags flags;
    };
    const Case cases[] = {
        {0, "Normal", {false, false}},
        {1, "Bold", {true, false}},
        {2, "Italic", {false, true}},
        {3, "Both", {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_STREQ(kStyleCaptions[static_cast<std::size_t>(c.index)], c.caption);
        EXPECT_EQ(styleFlags(c.index), c.flags);
        // Bold adds 1 to the index and italic adds 2, so both together give 3.
        EXPECT_EQ(styleIndexFor(c.flags.bold, c.flags.italic), c.index);
    }
    // The nearest index on each side of the valid range 0 to 3, and the lowest int.
    for (const int outside : {-1, 4, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(styleFlags(outside), std::nullopt);
    }
}
