/*
 * Counts, decodes and encodes UTF-8 with plain bit arithmetic, one code point at a time. The
 * reader moves the caller's byte position itself, so a caller can loop until that position reaches
 * the end of the text.
 */
#include "core/utf8_text.h"

namespace orv {

std::size_t utf8CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if (!isUtf8Continuation(c))
            ++count;
    return count;
}

std::int32_t readUtf8(std::string_view s, std::size_t& i) {
    // `i` must be below the size on entry, as this first byte is read without a check.
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80)
        return b0;
    int extra = 0;
    std::int32_t cp = 0;
    // The smallest code point that needs this length; a result below it is overlong, as C0 80,
    // which decodes to 0 against a minimum of 0x80.
    std::int32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return -1;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size())
            return -1;
        const auto b = static_cast<unsigned char>(s[i]);
        // The offending byte is not consumed, so the next call starts with it: C3 41 gives -1,
        // then "A".
        if (!isUtf8Continuation(static_cast<char>(b)))
            return -1;
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9, "é".
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace orv
