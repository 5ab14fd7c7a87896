#include "core/file_names.h"
#include "tests/core/test_files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(FileNames, OnlyBareNamesPass) {
    struct Case {
        std::string name;
        bool bare;
    };
    const Case cases[] = {
        {"orvamenu.ini", true},  {"logo.bmp", true},  {".hidden", true},
        {"a b.ini", true},       {"", false},         {".", false},
        {"..", false},           {"../x.ini", false}, {"sub/x.ini", false},
        {"C:\\Menus\\x", false}, {"D:x.ini", false},  {"/etc/passwd", false},
        {"x\0y"s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orv::isBareFileName(c.name), c.bare);
    }
    EXPECT_EQ(orv::pathInDirectory("/opt/orva", "orvamenu.ini"), "/opt/orva/orvamenu.ini");
    EXPECT_EQ(orv::pathInDirectory("/opt/orva/", "orvamenu.ini"), "/opt/orva/orvamenu.ini");
}

TEST(FileNames, LetterCaseFoldsAsWindowsCompares) {
    struct Case {
        std::string name;
        std::string folded;
    };
    const Case cases[] = {
        {"ORVAMENU.INI", "orvamenu.ini"},
        {"Back.BMP", "back.bmp"},
        {"already lower 09_-.ini", "already lower 09_-.ini"},
        {"\xC3\x80\xC3\x89\xC3\x9E", "\xC3\xA0\xC3\xA9\xC3\xBE"}, // À É Þ
        {"\xC3\x97", "\xC3\x97"},                                 // × has no lower case
        {"\xC3\x9F", "\xC3\x9F"},                                 // ß stays
        {"\xC5\xA0\xC5\x92\xC5\xBD", "\xC5\xA1\xC5\x93\xC5\xBE"}, // Š Œ Ž
        {"\xC5\xB8.ini", "\xC3\xBF.ini"},                         // Ÿ
        {"\xC4\x80", "\xC4\x80"},                                 // Ā is no Windows-1252 letter
        {"\xFF"
         "A\xC3",
         "\xFF"
         "a\xC3"}, // invalid UTF-8 passes through
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orv::foldNameCase(c.name), c.folded);
    }
}

TEST(FileNames, NamesAreFoundWhateverTheirCase) {
    struct Case {
        const char* label;
        std::vector<std::string> onDisk;
        std::string wanted;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"exact", {"orvamenu.ini", "ORVAMENU.INI"}, "ORVAMENU.INI", "ORVAMENU.INI"},
        {"other case", {"ORVAMENU.INI"}, "orvamenu.ini", "ORVAMENU.INI"},
        {"two variants, first in byte order",
         {"orvaMore.ini", "ORVAMORE.ini"},
         "orvamore.ini",
         "ORVAMORE.ini"},
        {"Windows-1252 letter",
         {"\xC3\x89t\xC3\xA9.bmp"},
         "\xC3\xA9T\xC3\x89.BMP",
         "\xC3\x89t\xC3\xA9.bmp"},
        {"none", {"orvamenu.ini"}, "orvamore.ini", std::nullopt},
        {"not bare", {"orvamenu.ini"}, "./orvamenu.ini", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        orv::testing::TempDir dir;
        for (const auto& name : c.onDisk)
            orv::testing::writeBytes(dir.path() / name, name);
        EXPECT_EQ(orv::findFileName(dir.path().string(), c.wanted), c.found);
        EXPECT_EQ(orv::resolvePathInDirectory(dir.path().string(), c.wanted),
                  dir.file(c.found.value_or(c.wanted)));
        // The index of a whole check answers the same, asked twice.
        orv::DirectoryIndex index;
        EXPECT_EQ(index.findFileName(dir.path().string(), c.wanted), c.found);
        EXPECT_EQ(index.findFileName(dir.path().string(), c.wanted), c.found);
    }
    EXPECT_EQ(orv::findFileName("/no/such/directory", "orvamenu.ini"), std::nullopt);
    orv::DirectoryIndex index;
    EXPECT_EQ(index.findFileName("/no/such/directory", "orvamenu.ini"), std::nullopt);
}

namespace {

// The shortest of five runs, in seconds, of looking up 2,000 names that are
// missing from a directory of `files` files with one index.
double missingNamesTime(int files) {
    orv::testing::TempDir dir;
    for (int i = 0; i < files; ++i)
        orv::testing::writeBytes(dir.path() / ("file" + std::to_string(i) + ".bmp"), "");
    double shortest = 1e9;
    // The shortest of many runs: a busy machine only ever makes a run slower.
    for (int run = 0; run < 11; ++run) {
        const auto start = std::chrono::steady_clock::now();
        orv::DirectoryIndex index;
        for (int i = 0; i < 2000; ++i)
            if (index.findFileName(dir.path().string(), "Orva" + std::to_string(i) + ".INI"))
                ADD_FAILURE() << "found a missing name";
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        shortest = std::min(shortest, took.count());
    }
    return shortest;
}

} // namespace

// Lookups that list the directory for every missing name take a hundred
// times as long beside a hundred times as many files; one listing per check
// keeps the growth to that of names plus files, ten to twenty times here.
TEST(FileNames, MissingNamesCostTheirNumberPlusTheFiles) {
    const double few = missingNamesTime(200);
    const double many = missingNamesTime(20000);
    EXPECT_LT(many / few, 60) << few << " s beside 200 files, " << many << " s beside 20,000";
    std::printf("2,000 missing names: %.2f ms beside 200 files, %.2f ms beside 20,000\n", few * 1e3,
                many * 1e3);
}
