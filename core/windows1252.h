#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

// Menu files are stored in Windows-1252 and held in memory as UTF-8.
// Decoding never fails: the five bytes that Windows-1252 leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// number, so that reading and writing a file again gives the same bytes.
std::string windows1252ToUtf8(std::string_view bytes);

struct EncodeResult {
    bool ok = true;
    // When !ok: the first code point that cannot be stored, or -1 when the
    // text is not valid UTF-8.
    std::int32_t badCodePoint = 0;
};

// Appends the Windows-1252 form of `text` to `out`. On failure `out` holds a
// partial result and must be discarded.
EncodeResult utf8ToWindows1252(std::string_view text, std::string& out);

// "U+0101" style name of a code point, for messages.
std::string codePointName(std::int32_t codePoint);

} // namespace orv
