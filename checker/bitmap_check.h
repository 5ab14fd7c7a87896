#pragma once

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

// Looks at the bytes of a whole file. Never fails on any input.
BitmapInfo inspectBitmap(std::string_view bytes);

} // namespace orv::check
