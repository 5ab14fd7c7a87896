/*
 * Tests which menus the check of a set visits, in what order and how often, and how it treats
 * broken button lists, characters outside Windows-1252 and odd files in place of a menu. Each test
 * starts from a clean MenuSet, overwrites, renames or removes files, and only then calls check().
 * In the tests of the order, a fault planted in a menu gives its visit away, and the closing count
 * covers the menus that print nothing.
 */
#include "tests/checker/menu_set_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

using namespace orv;
using orv::testing::bitmapBytes;
using orv::testing::firstMenu;
using orv::testing::menuFileBytes;
using orv::testing::MenuSet;
using orv::testing::subMenu;

namespace {

// Menu 0 must bear the name the walk starts from; the others fit the sub-menu mask, from
// orva01.ini to orva19.ini in a chain of twenty.
std::string menuName(int i) {
    return i == 0 ? "orvamenu.ini"
                  : "orva" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".ini";
}

// Menu i leads on to menu i + 1 and back to the first; the last leads to the
// first only, which closes the cycle.
MenuDefinition chainedMenu(int i, int count) {
    MenuDefinition d = subMenu();
    d.buttonCount = 3;
    // The remainder closes the ring: for i = 19 and count = 20 it is 0, the first menu.
    d.buttons[0] = {"&Next", menuName((i + 1) % count), 0, "", ""};
    // Odd menus spell the name in capitals, which gives one warning each, ten among menus 0 to 19.
    // Even ones match exactly and print nothing.
    d.buttons[1] = {"&First", i % 2 == 0 ? "orvamenu.ini" : "ORVAMENU.ini", 0, "", ""};
    d.buttons[2] = {"E&xit", "", 1, "", ""};
    return d;
}

} // namespace

TEST(MenuSetWalk, TwentyMenusInACycleAreEachCheckedOnce) {
    MenuSet set;
    // No menu of the chain leads here; left in place, it would be reported as unreached.
    set.remove("orvamore.ini");
    for (int i = 0; i < 20; ++i)
        set.writeMenu(menuName(i), chainedMenu(i, 20));
    // One fault deep in the chain shows it is reached, in order, and only once.
    MenuDefinition faulty = chainedMenu(17, 20);
    faulty.buttons[2].command = "\\Docs\\gone.txt";
    set.writeMenu(menuName(17), faulty);

    std::string expected;
    // Only odd menus print, in the order the "&Next" buttons reach them. A menu checked twice
    // would repeat its lines and raise the counts in the closing line.
    for (int i = 1; i < 20; i += 2) {
        expected += menuName(i) + ":36: warning: button 2 \"&First\": sub-menu \"ORVAMENU.ini\" is "
                                  "found only as \"orvamenu.ini\", in another letter case\n";
        if (i == 17)
            expected += "orva17.ini:41: error: button 3 \"E&xit\": \"\\Docs\\gone.txt\" names no "
                        "file under the CD root\n";
    }
    const auto run = set.check();
    EXPECT_EQ(run.out, expected + "Checked 20 menus: 1 error, 10 warnings.\n");
    EXPECT_EQ(run.status, 1);
}

// The buttons lead to orvab.ini before orvaa.ini, so a walk by name would fail. Three menus each
// name a missing file of their own, whose error marks the visit. orvamore.ini, still behind button
// 3, prints nothing but brings the count to 5.
TEST(MenuSetWalk, MenusAreCheckedInTheOrderButtonsReachThem) {
    MenuSet set;
    MenuDefinition first = firstMenu();
    first.buttons[0].command = "orvab.ini";
    first.buttons[1].command = "orvaa.ini";
    first.buttons[3].command = "orvab.ini"; // a second way to the same menu
    set.writeMenu("orvamenu.ini", first);
    MenuDefinition b = subMenu();
    b.buttons[1].command = "\\b.txt";
    set.writeMenu("orvab.ini", b);
    MenuDefinition a = subMenu();
    a.buttons[0].command = "orvac.ini";
    a.buttons[1].command = "\\a.txt";
    set.writeMenu("orvaa.ini", a);
    MenuDefinition c = subMenu();
    c.buttons[1].command = "\\c.txt";
    set.writeMenu("orvac.ini", c);

    const auto run = set.check();
    EXPECT_EQ(run.out, "orvab.ini:36: error: button 2 \"E&xit\": \"\\b.txt\" names no file under "
                       "the CD root\n"
                       "orvaa.ini:36: error: button 2 \"E&xit\": \"\\a.txt\" names no file under "
                       "the CD root\n"
                       "orvac.ini:36: error: button 2 \"E&xit\": \"\\c.txt\" names no file under "
                       "the CD root\n"
                       "Checked 5 menus: 3 errors, 0 warnings.\n");
}

