#include "bitmap_check.h"
#include "cd_names.h"
#include "command_form.h"
#include "menu_set_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace orv::check;
using orv::testing::bitmapBytes;
using orv::testing::MenuSet;

namespace {

std::string withField(std::string bytes, std::size_t at, long value, int count) {
    for (int i = 0; i < count; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The whole file, as if its head had been read from disk.
BitmapInfo inspect(const std::string& bytes) {
    return inspectBitmap(std::string_view(bytes).substr(0, kBitmapHeadBytes), bytes.size());
}

} // namespace

TEST(BitmapCheck, LoadableBitmapsGiveTheirSize) {
    struct Case {
        const char* name;
        std::string bytes;
        int width;
        int height;
    };
    const std::string rle8 = withField(withField(bitmapBytes(10, 4, 8), 30, 1, 4), 34, 20, 4);
    const Case cases[] = {
        {"24 bits", bitmapBytes(200, 150), 200, 150},
        {"top-down rows", bitmapBytes(7, -3), 7, 3},
        {"1 bit, rows padded", bitmapBytes(33, 2, 1), 33, 2},
        {"4 bits", bitmapBytes(5, 5, 4), 5, 5},
        {"16 bits with bit fields", withField(bitmapBytes(4, 4, 16), 30, 3, 4), 4, 4},
        {"32 bits", bitmapBytes(3, 2, 32), 3, 2},
        {"old core header", bitmapBytes(9, 6, 24, 12), 9, 6},
        {"old core header, wider than 255", bitmapBytes(300, 2, 24, 12), 300, 2},
        {"header of 52 bytes", bitmapBytes(2, 2, 24, 52), 2, 2},
        {"header of 56 bytes", bitmapBytes(2, 2, 24, 56), 2, 2},
        {"header of 108 bytes", bitmapBytes(2, 2, 24, 108), 2, 2},
        {"header of 124 bytes", bitmapBytes(2, 2, 24, 124), 2, 2},
        {"32 bits with bit fields", withField(bitmapBytes(3, 2, 32), 30, 3, 4), 3, 2},
        {"RLE4 sized by its header",
         withField(withField(bitmapBytes(8, 2, 4), 30, 2, 4), 34, 6, 4).substr(0, 54 + 6), 8, 2},
        {"RLE8 sized by its header", rle8.substr(0, 54 + 20), 10, 4},
        {"bytes after the pixels", bitmapBytes(2, 2) + "trailing", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BitmapInfo info = inspect(c.bytes);
        EXPECT_TRUE(info.loadable) << info.problem;
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
    }
}

TEST(BitmapCheck, RefusedBitmapsSayWhy) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;
    };
    const std::string good = bitmapBytes(4, 4); // 54 + 4 rows of 12 bytes
    const Case cases[] = {
        {"empty file", "", "it does not begin with \"BM\""},
        {"text", "Hello", "it does not begin with \"BM\""},
        {"PNG", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "it is a PNG picture"},
        {"JPEG", "\xff\xd8\xff\xe0", "it is a JPEG picture"},
        {"GIF", "GIF89a", "it is a GIF picture"},
        {"only the magic", "BM", "its header is cut short"},
        {"file header only", good.substr(0, 17), "its header is cut short"},
        {"info header cut", good.substr(0, 40), "its header is cut short"},
        {"unknown header", withField(good, 14, 64, 4),
         "its header of 64 bytes is of no known kind"},
        {"2 bits", withField(good, 28, 2, 2), "it has 2 bits per pixel"},
        {"64 bits", withField(good, 28, 64, 2), "it has 64 bits per pixel"},
        {"embedded JPEG", withField(good, 30, 4, 4),
         "its compression 4 with 24 bits per pixel is not one the player reads"},
        {"embedded PNG", withField(good, 30, 5, 4),
         "its compression 5 with 24 bits per pixel is not one the player reads"},
        {"RLE8 at 24 bits", withField(good, 30, 1, 4),
         "its compression 1 with 24 bits per pixel is not one the player reads"},
        {"RLE4 at 8 bits", withField(bitmapBytes(4, 4, 8), 30, 2, 4),
         "its compression 2 with 8 bits per pixel is not one the player reads"},
        {"bit fields at 24 bits", withField(good, 30, 3, 4),
         "its compression 3 with 24 bits per pixel is not one the player reads"},
        {"zero width", withField(good, 18, 0, 4), "its size of 0 x 4 pixels is empty"},
        {"negative width", withField(good, 18, -4, 4), "its size of -4 x 4 pixels is empty"},
        {"zero height", withField(good, 22, 0, 4), "its size of 4 x 0 pixels is empty"},
        {"pixels inside the header", withField(good, 10, 50, 4),
         "its pixels would start inside its header"},
        {"one byte short", good.substr(0, good.size() - 1),
         "its pixels need 102 bytes, the file holds 101"},
        {"offset past the end", withField(good, 10, 1000, 4),
         "its pixels need 1048 bytes, the file holds 102"},
        {"RLE8 data cut", withField(withField(bitmapBytes(4, 4, 8), 30, 1, 4), 34, 500, 4),
         "its pixels need 554 bytes, the file holds 70"},
        {"sizes beyond 64 bits", withField(withField(good, 18, 0x7fffffff, 4), 22, 0x7fffffff, 4),
         "its pixels need 9223372036854775807 bytes, the file holds 102"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BitmapInfo info = inspect(c.bytes);
        EXPECT_FALSE(info.loadable);
        EXPECT_EQ(info.problem, c.problem);
    }
}

TEST(CdNames, NamesACdOrWindowsRefuses) {
    struct Case {
        std::string name;
        std::string problem; // "" for a good name
    };
    const Case cases[] = {
        {"manual.pdf", ""},
        {"Read Me.txt", ""},
        {"caf\u00e9.doc", ""},
        {"console.txt", ""},
        {"com0.txt", ""},
        {"lpt10", ""},
        {"a<b", "holds \"<\""},
        {"a>b", "holds \">\""},
        {"a:b", "holds \":\""},
        {"a\"b", "holds \"\"\""},
        {"a/b", "holds \"/\""},
        {"a\\b", "holds \"\\\""},
        {"a|b", "holds \"|\""},
        {"a?b", "holds \"?\""},
        {"a*b", "holds \"*\""},
        {"a\tb", "holds a control character"},
        {"CON", "is reserved by Windows"},
        {"prn.txt", "is reserved by Windows"},
        {"Aux.tar.gz", "is reserved by Windows"},
        {"nul", "is reserved by Windows"},
        {"COM1.ini", "is reserved by Windows"},
        {"lpt9", "is reserved by Windows"},
        {"name.", "ends in a dot"},
        {"name ", "ends in a blank"},
        {std::string(64, 'a'), ""},
        {std::string(62, 'a') + "\u00e9\u00e9", ""},
        {std::string(65, 'a'), "is longer than 64 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cdNameProblem(c.name).value_or(""), c.problem);
    }
}

TEST(CdNames, PathsUnderTheRoot) {
    MenuSet set;
    std::filesystem::create_directory(set.file("Docs/Sub"));
    struct Case {
        const char* command;
        bool found;
        std::string onDisk;
        bool otherCase;
    };
    const Case cases[] = {
        {"\\", true, "\\", false},
        {"\\Docs", true, "\\Docs", false},
        {"\\Docs\\", true, "\\Docs\\", false},
        {"\\Docs\\manual.txt", true, "\\Docs\\manual.txt", false},
        {"/Docs/manual.txt", true, "\\Docs\\manual.txt", false},
        {"\\Docs\\\\manual.txt", true, "\\Docs\\manual.txt", false},
        {"\\Docs\\.\\manual.txt", true, "\\Docs\\manual.txt", false},
        {"\\Docs\\Sub\\..\\manual.txt", true, "\\Docs\\manual.txt", false},
        {"\\..\\..\\Docs\\manual.txt", true, "\\Docs\\manual.txt", false},
        {"\\DOCS\\sub\\", true, "\\Docs\\Sub\\", true},
        {"\\..", true, "\\", false},
        {"\\Docs\\nothing.txt", false, "", false},
        {"\\Docs\\manual.txt\\", false, "", false},
        {"\\readme.txt\\x", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const NameLookup lookup = lookUpCdPath(set.path(), c.command);
        EXPECT_EQ(lookup.found, c.found);
        EXPECT_EQ(lookup.onDisk, c.onDisk);
        EXPECT_EQ(lookup.otherCase, c.otherCase);
    }
}

TEST(CommandForms, EachCommandHasItsForm) {
    struct Case {
        std::string command;
        CommandForm form;
        bool openable;
    };
    const Case cases[] = {
        {"", CommandForm::exitButton, false},
        {"\\", CommandForm::cdPath, false},
        {"\\setup\\setup.exe", CommandForm::cdPath, false},
        {"%readme.txt", CommandForm::programFile, false},
        {"C:\\windows\\notepad.exe", CommandForm::drivePath, false},
        {"z:", CommandForm::drivePath, false},
        {"1:\\x", CommandForm::subMenu, false},
        {"A:\\", CommandForm::drivePath, false},
        {"Z:\\", CommandForm::drivePath, false},
        {"a:x", CommandForm::drivePath, false},
        {"@:x", CommandForm::subMenu, false},
        {"[:x", CommandForm::subMenu, false},
        {"`:x", CommandForm::subMenu, false},
        {"{:x", CommandForm::subMenu, false},
        {"http://www.example.com/", CommandForm::webAddress, true},
        {"HTTPS://example.com", CommandForm::webAddress, true},
        {"Ftp://files.example.com/a.zip", CommandForm::webAddress, true},
        {"http://example.com?q=1", CommandForm::webAddress, true},
        {"http://example.com#top", CommandForm::webAddress, true},
        {"http://", CommandForm::webAddress, false},
        {"http:///path", CommandForm::webAddress, false},
        {"http://exa mple.com/", CommandForm::webAddress, false},
        {"http://a\\b", CommandForm::webAddress, false},
        {"htp://example.com", CommandForm::webAddress, false},
        {"http:/example.com", CommandForm::webAddress, false},
        {"ftpserver", CommandForm::webAddress, false},
        {"WWW.example.com", CommandForm::webAddress, false},
        {"mailto://someone", CommandForm::webAddress, false},
        {"orvamore.ini", CommandForm::subMenu, false},
        {"readme.txt", CommandForm::subMenu, false},
        {"h", CommandForm::subMenu, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(commandForm(c.command), c.form);
        EXPECT_EQ(isOpenableWebAddress(c.command), c.openable);
    }
}
