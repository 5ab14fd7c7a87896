/*
 * Checks the conversions between text and numbers: parsing decimals and booleans, narrowing a
 * double to sixteen bits, and writing floats and doubles as text. Each test sends a table of cases
 * through the functions it covers, and SCOPED_TRACE names the row that failed. An empty optional
 * stands for refused input, so accepted and refused values sit in the same table. The tests share
 * no state and can run in any order.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace orv;

TEST(NumberText, ParseAcceptsPlainDecimalsOnly) {
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    // Blanks around a number and a leading "+" are accepted, but the whole text must be a number:
    // "12abc" and "1e" are refused, not read as 12 or 1. "1e309" is refused because it is beyond
    // the largest double.
    const Case cases[] = {
        {"12", 12},
        {"-3", -3},
        {" 7 ", 7},
        {"+4", 4},
        {"33.9", 33.9},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1e309", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"1,5", std::nullopt},
        {"12abc", std::nullopt},
        {"-", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
        {"1234567890123456789012345678901234567890", 1234567890123456789012345678901234567890.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseNumber(c.text), c.value);
    }
    // A view's number ends with the view, whatever digits follow in memory.
    const std::string_view buffer = "1e57";
    // The first three characters are "1e5", so the result is 100000; a parser that read on to the
    // terminating zero would give 1e57.
    EXPECT_EQ(parseNumber(buffer.substr(0, 3)), 1e5);
    EXPECT_EQ(parseNumber(buffer.substr(0, 1)), 1);
}

TEST(NumberText, RoundingAndSixteenBits) {
    struct Case {
        double value;
        std::optional<int> down;
        std::optional<int> even;
    };
    // The range applies to the rounded result, not to the input. 32767.5 goes down to 32767, which
    // fits, but half-even makes it 32768, which does not; -32768.5 goes down to -32769, which is
    // out, while half-even gives -32768. Down means towards minus infinity, so -0.5 becomes -1.
    const Case cases[] = {
        {33.9, 33, 34},
        {-0.5, -1, 0},
        {2.5, 2, 2},
        {3.5, 3, 4},
        {-2.5, -3, -2},
        {32767.4, 32767, 32767},
        {32767.5, 32767, std::nullopt},
        {-32768.0, -32768, -32768},
        {-32768.5, std::nullopt, -32768},
        {1e300, std::nullopt, std::nullopt},
        {-1e300, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundDown16(c.value), c.down);
        EXPECT_EQ(roundHalfEven16(c.value), c.even);
    }
}

TEST(NumberText, Booleans) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    // Besides the two words in any letter case, numbers count: zero in any spelling is false,
    // another number such as "-1" is true.
    const Case cases[] = {{"True", true},        {"true", true},    {"TRUE", true},
                          {"False", false},      {"fALSE", false},  {"1", true},
                          {"0", false},          {"-1", true},      {"0.0", false},
                          {"yes", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseBoolean(c.text), c.value);
    }
}

TEST(NumberText, SinglePrecisionForms) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits are kept and no exponent is written, so 12345678 becomes
    // "12345680". Minus zero loses its sign. The literal 9.9999999f is already 10, the nearest
    // float.
    const Case cases[] = {
        {500.0f / 15.0f, "33.33333"},
        {8.25f, "8.25"},
        {9.75f, "9.75"},
        {12.0f, "12"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-4.5f, "-4.5"},
        {0.5f, "0.5"},
        {1234567.0f, "1234567"},
        {12345678.0f, "12345680"},
        {0.0001f, "0.0001"},
        {9.9999999f, "10"},
        {1e20f, "100000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatSingle(c.value), std::optional<std::string>(c.text));
    }
    EXPECT_EQ(formatSingle(std::numeric_limits<float>::infinity()), std::nullopt);
    EXPECT_EQ(formatSingle(std::numeric_limits<float>::quiet_NaN()), std::nullopt);
}

TEST(NumberText, DoublePrecisionForms) {
    struct Case {
        double value;
        const char* text;
    };
    // Doubles keep fifteen significant digits: 123456789012345678 is rounded after the fifteenth
    // and filled up with zeros.
    const Case cases[] = {
        {500.0 / 15.0, "33.3333333333333"},
        {0.1, "0.1"},
        {258, "258"},
        {-42, "-42"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345678.0, "123456789012346000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatDouble(c.value), std::optional<std::string>(c.text));
    }
}