TEST(MenuSetWalk, ButtonListFaults) {
    struct Case {
        const char* name;
        std::string bytes; // of orvamore.ini
        std::string out;
    };
    MenuDefinition twenty = subMenu();
    twenty.buttonCount = 20;
    for (std::size_t k = 0; k < 20; ++k)
        twenty.buttons[k] = {"B" + std::to_string(k + 1), "", 1, "", ""};
    std::string past = menuFileBytes(twenty);
    past.insert(past.size() - 4, "B21\r\n\r\n1\r\n\r\n\r\n");
    const std::string unterminated =
        menuFileBytes(subMenu()).substr(0, menuFileBytes(subMenu()).size() - 4);
    const Case cases[] = {
        {"record past the twentieth", past,
         "orvamore.ini:130: error: a menu holds at most 20 buttons; this line and every line "
         "below it are never read\n"
         "Checked 2 menus: 1 error, 0 warnings.\n"},
        {"last record without its empty line", unterminated,
         "orvamore.ini:35: error: button 2 \"E&xit\" has no empty line after its record, so no "
         "reader counts it\n"
         "Checked 2 menus: 1 error, 0 warnings.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuSet set;
        // Twenty buttons need a tall background; otherwise warnings about buttons standing off it
        // would join the output compared below.
        set.write("more.bmp", bitmapBytes(600, 600));
        set.write("orvamore.ini", c.bytes);
        const auto run = set.check();
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.status, 1);
    }
}

// The five bytes are C1 control characters, which the report shows escaped.
TEST(MenuSetWalk, CharactersWindows1252CannotHold) {
    MenuSet set;
    MenuDefinition first = firstMenu();
    first.caption = "Main\u008D";
    first.defaultText = "Hello\r\n\u009D";
    first.buttons[1].caption = "\u0090Read";
    first.buttons[1].argument = "-\u008F";
    // One character gives two errors here: its byte is not in Windows-1252, and the path names no
    // file. Hence 6 errors from five characters.
    first.buttons[4].command = "\\\u0081";
    set.writeMenu("orvamenu.ini", first);
    const auto run = set.check();
    EXPECT_EQ(run.out,
              "orvamenu.ini:3: error: the menu caption holds the byte 0x8D, which is no character "
              "in Windows-1252\n"
              "orvamenu.ini:16: error: the default text holds the byte 0x9D, which is no character "
              "in Windows-1252\n"
              "orvamenu.ini:35: error: button 2 \"\\u0090Read\": the caption holds the byte 0x90, "
              "which is no character in Windows-1252\n"
              "orvamenu.ini:38: error: button 2 \"\\u0090Read\": the argument holds the byte 0x8F, "
              "which is no character in Windows-1252\n"
              "orvamenu.ini:51: error: button 5 \"E&xit\": the command holds the byte 0x81, which "
              "is no character in Windows-1252\n"
              "orvamenu.ini:51: error: button 5 \"E&xit\": \"\\\\u0081\" names no file under the "
              "CD root\n"
              "Checked 2 menus: 6 errors, 0 warnings.\n");
}

// Only regular files are read: a FIFO would stall the check, so it counts as
// missing, as a device or a directory would.
TEST(MenuSetWalk, AFifoUnderAMenuNameIsNotRead) {
    MenuSet set;
    set.remove("orvamore.ini");
    // This must be an ASSERT: if mkfifo failed, the name would simply be missing, and the output
    // below would match without a FIFO having been tried.
    ASSERT_EQ(mkfifo(set.file("orvamore.ini").c_str(), 0600), 0);
    const auto run = set.check();
    EXPECT_EQ(run.out, "orvamenu.ini:41: error: button 3 \"&More\": sub-menu \"orvamore.ini\" "
                       "names no file in the menu directory\n"
                       "Checked 1 menu: 1 error, 0 warnings.\n");
}

TEST(MenuSetWalk, TheFirstMenuInAnotherLetterCase) {
    MenuSet set;
    // Two spellings are now judged: the file's own against the name the player looks for, and the
    // one in the sub-menu's "&Back" button against the file. Both give warnings, so the status
    // stays 0.
    std::filesystem::rename(set.file("orvamenu.ini"), set.file("OrvaMenu.INI"));
    const auto run = set.check();
    EXPECT_EQ(run.out,
              "OrvaMenu.INI: warning: the player looks for \"orvamenu.ini\"; this file is found "
              "only in another letter case\n"
              "orvamore.ini:31: warning: button 1 \"&Back\": sub-menu \"orvamenu.ini\" is found "
              "only as \"OrvaMenu.INI\", in another letter case\n"
              "Checked 2 menus: 0 errors, 2 warnings.\n");
    EXPECT_EQ(run.status, 0);
}
