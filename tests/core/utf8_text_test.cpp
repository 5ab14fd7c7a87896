// Characters of UTF-8 text as authors count them, and code points written
// as UTF-8.

#include "core/file_names.h"
#include "core/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace orv;

namespace {

TEST(Utf8Text, CountsCharactersNotBytes) {
    struct Case {
        std::string text;
        std::size_t characters;
    };
    // The expected counts are those of the bytes that are not continuation bytes (0x80 to 0xBF).
    // Broken text therefore still gets a count: a lone lead byte counts as one character and stray
    // continuation bytes as none.
    const Case cases[] = {
        {"", 0},
        {"logo", 4},
        {"\xC3\xA9t\xC3\xA9", 3}, // "été"
        {"\xE2\x82\xAC", 1},      // the euro sign
        {"\xF0\x9F\x98\x80!", 2}, // an emoji and "!"
        {"\x80\x80", 0},          // stray continuation bytes
        {"a\xC3", 2},             // a lead byte cut off at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8CharacterCount(c.text), c.characters);
    }
}

TEST(Utf8Text, WritesEachCodePointInItsShortestForm) {
    struct Case {
        char32_t codePoint;
        std::string bytes;
    };
    // The rows sit on both sides of each change in length: 0x7F takes one byte and 0x80 two, 0x7FF
    // two and 0x800 three, 0xFFFF three and 0x10000 four.
    const Case cases[] = {
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.codePoint));
        // Starting with "x" shows that the bytes are appended and earlier text is kept.
        std::string out = "x";
        appendUtf8(out, c.codePoint);
        EXPECT_EQ(out, "x" + c.bytes);
    }
    std::string nul;
    appendUtf8(nul, 0);
    // The count is given because a plain "\0" literal would make an empty string.
    EXPECT_EQ(nul, std::string(1, '\0'));
}

TEST(Utf8Text, ReadsOneCharacterAndRefusesWhatIsNoUtf8) {
    struct Case {
        const char* name;
        std::string text;
        std::int32_t codePoint;
        std::size_t next; // where reading goes on; for a refusal, at least past the first byte
    };
    // A refusal gives -1. The overlong forms spell 0 in too many bytes, and F4 90 80 80 would be
    // 0x110000, one past the last code point. The lone continuation byte is written as two
    // literals because "\x80A" would be read as a single escape.
    const Case cases[] = {
        {"ASCII", "Ab", 'A', 1},
        {"two bytes", "\xC3\xA9x", 0xE9, 2},
        {"three bytes", "\xE2\x82\xAC", 0x20AC, 3},
        {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
        {"the last code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"overlong two bytes", "\xC0\x80", -1, 1},
        {"overlong three bytes", "\xE0\x80\x80", -1, 1},
        {"a surrogate", "\xED\xA0\x80", -1, 1},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", -1, 1},
        {"cut short", "\xE2\x82", -1, 1},
        {"a lone continuation byte",
         "\x80"
         "A",
         -1, 1},
        {"a lead byte before ASCII", "\xC3(", -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t at = 0;
        EXPECT_EQ(readUtf8(c.text, at), c.codePoint);
        // After a refusal the position must have moved by at least one byte, or a loop over broken
        // text would never end; how much further it goes is left open.
        if (c.codePoint >= 0)
            EXPECT_EQ(at, c.next);
        else
            EXPECT_GE(at, c.next);
    }
}

TEST(Utf8Text, ABitmapNameOfFewerThanFourCharactersCountsAsMissing) {
    struct Case {
        std::string name;
        bool tooShort;
    };
    // Characters count, the extension's among them, and not bytes: "é.b" is four bytes but three
    // characters and so too short.
    const Case cases[] = {
        {"", true},
        {"a", true},
        {"a.b", true},
        {"abcd", false},
        {"a.bmp", false},
        {"\xC3\xA9.b", true},
        {"\xC3\xA9.bm", false},
        {"\xF0\x9F\x98\x80.b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isTooShortForABitmapName(c.name), c.tooShort);
    }
}

} // namespace
