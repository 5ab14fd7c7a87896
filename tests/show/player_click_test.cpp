/*
 * Pins what a click on a menu button leads to, without starting anything: planClick turns the
 * button's command into a plan with a kind, a full target, an argument, a working folder and
 * whether the menu ends afterwards. The helpers around it are checked too: the CD placeholder in
 * arguments, the text shown under the pointer and the search for the CD's root folder.
 */
#include "show/player_click.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

// The player's own folder comes first and the CD root second: "%readme.txt" resolves against the
// former, "\\readme.txt" against the latter.
const PlayerPlaces kPlaces{"D:\\Orvamenu", "D:\\"};

struct ClickCase {
    const char* command;
    const char* argument;
    int exitOnClick;
    ClickPlan::Kind kind;
    const char* target;
    const char* expectedArgument;
    const char* workingFolder;
    bool endAfter;
};

// An empty command ends the menu even when exitOnClick is 0; the other rows end it only when the
// flag is 1. The working folder is the one holding the target, so "C:\\windows" runs in "C:\\",
// while a target with a closing backslash is its own working folder. A web address has neither
// argument nor working folder.
const ClickCase kClickCases[] = {
    {"", "", 0, ClickPlan::Kind::nothing, "", "", "", true},
    {"", "", 1, ClickPlan::Kind::nothing, "", "", "", true},
    {"orvamore.ini", "", 0, ClickPlan::Kind::subMenu, "orvamore.ini", "", "", false},
    {"\\setup\\setup.exe", "/s %CD%:\\data", 0, ClickPlan::Kind::open, "D:\\setup\\setup.exe",
     "/s D:\\data", "D:\\setup", false},
    {"\\Docs\\", "", 1, ClickPlan::Kind::open, "D:\\Docs\\", "", "D:\\", true},
    {"\\", "", 0, ClickPlan::Kind::open, "D:\\", "", "D:\\", false},
    {"\\readme.txt", "", 0, ClickPlan::Kind::open, "D:\\readme.txt", "", "D:\\", false},
    {"%readme.txt", "", 0, ClickPlan::Kind::open, "D:\\Orvamenu\\readme.txt", "", "D:\\Orvamenu",
     false},
    {"C:\\windows\\notepad.exe", "%cd%:\\a.txt %CD%", 0, ClickPlan::Kind::open,
     "C:\\windows\\notepad.exe", "D:\\a.txt D", "C:\\windows", false},
    {"C:\\windows", "", 0, ClickPlan::Kind::open, "C:\\windows", "", "C:\\", false},
    {"C:", "", 0, ClickPlan::Kind::open, "C:\\", "", "C:\\", false},
    {"http://example.org/a.html", "x", 1, ClickPlan::Kind::open, "http://example.org/a.html", "",
     "", true},
    {"www.example.org", "", 0, ClickPlan::Kind::refuse, "", "", "", false},
};

TEST(PlayerClick, EachCommandFormHasItsPlan) {
    for (const ClickCase& c : kClickCases) {
        SCOPED_TRACE(c.command);
        MenuDefinition menu;
        menu.buttonCount = 2;
        menu.buttons[1].command = c.command;
        menu.buttons[1].argument = c.argument;
        menu.buttons[1].exitOnClick = c.exitOnClick;
        const ClickPlan plan = planClick(menu, 1, kPlaces);
        EXPECT_EQ(plan.kind, c.kind);
        EXPECT_EQ(plan.target, c.target);
        EXPECT_EQ(plan.argument, c.expectedArgument);
        EXPECT_EQ(plan.workingFolder, c.workingFolder);
        EXPECT_EQ(plan.endAfter, c.endAfter);
    }
}

TEST(PlayerClick, RefusedAddressIsNamedInTheMessage) {
    MenuDefinition menu;
    menu.buttons[0].command = "www.example.org";
    EXPECT_EQ(planClick(menu, 0, kPlaces).message,
              "The command \"www.example.org\" cannot be carried out:\r"
              "it is not a web address a browser can open.");
}

TEST(PlayerClick, ButtonsBeyondTheMenuDoNothing) {
    MenuDefinition menu;
    menu.buttonCount = 1;
    menu.buttons[3].command = "orvamore.ini";
    // Covers a negative index, the first slot past buttonCount, a slot that has a command but is
    // not in use, and one past the array itself.
    for (int k : {-1, 1, 3, kButtonSlots}) {
        const ClickPlan plan = planClick(menu, k, kPlaces);
        EXPECT_EQ(plan.kind, ClickPlan::Kind::nothing) << k;
        // This is what sets a click outside the menu apart from an empty command, whose plan is
        // also nothing but ends the menu.
        EXPECT_FALSE(plan.endAfter) << k;
    }
}

TEST(PlayerClick, CdPlaceholderNeedsADriveLetter) {
    // Only the letter is put in, in any case of the name; the colon comes from the text, so
    // "%CD%:\\x" becomes "G:\\x".
    EXPECT_EQ(replaceCdPlaceholder("%CD%:\\x %Cd%", "G:\\"), "G:\\x G");
    // A network share has no drive letter to offer, so the text stays as it was.
    EXPECT_EQ(replaceCdPlaceholder("%CD%:\\x", "\\\\server\\share"), "%CD%:\\x");
    EXPECT_EQ(replaceCdPlaceholder("%CD", "G:\\"), "%CD");
}

TEST(PlayerClick, TextUnderPointerIsTheDescriptionElseTheDefaultText) {
    MenuDefinition menu;
    menu.defaultText = "Welcome\r\nto the menu";
    menu.buttonCount = 2;
    menu.buttons[0].description = "First\r\nbutton";
    menu.buttons[2].description = "beyond the menu";
    const struct {
        int slot;
        const char* text;
    } cases[] = {
        {0, "First\r\nbutton"},
        {1, "Welcome\r\nto the menu"},
        {2, "Welcome\r\nto the menu"},
        {-1, "Welcome\r\nto the menu"},
        {kButtonSlots, "Welcome\r\nto the menu"},
    };
    // Slot 1 is in use but has no description, and slot 2 has one but is not in use; both fall
    // back to the default text.
    for (const auto& c : cases)
        EXPECT_EQ(textUnderPointer(menu, c.slot), c.text) << c.slot;
}

// withAutorun lists the folders that are to count as holding the autorun file.
struct RootCase {
    const char* playerFolder;
    std::set<std::string> withAutorun;
    const char* root;
};

TEST(PlayerClick, CdRootIsTheNearestFolderWithAutorunElseTheDrive) {
    const RootCase cases[] = {
        {"D:\\Orvamenu", {"D:\\"}, "D:\\"},
        {"D:\\Orvamenu", {}, "D:\\"},
        {"C:\\discs\\one\\Orvamenu", {"C:\\discs\\one", "C:\\"}, "C:\\discs\\one"},
        {"C:\\discs\\one\\Orvamenu", {"C:\\discs\\one\\Orvamenu"}, "C:\\discs\\one\\Orvamenu"},
        {"Z:\\", {}, "Z:\\"},
    };
    for (const RootCase& c : cases) {
        // The search asks through this callback, starting with the player's folder itself and
        // going upwards. In the third row both "C:\\discs\\one" and "C:\\" would match, and the
        // nearer one wins.
        const std::string root = findCdRoot(c.playerFolder, [&](const std::string& folder) {
            return c.withAutorun.count(folder) > 0;
        });
        EXPECT_EQ(root, c.root) << c.playerFolder;
    }
}

} // namespace
} // namespace orv
