/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and what is
 * reported for text that has no such bytes.
 */
#include "core/windows1252.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    // All 256 values are tried, also the five to which Windows-1252 assigns no character; these
    // too must come back unchanged.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    std::string back;
    ASSERT_TRUE(utf8ToWindows1252(windows1252ToUtf8(all), back).ok);
    EXPECT_EQ(back, all);
}

TEST(Windows1252, DecodesTheHighTable) {
    // Bytes 0x80 and 0x9F need the table, while 0xB6 and 0xE9 equal their code points.
    EXPECT_EQ(windows1252ToUtf8("\x80\xB6\xE9\x9F"), "\u20AC\u00B6\u00E9\u0178");
}

TEST(Windows1252, EncodingNamesWhatCannotBeStored) {
    struct Case {
        std::string text;
        bool ok;
        std::int32_t bad;
    };
    // The bad value is the code point without a place in the table, or -1 when the bytes are no
    // valid UTF-8 and so give no code point.
    const Case cases[] = {
        {"caf\u00E9 \u20AC", true, 0},     {"\u0101", false, 0x0101},
        {"ok \U0001F600", false, 0x1F600}, {"\xC3", false, -1}, // cut sequence
        {"\xC0\xAF", false, -1},                                // overlong
        {"\xED\xA0\x80", false, -1},                            // surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string out;
        const auto result = utf8ToWindows1252(c.text, out);
        EXPECT_EQ(result.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(result.badCodePoint, c.bad);
        }
    }
    EXPECT_EQ(codePointName(0x0101), "U+0101");
    EXPECT_EQ(codePointName(0x1F600), "U+1F600");
}
