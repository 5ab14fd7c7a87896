#include "file_names.h"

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
