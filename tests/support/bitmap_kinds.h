/*
 * Builds bitmap files in memory as byte strings and pairs each with the verdict expected for it.
 * bitmapFile first works out the palette length, pixel offset and row size, then writes headers,
 * masks, palette and pixels in that order. rle supplies compressed pixel bytes, and bitmapKinds
 * uses both to fill a table in three groups: loaded, loaded with damage, refused. Some kinds cut
 * or extend a finished string, so their headers still describe the whole file.
 */
#pragma once

// Small bitmaps of every kind the player meets, good, questionable and bad,
// built byte by byte here, with the verdict each must get. The rule's own
// tests assert the verdicts; the picture tests prove that the editor shows
// exactly the files the rule lets through.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orv::testing {

// A bitmap file: `height` negative for rows stored top-down; `paletteEntries`
// written, -1 for `coloursUsed` or all that the bits index; `pixels` empty for
// rows of zeros, as many as the size asks; `masks` for bit fields, after a
// 40-byte header or inside a longer one.
inline std::string bitmapFile(int width, int height, int bits = 24, int headerSize = 40,
                              int planes = 1, int compression = 0, std::uint32_t coloursUsed = 0,
                              int paletteEntries = -1, const std::string& pixelData = "",
                              std::array<std::uint32_t, 3> masks = {},
                              std::size_t cutTo = std::string::npos) {
    // pixels stays a reference to the caller's string, which outlives the call; the masks are
    // copied.
    struct {
        int width, height, bits, headerSize, planes, compression;
        std::uint32_t coloursUsed;
        int paletteEntries;
        const std::string& pixels;
        std::array<std::uint32_t, 3> masks;
        std::size_t cutTo;
    } s{width,       height,         bits,      headerSize, planes, compression,
        coloursUsed, paletteEntries, pixelData, masks,      cutTo};
    std::string bytes;
    // Appends the low `count` bytes of a value, lowest first, as bitmap files store numbers:
    // put(1078, 4) gives 36 04 00 00. Higher bytes are dropped, so a negative number leaves its
    // two's complement in the field.
    const auto put = [&bytes](std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const bool core = s.headerSize == 12;
    // An explicit count wins, even 0; then coloursUsed; then all that the bits index, such as 1 <<
    // 8 = 256. Above 8 bits there is no palette by default. The header states coloursUsed as
    // given, so header and palette can be made to disagree.
    const int entries = s.paletteEntries >= 0 ? s.paletteEntries
                        : s.coloursUsed != 0  ? static_cast<int>(s.coloursUsed)
                        : s.bits <= 8         ? 1 << s.bits
                                              : 0;
    // A longer header holds the masks in its own bytes 40 to 51; writing them again after it would
    // shift the palette.
    const bool masksAfter = s.compression == 3 && s.headerSize == 40;
    // For 8 bits and a 40-byte header this is 14 + 40 + 256 * 4 = 1078. It must equal the count of
    // bytes written before the pixels, so anything added there has to be counted here.
    const int offset = 14 + s.headerSize + (masksAfter ? 12 : 0) + entries * (core ? 3 : 4);
    // Rows are padded to a multiple of 4 bytes: 33 pixels of 1 bit take (33 + 31) / 32 * 4 = 8
    // bytes, and 5 pixels of 24 bits take 16 for 15 bytes of colour.
    const int rowBytes = (s.width * s.bits + 31) / 32 * 4;
    // Pixels passed in are not checked against the size, and run-length data is used even when
    // empty, because its length does not follow from width and height.
    const std::string pixels =
        !s.pixels.empty() || s.compression == 1 || s.compression == 2
            ? s.pixels
            : std::string(
                  static_cast<std::size_t>(rowBytes * (s.height < 0 ? -s.height : s.height)), '\0');

    bytes += "BM";
    // States the size of the whole file; cutTo applies at the very end and does not lower it.
    put(static_cast<std::uint64_t>(offset) + pixels.size(), 4);
    put(0, 4);
    put(static_cast<std::uint64_t>(offset), 4);
    put(static_cast<std::uint64_t>(s.headerSize), 4);
    // The core header is 4 bytes for its size and four fields of 2, with no place for compression
    // or a colour count. A width of 300 is stored as 2C 01, so reading one byte alone would give
    // 44.
    if (core) {
        put(static_cast<std::uint64_t>(s.width), 2);
        put(static_cast<std::uint64_t>(s.height), 2);
        put(static_cast<std::uint64_t>(s.planes), 2);
        put(static_cast<std::uint64_t>(s.bits), 2);
    } else {
        put(static_cast<std::uint32_t>(s.width), 4);
        // A negative height keeps its sign as two's complement: -3 is stored as FD FF FF FF.
        put(static_cast<std::uint32_t>(s.height), 4);
        put(static_cast<std::uint64_t>(s.planes), 2);
        put(static_cast<std::uint64_t>(s.bits), 2);
        put(static_cast<std::uint64_t>(s.compression), 4);
        // Only run-length data states its size here; for the others it follows from width, height
        // and bits.
        put(s.compression == 1 || s.compression == 2 ? pixels.size() : 0, 4);
        put(2835, 4); // 72 dpi
        put(2835, 4);
        put(s.coloursUsed, 4);
        // Ends the first 40 bytes. A longer header goes on in steps of 4, 17 of them for 108
        // bytes, so headerSize must be a multiple of 4 for the offset to hold.
        put(0, 4);
        // The longer headers: the masks first, the rest (colour space) zero.
        for (int at = 40; at < s.headerSize; at += 4)
            put(at < 52 ? s.masks[static_cast<std::size_t>(at - 40) / 4] : 0, 4);
    }
    if (masksAfter)
        for (const std::uint32_t mask : s.masks)
            put(mask, 4);
    // Two entries give 0 and 255, and 256 entries give i itself; with 300 some neighbours repeat.
    // A single entry divides by 1 rather than 0.
    for (int i = 0; i < entries; ++i) {
        // A grey ramp, so that the colours differ.
        const auto grey = static_cast<std::uint64_t>(i * 255 / (entries > 1 ? entries - 1 : 1));
        // With all three colours equal their order cannot matter; the fourth byte of a longer
        // entry stays 0.
        put(grey | grey << 8 | grey << 16, core ? 3 : 4);
    }
    bytes += pixels;
    return bytes.substr(0, s.cutTo);
}

// One kind of bitmap and what the player makes of it: "" for `problem`
// when it loads, and the damage it shows then.
struct BitmapKind {
    const char* name;
    std::string bytes;
    // The exact wording of the refusal. Kinds that have one list no damage.
    std::string problem;
    std::vector<std::string> damage;
};

// Appends byte by byte, so the zeros that run-length codes are full of stay in the string; a plain
// literal would end at the first.
inline std::string rle(std::initializer_list<int> bytes) {
    std::string out;
    for (const int b : bytes)
        out += static_cast<char>(b);
    return out;
}

inline std::vector<BitmapKind> bitmapKinds() {
    // The refused overlapping kind widens the first mask to 0xFC00, which shares bit 0x0400 with
    // 0x07E0.
    const std::array<std::uint32_t, 3> masks565{0xF800, 0x07E0, 0x001F};
    const std::array<std::uint32_t, 3> masks888{0xFF0000, 0x00FF00, 0x0000FF};
    // Two rows of four: a run of 4, end of line, a literal of 4, end of bitmap.
    const std::string rle8 = rle({4, 1, 0, 0, 0, 4, 1, 2, 3, 0, 0, 1});
    // Each byte holds two pixels, so the run of 4 gives colours 1, 2, 1, 2 and the literal of 4
    // needs only two bytes. The refused cut keeps the first 6 bytes, which end just before the
    // literal's pixels.
    const std::string rle4 = rle({4, 0x12, 0, 0, 0, 4, 0x34, 0x56, 0, 1});
    BitmapKind good8{"8 bits, a palette of 256", bitmapFile(4, 4, 8), "", {}};
    // 102 bytes: 54 of headers and 4 rows of 12. Cut to 82 it still holds two whole rows and loads
    // with damage; cut to 60 it holds 6 pixel bytes, less than one row, and is refused.
    std::string cut = bitmapFile(4, 4);
    // In the delta kind, 0, 2, 1, 2 moves one pixel right and two rows on, so the run of 3 lands
    // in the last three columns of the third row. The PNG string is given its length, 16, because
    // its zero bytes would otherwise end it early.
    return {
        // Good.
        {"24 bits", bitmapFile(5, 3), "", {}},
        {"24 bits, rows stored top-down", bitmapFile(5, -3), "", {}},
        {"32 bits", bitmapFile(3, 2, 32), "", {}},
        good8,
        {"4 bits, a palette of 16", bitmapFile(5, 2, 4), "", {}},
        {"1 bit, rows padded", bitmapFile(33, 2, 1), "", {}},
        {"8 bits, a palette of 2 it keeps to",
         bitmapFile(4, 1, 8, 40, 1, 0, 2, -1, rle({1, 0, 1, 0})),
         "",
         {}},
        {"16 bits with 5-6-5 bit fields",
         bitmapFile(4, 2, 16, 40, 1, 3, 0, -1, "", masks565),
         "",
         {}},
        {"32 bits with bit fields", bitmapFile(3, 2, 32, 40, 1, 3, 0, -1, "", masks888), "", {}},
        {"old core header, 8 bits", bitmapFile(6, 3, 8, 12), "", {}},
        {"old core header, 24 bits wider than 255", bitmapFile(300, 2, 24, 12), "", {}},
        {"header of 108 bytes", bitmapFile(2, 2, 24, 108), "", {}},
        {"header of 124 bytes with bit fields",
         bitmapFile(2, 2, 32, 124, 1, 3, 0, -1, "", masks888),
         "",
         {}},
        {"RLE8", bitmapFile(4, 2, 8, 40, 1, 1, 0, -1, rle8), "", {}},
        {"RLE8 moved by a delta",
         bitmapFile(4, 3, 8, 40, 1, 1, 0, -1, rle({0, 2, 1, 2, 3, 7, 0, 1})),
         "",
         {}},
        {"RLE4", bitmapFile(4, 2, 4, 40, 1, 2, 0, -1, rle4), "", {}},
        // A literal of five: three bytes of pixels and one of padding.
        {"RLE4 with a literal of odd length",
         bitmapFile(5, 1, 4, 40, 1, 2, 0, -1, rle({0, 5, 0x12, 0x34, 0x50, 0, 0, 1})),
         "",
         {}},
        {"bytes after the pixels", bitmapFile(2, 2) + "trailing", "", {}},

        // Loaded, damaged.
        {"cut in the middle of its pixels",
         cut.substr(0, cut.size() - 20),
         "",
         {"it is cut short: its pixels need 102 bytes, the file holds 82"}},
        {"a pixel beyond its palette",
         bitmapFile(4, 1, 8, 40, 1, 0, 2, -1, rle({1, 0, 5, 0})),
         "",
         {"a pixel takes colour 5 of a palette of 2 colours"}},
        {"RLE4 with a pixel beyond its palette in a literal",
         bitmapFile(4, 1, 4, 40, 1, 2, 2, -1, rle({0, 4, 0x21, 0x00, 0, 1})),
         "",
         {"a pixel takes colour 2 of a palette of 2 colours"}},
        {"RLE8 run past the edge",
         bitmapFile(4, 2, 8, 40, 1, 1, 0, -1, rle({6, 1, 0, 0, 4, 2, 0, 1})),
         "",
         {"a run of its compressed pixels goes past the picture's edge"}},
        {"RLE8 colour beyond its palette",
         bitmapFile(4, 1, 8, 40, 1, 1, 3, -1, rle({4, 9, 0, 1})),
         "",
         {"a pixel takes colour 9 of a palette of 3 colours"}},

        // Refused.
        {"PNG under a bitmap's name",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "it is a PNG picture",
         {}},
        {"header of 52 bytes",
         bitmapFile(2, 2, 32, 52, 1, 3, 0, -1, "", masks888),
         "its header of 52 bytes is of no known kind",
         {}},
        {"header of 56 bytes",
         bitmapFile(2, 2, 32, 56, 1, 3, 0, -1, "", masks888),
         "its header of 56 bytes is of no known kind",
         {}},
        {"header of 64 bytes",
         bitmapFile(2, 2, 24, 64),
         "its header of 64 bytes is of no known kind",
         {}},
        {"no planes", bitmapFile(4, 4, 24, 40, 0), "it has 0 planes; a bitmap has 1", {}},
        {"ten planes", bitmapFile(4, 4, 8, 40, 10), "it has 10 planes; a bitmap has 1", {}},
        {"8 bits, a palette of 300",
         bitmapFile(4, 4, 8, 40, 1, 0, 300),
         "its palette of 300 colours is more than 8 bits per pixel can index",
         {}},
        {"1 bit, a palette of 3",
         bitmapFile(4, 4, 1, 40, 1, 0, 3),
         "its palette of 3 colours is more than 1 bits per pixel can index",
         {}},
        {"overlapping colour masks",
         bitmapFile(4, 2, 16, 40, 1, 3, 0, -1, "", {0xFC00, 0x07E0, 0x001F}),
         "its colour masks overlap",
         {}},
        {"RLE8 stored top-down",
         bitmapFile(4, -2, 8, 40, 1, 1, 0, -1, rle8),
         "its compressed rows are stored top-down, which compression does not allow",
         {}},
        {"RLE8 that ends after one of its rows",
         bitmapFile(4, 2, 8, 40, 1, 1, 0, -1, rle({4, 1, 0, 0, 0, 1})),
         "its compressed pixels fill 1 of its 2 rows",
         {}},
        {"RLE8 whose header claims 16000 x 16000",
         bitmapFile(16000, 16000, 8, 40, 1, 1, 0, -1, rle({0, 1})),
         "its compressed pixels fill 0 of its 16000 rows",
         {}},
        {"RLE4 cut in its second row",
         bitmapFile(4, 2, 4, 40, 1, 2, 0, -1, rle4).substr(0, 14 + 40 + 64 + 6),
         "its compressed pixels fill 1 of its 2 rows",
         {}},
        {"cut before its first whole row",
         cut.substr(0, 60),
         "its pixels need 102 bytes, the file holds 60",
         {}},
    };
}

} // namespace orv::testing
