// The check that F5 runs on the open menu set, and which button of the open
// menu each of its lines is about.

#include "editor/check/set_check.h"
#include "tests/checker/menu_set_fixture.h"

#include <gtest/gtest.h>

namespace {

using orv::FindingRow;
using orv::testing::MenuSet;

TEST(SetCheck, EachLineOfAButtonRecordBelongsToItsButton) {
    const orv::MenuFileLines lines =
        orv::readMenuDefinition({}, MenuSet().path(), "orvamenu.ini").lines;
    const std::pair<int, int> cases[] = {{0, -1},  {1, -1},  {29, -1},  {30, 0}, {31, 0},
                                         {34, 0},  {35, 1},  {49, 3},   {50, 4}, {54, 4},
                                         {55, -1}, {56, -1}, {200, -1}, {-3, -1}};
    for (const auto& [line, slot] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(orv::slotOfLine(lines, line), slot);
    }
    // A record without an argument line holds 0 for it, which is no line.
    orv::MenuFileLines noArgument;
    noArgument.buttons[0] = {30, 31, 32, 0, 33};
    EXPECT_EQ(orv::slotOfLine(noArgument, 0), -1);
    EXPECT_EQ(orv::slotOfLine(noArgument, 33), 0);
}

TEST(SetCheck, ACleanSetGivesOnlyTheClosingLine) {
    MenuSet set;
    // The closing line is about no button, so its slot is -1, and it is given even when nothing
    // was found.
    EXPECT_EQ(orv::checkOpenSet(set.path(), "orvamenu.ini"),
              (std::vector<FindingRow>{{"Checked 2 menus: 0 errors, 0 warnings.", -1}}));
}

// The set in Orvamenu/ under the disc's folder: "\\" commands are looked up
// under the CD root the editor was given, else under the set folder.
TEST(SetCheck, CommandsAreLookedUpUnderTheCdRoot) {
    orv::testing::TempDir disc;
    std::filesystem::create_directories(disc.path() / "setup");
    orv::testing::writeBytes(disc.path() / "setup" / "setup.exe", "x");
    MenuSet set;
    orv::MenuDefinition d = orv::testing::firstMenu();
    d.buttons[0].command = "\\setup\\setup.exe";
    set.writeMenu("orvamenu.ini", d);
    EXPECT_EQ(orv::checkOpenSet(set.path(), "orvamenu.ini", disc.path().string()),
              (std::vector<FindingRow>{{"Checked 2 menus: 0 errors, 0 warnings.", -1}}));
    // Without a CD root the same command is looked up in the set folder, where no such file
    // exists, so it becomes an error.
    const std::vector<FindingRow> rows = orv::checkOpenSet(set.path(), "orvamenu.ini");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, set.path() + "/orvamenu.ini:31: error: button 1 \"&Docs\": "
                                         "\"\\setup\\setup.exe\" names no file under the CD root");
    EXPECT_EQ(rows[0].slot, 0);
}

TEST(SetCheck, FindingsAboutTheOpenMenusButtonsCarryTheirSlot) {
    struct Case {
        const char* what;
        const char* open;
        const char* removed;
        std::vector<FindingRow> rows;
    };
    const Case cases[] = {
        {"a file of the open menu",
         "orvamenu.ini",
         "readme.txt",
         {{"orvamenu.ini:36: error: button 2 \"&Read Me\": \"%readme.txt\" names no file in "
           "the menu directory",
           1},
          {"Checked 2 menus: 1 error, 0 warnings.", -1}}},
        {"the same with the sub-menu open",
         "orvamore.ini",
         "readme.txt",
         {{"orvamenu.ini:36: error: button 2 \"&Read Me\": \"%readme.txt\" names no file in "
           "the menu directory",
           -1},
          {"Checked 2 menus: 1 error, 0 warnings.", -1}}},
        {"a whole-file finding",
         "orvamore.ini",
         "more.bmp",
         {{"orvamore.ini:4: error: background bitmap \"more.bmp\" names no file in the menu "
           "directory",
           -1},
          {"Checked 2 menus: 1 error, 0 warnings.", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuSet set;
        set.remove(c.removed);
        std::vector<FindingRow> rows = orv::checkOpenSet(set.path(), c.open);
        // The rows start with the fixture's own folder, which the expected texts leave out.
        // Searching backwards from position 0 is a prefix test, so the closing line stays whole.
        for (FindingRow& row : rows)
            if (row.text.rfind(set.path() + "/", 0) == 0)
                row.text.erase(0, set.path().size() + 1);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(SetCheck, WithoutAFirstMenuTheOpenMenuIsCheckedFromItself) {
    MenuSet set;
    set.remove("orvamenu.ini");
    orv::MenuDefinition more = orv::testing::subMenu();
    // A command that names no file gives a finding that can only come from checking the open
    // sub-menu itself.
    more.buttons[0].command = "\\nothing.txt";
    set.writeMenu("orvamore.ini", more);
    std::vector<FindingRow> rows = orv::checkOpenSet(set.path(), "orvamore.ini");
    for (FindingRow& row : rows)
        row.text.erase(0, row.text.rfind(set.path() + "/", 0) == 0 ? set.path().size() + 1 : 0);
    EXPECT_EQ(rows,
              (std::vector<FindingRow>{
                  {"orvamenu.ini: error: the first menu \"orvamenu.ini\" names no file in the "
                   "menu directory",
                   -1},
                  {"orvamore.ini:31: error: button 1 \"&Back\": \"\\nothing.txt\" names no file "
                   "under the CD root",
                   0},
                  {"Checked 1 menu: 2 errors, 0 warnings.", -1}}));
    // The first menu missing, and the open menu is the first menu: nothing to check from.
    MenuSet none;
    none.remove("orvamenu.ini");
    std::vector<FindingRow> first = orv::checkOpenSet(none.path(), "orvamenu.ini");
    // The size has to be right before first[1] is read; the wording of the first row is left open
    // here.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1], (FindingRow{"Could not check the menu set.", -1}));
}

} // namespace
