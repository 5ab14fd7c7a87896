#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

// Text is held as UTF-8 everywhere but in the menu files. Authors count
// characters, not bytes: "é" is one letter of a name or a caption.

// True for a byte that continues a character begun before it.
constexpr bool isUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The characters of `text`: every byte that begins one counts (a stray
// continuation byte counts for nothing).
std::size_t utf8CharacterCount(std::string_view text);

// Reads the character that begins at byte `at` and moves `at` past it.
// -1 for a sequence that is no UTF-8: cut short, overlong, a surrogate or
// beyond U+10FFFF; `at` has then moved past at least one byte.
std::int32_t readUtf8(std::string_view text, std::size_t& at);

// Appends the UTF-8 form of the code point `cp` (at most U+10FFFF).
void appendUtf8(std::string& out, char32_t cp);

} // namespace orv
