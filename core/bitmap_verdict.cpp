/*
 * Judges whether a BMP picture can be loaded and what damage its pixels have. judgeBitmapFile
 * reads the head of the file and passes it to judgeBitmap, then reads the rest and judges a second
 * time when the pixels can change the answer. judgeBitmap tests the header in an order where
 * earlier tests make later reads and sums valid; judgePixels then weighs the claimed pixels
 * against the file's size, and may run a PixelScan when the whole file is in memory. A refusal
 * ends the work at once, while damage gathers in a verdict that stays loadable.
 */
#include "core/bitmap_verdict.h"

#include "core/file_names.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

namespace orv {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
// The colour masks of a bit-field bitmap follow a 40-byte header and lie at
// the same place inside the longer ones.
constexpr std::size_t kMasksAt = kFileHeaderSize + 40;
constexpr long long kHuge = std::numeric_limits<long long>::max();

// Little-endian, built from the highest byte down: 28 00 00 00 (hex) gives 40. Nothing is checked
// here, so the caller must know that four bytes exist from `at` on.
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

BitmapVerdict refuse(std::string problem) {
    BitmapVerdict verdict;
    verdict.problem = std::move(problem);
    return verdict;
}

// Names the picture formats authors most often save under a .bmp name.
std::string notBitmapProblem(std::string_view bytes) {
    if (bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n")
        return "it is a PNG picture";
    if (bytes.substr(0, 3) == "\xff\xd8\xff")
        return "it is a JPEG picture";
    if (bytes.substr(0, 4) == "GIF8")
        return "it is a GIF picture";
    return "it does not begin with \"BM\"";
}

bool knownInfoHeader(std::uint32_t size) {
    return size == kCoreHeaderSize || size == 40 || size == 108 || size == 124;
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

struct Header {
    std::uint32_t pixelOffset = 0;
    std::uint32_t headerSize = 0;
    long long width = 0;
    long long height = 0; // negative for rows stored top-down
    int planes = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    long long paletteColours = 0; // 0 for pictures without a palette
};

// Needs all 14 + headerSize bytes present, which judgeBitmap checks first. The 12-byte kind leaves
// compression at 0, so it counts as uncompressed.
Header readHeader(std::string_view bytes) {
    Header h;
    h.pixelOffset = unsigned32(bytes, 10);
    h.headerSize = unsigned32(bytes, 14);
    if (h.headerSize == kCoreHeaderSize) {
        h.width = unsigned16(bytes, 18);
        h.height = unsigned16(bytes, 20);
        h.planes = unsigned16(bytes, 22);
        h.bitsPerPixel = unsigned16(bytes, 24);
    } else {
        // The signed cast turns a stored 0xFFFFFFFF into -1, one row stored top-down, instead of
        // 4294967295 rows.
        h.width = static_cast<std::int32_t>(unsigned32(bytes, 18));
        h.height = static_cast<std::int32_t>(unsigned32(bytes, 22));
        h.planes = unsigned16(bytes, 26);
        h.bitsPerPixel = unsigned16(bytes, 28);
        h.compression = unsigned32(bytes, 30);
        h.imageSize = unsigned32(bytes, 34);
        h.paletteColours = unsigned32(bytes, 46);
    }
    // A count of 0 means the full palette, so 4 bits give 16 colours. The bit count has not been
    // checked yet, but the shift is reached only for 8 or fewer.
    if (h.bitsPerPixel > 8)
        h.paletteColours = 0;
    else if (h.paletteColours == 0)
        h.paletteColours = 1LL << h.bitsPerPixel;
    return h;
}

bool isCompressed(const Header& h) {
    return h.compression == 1 || h.compression == 2;
}

// Finds the damage of pixels that index a palette: colours beyond it, and
// for compressed pixels runs past the picture's edge. Compressed pixels are
// also followed to see how many rows they reach.
class PixelScan {
  public:
    PixelScan(const Header& h, std::string_view pixels)
        : m_h(h), m_pixels(pixels), m_height(std::llabs(h.height)) {}

    // Rows reached by compressed pixels before their end mark or the end of
    // the file.
    long long followCompressed() {
        long long x = 0;
        long long y = 0;
        std::size_t i = 0;
        while (i + 1 < m_pixels.size()) {
            const unsigned count = byteAt(i);
            const unsigned value = byteAt(i + 1);
            i += 2;
            if (count > 0) {
                // A run repeats one colour, or two in turn at 4 bits.
                colour(m_h.compression == 2 ? value >> 4 : value);
                // At 4 bits, the code 05 12 (hex) draws colours 1, 2, 1, 2, 1. A run of one pixel
                // never shows the low half, so that half is not checked.
                if (m_h.compression == 2 && count > 1)
                    colour(value & 15);
                advance(x, y, count);
            } else if (value == 0) {
                x = 0;
                ++y;
            } else if (value == 1) {
                return reached(x, y);
            } else if (value == 2) {
                // A move by the two bytes that follow. It may land exactly on an edge, because
                // nothing is drawn until the next run, which advance checks.
                if (i + 1 >= m_pixels.size())
                    break;
                x += byteAt(i);
                y += byteAt(i + 1);
                i += 2;
                if (x > m_h.width || y > m_height)
                    m_pastEdge = true;
            } else {
                // Pixels given one by one: value is their number, at least 3 here. Five pixels at
                // 4 bits take 3 bytes, and the step below adds a padding byte to keep codes on
                // even offsets, so i moves by 4.
                const std::size_t length = m_h.compression == 2 ? (value + 1) / 2 : value;
                // A group cut off by the end of the file is not counted at all, so it cannot make
                // its row count as reached.
                if (i + length > m_pixels.size())
                    break;
                for (unsigned k = 0; k < value; ++k)
                    colour(m_h.compression == 2 ? nibble(i, k) : byteAt(i + k));
                advance(x, y, value);
                i += length + length % 2;
            }
        }
        return reached(x, y);
    }

    // Uncompressed rows, as many as the file holds.
    void scanRows(long long rowBytes) {
        const auto rows = std::min<long long>(m_height, static_cast<long long>(m_pixels.size()) /
                                                            std::max(rowBytes, 1LL));
        for (long long row = 0; row < rows && !m_beyondPalette; ++row) {
            const std::size_t start = static_cast<std::size_t>(row * rowBytes);
            for (long long x = 0; x < m_h.width && !m_beyondPalette; ++x)
                colour(indexAt(start, x));
        }
    }

    void report(std::vector<std::string>& damage) const {
        if (m_pastEdge)
            damage.push_back("a run of its compressed pixels goes past the picture's edge");
        if (m_beyondPalette)
            damage.push_back("a pixel takes colour " + std::to_string(*m_beyondPalette) +
                             " of a palette of " + std::to_string(m_h.paletteColours) + " colours");
    }

  private:
    unsigned byteAt(std::size_t i) const { return static_cast<unsigned char>(m_pixels[i]); }
    unsigned nibble(std::size_t start, unsigned k) const {
        const unsigned b = byteAt(start + k / 2);
        return k % 2 == 0 ? b >> 4 : b & 15;
    }
    // Pixels start at the high end of a byte. For x = 3 at 4 bits, bit is 12, so byte 1 is shifted
    // by 8 - 4 - 4 = 0 and masked with 15. At 1, 4 or 8 bits a pixel never spans two bytes.
    unsigned indexAt(std::size_t rowStart, long long x) const {
        const auto bits = static_cast<unsigned>(m_h.bitsPerPixel);
        const auto bit = static_cast<unsigned long long>(x) * bits;
        const unsigned b = byteAt(rowStart + static_cast<std::size_t>(bit / 8));
        return (b >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
    }
    void colour(unsigned index) {
        if (!m_beyondPalette && index >= m_h.paletteColours)
            m_beyondPalette = index;
    }
    // Runs do not wrap into the next row: in a width of 10, three pixels from x = 8 give 11 and
    // mark the edge as passed.
    void advance(long long& x, long long y, unsigned count) {
        x += count;
        if (x > m_h.width || y >= m_height)
            m_pastEdge = true;
    }
    // A row begun counts as reached: y = 2 with x = 5 gives 3. The cap keeps moves and row ends
    // past the picture from counting.
    long long reached(long long x, long long y) const {
        return std::min(m_height, y + (x > 0 ? 1 : 0));
    }

    const Header& m_h;
    std::string_view m_pixels;
    long long m_height;
    bool m_pastEdge = false;
    std::optional<unsigned> m_beyondPalette;
};

// The verdict on a header that the player reads, from its pixels.
BitmapVerdict judgePixels(const Header& h, std::string_view bytes, std::uint64_t fileSize) {
    // judgeBitmap has already refused empty sizes and the lowest 32-bit height, so both casts fit
    // and height is at least 1 in the division below.
    BitmapVerdict verdict;
    verdict.width = static_cast<int>(h.width);
    verdict.height = static_cast<int>(std::llabs(h.height));
    const bool whole = bytes.size() >= fileSize;
    const std::string_view pixels =
        h.pixelOffset < bytes.size() ? bytes.substr(h.pixelOffset) : std::string_view();
    const std::string holds = "the file holds " + std::to_string(fileSize);

    if (isCompressed(h)) {
        if (!whole) {
            // Too large to be read whole: its header's size of the pixels is
            // all there is to go by.
            const long long needed = static_cast<long long>(h.pixelOffset) + h.imageSize;
            if (static_cast<unsigned long long>(needed) > fileSize)
                return refuse("its pixels need " + std::to_string(needed) + " bytes, " + holds);
        } else {
            PixelScan scan(h, pixels);
            const long long rows = scan.followCompressed();
            // Too few rows means no picture, whereas a run past the edge is only damage. An end
            // mark at y = 6, x = 0 refuses a picture of 10 rows.
            if (rows < verdict.height)
                return refuse("its compressed pixels fill " + std::to_string(rows) + " of its " +
                              std::to_string(verdict.height) + " rows");
            scan.report(verdict.damage);
        }
        verdict.loadable = true;
        return verdict;
    }

    // Rows are padded to whole 32-bit words. A header may claim sizes whose
    // product does not fit in 64 bits, so the sum saturates.
    const long long rowBytes = (h.width * h.bitsPerPixel + 31) / 32 * 4;
    const long long height = verdict.height;
    const long long pixelBytes = rowBytes > kHuge / height ? kHuge : rowBytes * height;
    const long long needed =
        pixelBytes > kHuge - h.pixelOffset ? kHuge : h.pixelOffset + pixelBytes;
    const std::string need = "its pixels need " + std::to_string(needed) + " bytes, " + holds;
    // Ten rows of 10 pixels at 24 bits take 32 bytes each and, after an offset of 54, need 374. A
    // file of 100 bytes holds one row and counts as damaged, while one of 80 is refused.
    if (static_cast<unsigned long long>(needed) > fileSize) {
        // The player shows the rows a cut file holds; one without a single
        // whole row holds no picture at all.
        if (fileSize < static_cast<unsigned long long>(h.pixelOffset + rowBytes))
            return refuse(need);
        verdict.damage.push_back("it is cut short: " + need);
    }
    // A full palette needs no scan, since an index of that many bits cannot exceed it. Pictures
    // above 8 bits have a count of 0 and are passed over too.
    if (whole && h.paletteColours > 0 && h.paletteColours < (1LL << h.bitsPerPixel)) {
        PixelScan scan(h, pixels);
        scan.scanRows(rowBytes);
        scan.report(verdict.damage);
    }
    verdict.loadable = true;
    return verdict;
}

} // namespace

BitmapVerdict judgeBitmap(std::string_view bytes, std::uint64_t fileSize) {
    if (bytes.substr(0, 2) != "BM")
        return refuse(notBitmapProblem(bytes));
    if (bytes.size() < kFileHeaderSize + 4)
        return refuse("its header is cut short");
    const std::uint32_t headerSize = unsigned32(bytes, 14);
    if (!knownInfoHeader(headerSize))
        return refuse("its header of " + std::to_string(headerSize) + " bytes is of no known kind");
    if (bytes.size() < kFileHeaderSize + headerSize)
        return refuse("its header is cut short");

    const Header h = readHeader(bytes);
    if (h.planes != 1)
        return refuse("it has " + std::to_string(h.planes) + " planes; a bitmap has 1");
    const int bits = h.bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return refuse("it has " + std::to_string(bits) + " bits per pixel");
    if (!compressionFits(h.compression, bits))
        return refuse("its compression " + std::to_string(h.compression) + " with " +
                      std::to_string(bits) + " bits per pixel is not one the player reads");
    if (h.width <= 0 || h.height == 0)
        return refuse("its size of " + std::to_string(h.width) + " x " + std::to_string(h.height) +
                      " pixels is empty");
    // Rows stored top-down count as many as the height's negation, which
    // the lowest height of all does not have in 32 bits.
    if (h.height == std::numeric_limits<std::int32_t>::min())
        return refuse("its size of " + std::to_string(h.width) + " x " + std::to_string(h.height) +
                      " pixels holds more rows than a bitmap can");
    if (isCompressed(h) && h.height < 0)
        return refuse("its compressed rows are stored top-down, which compression does not allow");
    if (bits <= 8 && h.paletteColours > (1LL << bits))
        return refuse("its palette of " + std::to_string(h.paletteColours) +
                      " colours is more than " + std::to_string(bits) +
                      " bits per pixel can index");
    if (h.compression == 3) {
        if (bytes.size() < kMasksAt + 12)
            return refuse("its colour masks are cut short");
        const std::uint32_t red = unsigned32(bytes, kMasksAt);
        const std::uint32_t green = unsigned32(bytes, kMasksAt + 4);
        const std::uint32_t blue = unsigned32(bytes, kMasksAt + 8);
        if ((red & green) != 0 || (red & blue) != 0 || (green & blue) != 0)
            return refuse("its colour masks overlap");
    }
    // Masks lengthen only the 40-byte header, making 66 the lowest offset; the longer kinds
    // contain them, so 122 is the lowest for 108 bytes.
    const std::size_t masks = h.compression == 3 && headerSize == 40 ? 12 : 0;
    if (h.pixelOffset < kFileHeaderSize + headerSize + masks)
        return refuse("its pixels would start inside its header");
    return judgePixels(h, bytes, fileSize);
}

BitmapFileVerdict judgeBitmapFile(const std::string& path, bool damage) {
    BitmapFileVerdict judged;
    std::error_code error;
    const std::uint64_t fileSize = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    // Trims the buffer to what arrived. Reaching the end of the file is no failure here, since
    // only bad() is tested, so a short file is still judged by its content.
    const auto read = [&file](std::string& bytes, std::size_t size) {
        bytes.resize(size);
        file.read(bytes.data(), static_cast<std::streamsize>(size));
        bytes.resize(static_cast<std::size_t>(file.gcount()));
        return !file.bad();
    };
    std::string bytes;
    // Clears the verdict first, because a failed second read finds that of the head already
    // stored.
    const auto unreadable = [&judged] {
        judged.verdict = BitmapVerdict{};
        judged.verdict.problem = "it cannot be read";
        judged.unreadable = true;
        return judged;
    };
    if (error || !file || !read(bytes, kBitmapHeadBytes))
        return unreadable();
    judged.verdict = judgeBitmap(bytes, fileSize);
    // Set from the size alone, so it is true even when the head was enough and the rest is not
    // read.
    judged.readWhole = fileSize <= kLargestFileRead;
    // The verdict does not carry the compression, so its field is read again from bytes 30 to 33.
    // The length test comes first to keep the indexing in range, and a 12-byte header has no such
    // field.
    const bool compressed = bytes.size() >= 34 && bytes[14] != 12 &&
                            (bytes[30] == 1 || bytes[30] == 2) && bytes[31] == 0 &&
                            bytes[32] == 0 && bytes[33] == 0;
    // A refused header stays refused whatever the pixels hold, and a head that already covers the
    // file has had its pixels judged.
    if (!judged.readWhole || !judged.verdict.loadable || bytes.size() >= fileSize ||
        !(damage || compressed))
        return judged;
    std::string rest;
    if (!read(rest, static_cast<std::size_t>(fileSize) - bytes.size()))
        return unreadable();
    bytes += rest;
    // Passing the length actually read makes this count as the whole file, so the pixels are
    // judged even if the second read came up short.
    judged.verdict = judgeBitmap(bytes, bytes.size());
    return judged;
}

} // namespace orv
