/*
 * Converts between Windows-1252 bytes and UTF-8 through one table for 0x80 to 0x9F, which decoding
 * indexes and encoding searches, so that the two directions agree. Both first test for pure ASCII,
 * which is the same in both encodings and is copied unchanged.
 */
#include "core/windows1252.h"
#include "core/utf8_text.h"

#include <array>
#include <cstdio>

namespace orv {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the table equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t toCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// Gives -1 for a code point that has no byte. U+0080 to U+009F must go through the table: U+20AC
// is its entry 0 and gives 0x80, whereas U+0080 is no entry and fails.
int toByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

std::string windows1252ToUtf8(std::string_view bytes) {
    bool ascii = true;
    for (char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return std::string(bytes);
    std::string out;
    // A lower bound, since a byte from 0x80 up grows to two or three bytes.
    out.reserve(bytes.size());
    for (char c : bytes)
        appendUtf8(out, toCodePoint(static_cast<unsigned char>(c)));
    return out;
}

EncodeResult utf8ToWindows1252(std::string_view text, std::string& out) {
    bool ascii = true;
    for (char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        // Appends, so whatever `out` held before stays in front.
        out.append(text);
        return {};
    }
    std::size_t i = 0;
    while (i < text.size()) {
        const std::int32_t cp = readUtf8(text, i);
        if (cp < 0)
            return {false, -1};
        const int byte = toByte(static_cast<char32_t>(cp));
        if (byte < 0)
            return {false, cp};
        out.push_back(static_cast<char>(byte));
    }
    return {};
}

std::string codePointName(std::int32_t codePoint) {
    // Room for "U+", eight hexadecimal digits and the terminator, which even -1 (U+FFFFFFFF) does
    // not exceed.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codePoint));
    return buffer;
}

} // namespace orv
