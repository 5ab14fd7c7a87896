/*
 * Checks how judgeBitmap sorts BMP data into loadable or refused, and which size, problem text and
 * damage list come with the verdict. The samples are built by bitmapFile and bitmapKinds, and
 * withField then overwrites header fields in them. Two inputs drive a verdict, the bytes and the
 * file size: judgeWhole keeps them equal, while the large-file test passes only the head of a file
 * with a separately chosen size. A bitmap that is merely cut short can stay loadable and is then
 * reported under damage, not under problem.
 */
#include "core/bitmap_verdict.h"
#include "tests/support/bitmap_kinds.h"

#include <gtest/gtest.h>

#include <string>

using namespace orv;
using orv::testing::bitmapFile;

namespace {

// Writes the lowest count bytes of value from offset at onwards, lowest byte first, the order BMP
// headers use. A negative value comes out in two's complement: -4 in four bytes is FC FF FF FF.
// The string is taken by value, so the caller's sample stays intact for the next case. The index
// is unchecked: at + count must not exceed the size of the string.
std::string withField(std::string bytes, std::size_t at, long value, int count) {
    for (int i = 0; i < count; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

BitmapVerdict judgeWhole(const std::string& bytes) {
    return judgeBitmap(bytes, bytes.size());
}

} // namespace

TEST(BitmapVerdict, EveryKindGetsItsVerdict) {
    for (const orv::testing::BitmapKind& kind : orv::testing::bitmapKinds()) {
        SCOPED_TRACE(kind.name);
        const BitmapVerdict verdict = judgeWhole(kind.bytes);
        // An empty problem marks a kind as loadable. Damage is compared separately, because a
        // bitmap can load and still be damaged.
        EXPECT_EQ(verdict.loadable, kind.problem.empty());
        EXPECT_EQ(verdict.problem, kind.problem);
        EXPECT_EQ(verdict.damage, kind.damage);
    }
}

TEST(BitmapVerdict, LoadableBitmapsGiveTheirSize) {
    struct Case {
        const char* name;
        std::string bytes;
        int width;
        int height;
    };
    // Rows stored top-down have a negative height in the header but must be reported with a
    // positive one. A row of 33 pixels at 1 bit takes 5 bytes, padded to 8. The cut bitmap needs
    // 54 + 10 rows of 32 bytes = 374 bytes and has 200, yet it loads with its full size.
    const Case cases[] = {
        {"24 bits", bitmapFile(200, 150), 200, 150},
        {"top-down rows", bitmapFile(7, -3), 7, 3},
        {"1 bit, rows padded", bitmapFile(33, 2, 1), 33, 2},
        {"old core header, wider than 255", bitmapFile(300, 2, 24, 12), 300, 2},
        {"RLE4, rows ended by end-of-line marks",
         bitmapFile(8, 2, 4, 40, 1, 2, 0, -1, std::string(6, '\0')), 8, 2},
        {"cut short", bitmapFile(10, 10).substr(0, 200), 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BitmapVerdict verdict = judgeWhole(c.bytes);
        EXPECT_TRUE(verdict.loadable) << verdict.problem;
        EXPECT_EQ(verdict.width, c.width);
        EXPECT_EQ(verdict.height, c.height);
    }
}

TEST(BitmapVerdict, RefusedHeadersSayWhy) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;
    };
    const std::string good = bitmapFile(4, 4); // 54 + 4 rows of 12 bytes
    const std::string good8 = bitmapFile(4, 4, 8);
    // The header offsets changed here are 10 for the start of the pixels, 18 width, 22 height, 28
    // bits per pixel and 30 compression. Three masks of 4 bytes follow the 54 header bytes, so
    // pixels at 60 would lie inside them. Pixels starting at 1000 need 1000 + 48 = 1048 bytes. In
    // the last case the need is about 1.4e19, beyond a signed 64-bit number, and the message shows
    // the largest such number instead of a wrapped one.
    const Case cases[] = {
        {"empty file", "", "it does not begin with \"BM\""},
        {"text", "Hello", "it does not begin with \"BM\""},
        {"JPEG", "\xff\xd8\xff\xe0", "it is a JPEG picture"},
        {"GIF", "GIF89a", "it is a GIF picture"},
        {"only the magic", "BM", "its header is cut short"},
        {"file header only", good.substr(0, 17), "its header is cut short"},
        {"info header cut", good.substr(0, 40), "its header is cut short"},
        {"bit-field masks cut", bitmapFile(4, 2, 16, 40, 1, 3).substr(0, 60),
         "its colour masks are cut short"},
        {"2 bits", withField(good, 28, 2, 2), "it has 2 bits per pixel"},
        {"64 bits", withField(good, 28, 64, 2), "it has 64 bits per pixel"},
        {"embedded JPEG", withField(good, 30, 4, 4),
         "its compression 4 with 24 bits per pixel is not one the player reads"},
        {"embedded PNG", withField(good, 30, 5, 4),
         "its compression 5 with 24 bits per pixel is not one the player reads"},
        {"RLE8 at 24 bits", withField(good, 30, 1, 4),
         "its compression 1 with 24 bits per pixel is not one the player reads"},
        {"RLE4 at 8 bits", withField(good8, 30, 2, 4),
         "its compression 2 with 8 bits per pixel is not one the player reads"},
        {"bit fields at 24 bits", withField(good, 30, 3, 4),
         "its compression 3 with 24 bits per pixel is not one the player reads"},
        {"zero width", withField(good, 18, 0, 4), "its size of 0 x 4 pixels is empty"},
        {"negative width", withField(good, 18, -4, 4), "its size of -4 x 4 pixels is empty"},
        {"zero height", withField(good, 22, 0, 4), "its size of 4 x 0 pixels is empty"},
        // It was let through before, cut short, with a negative height.
        {"the lowest height, rows stored top-down", withField(good, 22, -2147483648L, 4),
         "its size of 4 x -2147483648 pixels holds more rows than a bitmap can"},
        {"pixels inside the header", withField(good, 10, 50, 4),
         "its pixels would start inside its header"},
        {"pixels inside the bit-field masks", withField(bitmapFile(4, 2, 16, 40, 1, 3), 10, 60, 4),
         "its pixels would start inside its header"},
        {"offset past the end", withField(good, 10, 1000, 4),
         "its pixels need 1048 bytes, the file holds 102"},
        {"sizes beyond 64 bits", withField(withField(good, 18, 0x7fffffff, 4), 22, 0x7fffffff, 4),
         "its pixels need 9223372036854775807 bytes, the file holds 102"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BitmapVerdict verdict = judgeWhole(c.bytes);
        EXPECT_FALSE(verdict.loadable);
        EXPECT_EQ(verdict.problem, c.problem);
    }
}

// A file too large to be read whole is judged by its header and its size.
TEST(BitmapVerdict, ByTheHeaderAloneOfALargeFile) {
    struct Case {
        const char* name;
        std::string head;
        std::uint64_t fileSize;
        std::string problem;
    };
    const std::uint64_t large = 100u << 20;
    // 5800 x 5800 at 24 bits: 54 + 5800 rows of 17400 bytes.
    const std::string real = bitmapFile(5800, 1, 24).substr(0, kBitmapHeadBytes);
    const std::string tall = withField(real, 22, 5800, 4);
    // For RLE8 the size field at offset 34 counts, not width times height: 256000000 unpacked
    // bytes would not fit in the 100 MiB file, but 90 MiB packed do. With 200 MiB the need is
    // 209715200 + 1078, the headers plus 256 palette entries of 4 bytes.
    const std::string rle8 = bitmapFile(16000, 16000, 8, 40, 1, 1, 0, -1, std::string(2, '\0'));
    const Case cases[] = {
        {"uncompressed, whole", tall, 54 + 5800ull * 17400, ""},
        {"uncompressed, cut", tall, 50u << 20, ""},
        {"RLE8 as large as its header says", withField(rle8, 34, 90 << 20, 4), large, ""},
        {"RLE8 larger than the file", withField(rle8, 34, 200 << 20, 4), large,
         "its pixels need 209716278 bytes, the file holds 104857600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BitmapVerdict verdict = judgeBitmap(c.head.substr(0, kBitmapHeadBytes), c.fileSize);
        EXPECT_EQ(verdict.problem, c.problem);
        EXPECT_EQ(verdict.loadable, c.problem.empty());
    }
    // A cut shows in the size alone.
    EXPECT_EQ(judgeBitmap(tall.substr(0, kBitmapHeadBytes), 50u << 20).damage,
              std::vector<std::string>{"it is cut short: its pixels need 100920054 bytes, the "
                                       "file holds 52428800"});
}
