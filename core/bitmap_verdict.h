#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// What the player makes of a background bitmap. It loads only real Windows
// bitmaps: "BM", an info header of 12, 40, 108 or 124 bytes, one plane, 1, 4,
// 8, 16, 24 or 32 bits per pixel, no embedded PNG or JPEG, a palette no
// larger than its bits can index, colour masks that do not overlap, and
// compressed pixels stored bottom-up that reach the last row. A file it
// loads may still be damaged: cut short in its pixels, with a compressed run
// past the picture's edge, or with a pixel whose colour lies beyond the
// palette. The player shows such a file with the damaged pixels black.
struct BitmapVerdict {
    bool loadable = false;
    std::string problem;             // why not, when !loadable: ends "... load: <problem>"
    std::vector<std::string> damage; // when loadable: each ends "... damaged: <damage>"
    int width = 0;
    int height = 0; // always positive; a top-down bitmap has a negative height in its header
};

// How many bytes from the start of a file judgeBitmap needs to judge its
// header alone: the longest header there is, its colour masks, and some.
inline constexpr std::size_t kBitmapHeadBytes = 256;

// Judges a file of `fileSize` bytes from `bytes`, its first bytes: the whole
// file, or at least its first kBitmapHeadBytes bytes. Damage in the pixels is
// looked for only when `bytes` holds the whole file. Never fails on any
// input, and takes time in proportion to the bytes given.
BitmapVerdict judgeBitmap(std::string_view bytes, std::uint64_t fileSize);

// Judges the file at `path`, reading no more of it than the verdict needs:
// its header, and the whole file (up to kLargestFileRead bytes) only when
// `damage` is asked for or its pixels are compressed, since compressed
// pixels decide whether it loads. A file that cannot be read is marked so,
// with the problem "it cannot be read".
struct BitmapFileVerdict {
    BitmapVerdict verdict;
    bool unreadable = false;
    bool readWhole = false; // false for a file above kLargestFileRead, judged by its header
};
BitmapFileVerdict judgeBitmapFile(const std::string& path, bool damage);

} // namespace orv
