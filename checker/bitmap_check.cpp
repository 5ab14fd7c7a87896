/*
 * Decides from the first bytes of a file, plus its full size, whether it is a bitmap the player
 * loads, and gives its width and height. inspectBitmap reads the header field by field and leaves
 * through refuse at the first thing that does not fit. The order of its tests matters: each length
 * test comes before the reads it covers, and the size is known to be non-zero before it is used in
 * the arithmetic on pixel bytes.
 */
#include "bitmap_check.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace orv::check {
namespace {

// The info header starts right after these bytes, so its fields are read at 14 plus their place in
// it: the width, 4 bytes in, is at 18.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr long long kHuge = std::numeric_limits<long long>::max();

// Fields are little-endian, so the loop starts at the highest byte: 36 04 00 00 gives 0x436, or
// 1078. The cast keeps bytes from 0x80 up from being sign-extended where char is signed. The
// caller must have checked that four bytes exist at `at`.
std::uint32_t unsigned32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint16_t unsigned16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Leaves loadable at its default of false and the size at 0, so a refused bitmap never carries a
// half-read size.
BitmapInfo refuse(std::string problem) {
    BitmapInfo info;
    info.problem = std::move(problem);
    return info;
}

// Names the picture formats authors most often save under a .bmp name.
std::string notBitmapProblem(std::string_view bytes) {
    // substr from 0 merely gives less when the file is shorter, so even an empty file reaches the
    // last answer without a length test.
    if (bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n")
        return "it is a PNG picture";
    if (bytes.substr(0, 3) == "\xff\xd8\xff")
        return "it is a JPEG picture";
    if (bytes.substr(0, 4) == "GIF8")
        return "it is a GIF picture";
    return "it does not begin with \"BM\"";
}

bool knownInfoHeader(std::uint32_t size) {
    return size == kCoreHeaderSize || size == 40 || size == 52 || size == 56 || size == 108 ||
           size == 124;
}

// Compression methods: 0 none, 1 RLE8, 2 RLE4, 3 bit fields; 4 and 5 embed a
// JPEG or PNG, which a classic bitmap loader refuses.
bool compressionFits(std::uint32_t compression, int bitsPerPixel) {
    switch (compression) {
    case 0:
        return true;
    case 1:
        return bitsPerPixel == 8;
    case 2:
        return bitsPerPixel == 4;
    case 3:
        return bitsPerPixel == 16 || bitsPerPixel == 32;
    default:
        return false;
    }
}

} // namespace

BitmapInfo inspectBitmap(std::string_view bytes, std::uint64_t fileSize) {
    if (bytes.substr(0, 2) != "BM")
        return refuse(notBitmapProblem(bytes));
    // Covers the two reads that follow, which end at byte 18. The full header can be tested only
    // once its own size is known.
    if (bytes.size() < kFileHeaderSize + 4)
        return refuse("its header is cut short");
    const std::uint32_t pixelOffset = unsigned32(bytes, 10);
    const std::uint32_t headerSize = unsigned32(bytes, 14);
    if (!knownInfoHeader(headerSize))
        return refuse("its header of " + std::to_string(headerSize) + " bytes is of no known kind");
    if (bytes.size() < kFileHeaderSize + headerSize)
        return refuse("its header is cut short");

    long long width = 0;
    long long height = 0;
    int bitsPerPixel = 0;
    // The core header has no fields for these two, so they stay 0 for it, which means uncompressed
    // pixels.
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    if (headerSize == kCoreHeaderSize) {
        // Core sizes are unsigned 16-bit numbers: 40000 stays 40000 and must not be read as a
        // negative width.
        width = unsigned16(bytes, 18);
        height = unsigned16(bytes, 20);
        bitsPerPixel = unsigned16(bytes, 24);
    } else {
        // Signed here, because a negative height marks a top-down picture. A negative width has no
        // such meaning and is refused below.
        width = static_cast<std::int32_t>(unsigned32(bytes, 18));
        height = static_cast<std::int32_t>(unsigned32(bytes, 22));
        bitsPerPixel = unsigned16(bytes, 28);
        compression = unsigned32(bytes, 30);
        imageSize = unsigned32(bytes, 34);
    }
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 &&
        bitsPerPixel != 24 && bitsPerPixel != 32)
        return refuse("it has " + std::to_string(bitsPerPixel) + " bits per pixel");
    if (!compressionFits(compression, bitsPerPixel))
        return refuse("its compression " + std::to_string(compression) + " with " +
                      std::to_string(bitsPerPixel) + " bits per pixel is not one the player reads");
    if (width <= 0 || height == 0)
        return refuse("its size of " + std::to_string(width) + " x " + std::to_string(height) +
                      " pixels is empty");
    // Only the direction of the rows is lost: -480 becomes 480. The division further down needs a
    // height above zero, which the test before this has ensured.
    height = std::llabs(height);

    // With a 40-byte header the pixels can start at byte 54 at the earliest.
    if (pixelOffset < kFileHeaderSize + headerSize)
        return refuse("its pixels would start inside its header");

    // Rows are padded to whole 32-bit words. Compressed pixels have no fixed
    // size; their header gives it. A header may claim sizes whose product
    // does not fit in 64 bits, so the sum saturates.
    const long long rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const long long pixelBytes = compression == 1 || compression == 2 ? imageSize
                                 : rowBytes > kHuge / height          ? kHuge
                                                                      : rowBytes * height;
    // Compares before adding, since the sum itself could overflow. Neither value is negative, so
    // the cast to unsigned in the next test changes nothing.
    const long long needed = pixelBytes > kHuge - pixelOffset ? kHuge : pixelOffset + pixelBytes;
    if (static_cast<unsigned long long>(needed) > fileSize)
        return refuse("its pixels need " + std::to_string(needed) + " bytes, the file holds " +
                      std::to_string(fileSize));

    BitmapInfo info;
    info.loadable = true;
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    return info;
}

} // namespace orv::check
