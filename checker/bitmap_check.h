#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orv::check {

// What the header of a background bitmap says. The player loads only real
// Windows bitmaps: "BM", a header it knows, 1, 4, 8, 16, 24 or 32 bits per
// pixel, no embedded PNG or JPEG, and pixels that the file really holds.
struct BitmapInfo {
    bool loadable = false;
    std::string problem; // why not, when !loadable: ends a sentence such as "... load: <problem>"
    int width = 0;
    int height = 0; // always positive; a top-down bitmap has a negative height in its header
};

// How many bytes from the start of a file inspectBitmap needs: the longest
// header there is, and some.
constexpr std::size_t kBitmapHeadBytes = 256;

// Looks at the start of a file of `fileSize` bytes: its first
// kBitmapHeadBytes bytes, or all of it when it is shorter. Never fails on any
// input.
BitmapInfo inspectBitmap(std::string_view head, std::uint64_t fileSize);

} // namespace orv::check
