/*
 * Runs the menu set check over sets that differ from a clean one by the change of one case, and
 * compares the printed report and the exit status. Small factories build each change as a closure,
 * which runs only once expectFindings has made a fresh MenuSet, so no case sees the files of
 * another. The change has to come before the check, which reads what lies on disk by then. One
 * table covers files and commands, the other the places of buttons, text area and control.
 */
#include "tests/checker/menu_set_fixture.h"
#include "tests/support/bitmap_kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace orv;
using orv::testing::bitmapBytes;
using orv::testing::bitmapFile;
using orv::testing::firstMenu;
using orv::testing::menuFileBytes;
using orv::testing::MenuSet;
using orv::testing::rle;
using orv::testing::subMenu;

namespace {

// Changes the first menu of a set.
std::function<void(const MenuSet&)> first(std::function<void(MenuDefinition&)> change) {
    // The closure keeps its own copy of `change`, since it runs after this call has returned. It
    // starts from a new firstMenu() and writes the whole file, so two such changes to one set do
    // not add up.
    return [change](const MenuSet& set) {
        MenuDefinition d = firstMenu();
        change(d);
        set.writeMenu("orvamenu.ini", d);
    };
}

// Gives one button of the first menu another command. `button` counts from 1, as the report does:
// 3 changes buttons[2], and its finding reads "button 3".
std::function<void(const MenuSet&)> command(int button, std::string text) {
    return first([button, text](MenuDefinition& d) {
        d.buttons[static_cast<std::size_t>(button - 1)].command = text;
    });
}

// Replaces the first occurrence of `from` in the bytes of a menu file.
std::function<void(const MenuSet&)> edit(std::string name, std::string from, std::string to) {
    return [=](const MenuSet& set) {
        std::string bytes = menuFileBytes(name == "orvamenu.ini" ? firstMenu() : subMenu());
        bytes.replace(bytes.find(from), from.size(), to);
        set.write(name, bytes);
    };
}

// New places of the first menu's parts, in pixels; a part not named keeps its
// place.
struct Places {
    // An optional tells a place of 0, which the cases use, from one not given. The cases name
    // these members with designated initialisers, which C++ accepts only in the order of
    // declaration, so the order here must stay.
    std::optional<double> firstButtonLeft{};
    std::optional<double> firstButtonTop{};
    std::optional<double> textLeft{};
    std::optional<double> textTop{};
    std::optional<double> textRight{};
    std::optional<double> textBottom{};
    std::optional<double> controlLeft{};
    std::optional<double> controlTop{};
};

// Moving the first button moves the whole column: a top of 31 instead of 10 shifts button 5 from
// 110 to 131. The text area is given by its four edges, so a new left edge alone changes its
// width, while the control keeps its size.
std::function<void(const MenuSet&)> placed(Places places) {
    return first([places](MenuDefinition& d) {
        const auto put = [](double& field, std::optional<double> value) {
            if (value)
                field = *value;
        };
        put(d.firstButtonLeft, places.firstButtonLeft);
        put(d.firstButtonTop, places.firstButtonTop);
        put(d.textLeft, places.textLeft);
        put(d.textTop, places.textTop);
        put(d.textRight, places.textRight);
        put(d.textBottom, places.textBottom);
        put(d.controlLeft, places.controlLeft);
        put(d.controlTop, places.controlTop);
    });
}

// One row of a table. `findings` and `closing` are joined with nothing between them, so each
// finding must end in its own line break; a row without findings leaves the string empty.
struct SetCase {
    const char* name;
    std::function<void(const MenuSet&)> change;
    std::string findings; // the lines before the closing line
    std::string closing;
    // 0 if there are warnings at most, 1 if there is an error, 2 if the first menu is missing or
    // unreadable and the set cannot be checked.
    int status;
};

// What the check of the set prints after the case's change, and how it ends.
void expectFindings(const SetCase& c) {
    SCOPED_TRACE(c.name);
    MenuSet set;
    c.change(set);
    const auto run = set.check();
    // The whole output is compared, so a finding too many or in another order fails the case just
    // as a missing one does.
    EXPECT_EQ(run.out, c.findings + c.closing);
    EXPECT_EQ(run.status, c.status);
}

const std::string kTwoClean = "Checked 2 menus: 0 errors, 0 warnings.\n";
const std::string kOneError = "Checked 2 menus: 1 error, 0 warnings.\n";
const std::string kOneWarning = "Checked 2 menus: 0 errors, 1 warning.\n";

} // namespace

// The ground for the tables below: an unchanged set prints only the closing line, so whatever a
// case prints beyond that comes from its change.
TEST(MenuSetCheck, CleanSetHasNoFinding) {
    MenuSet set;
    const auto run = set.check();
    EXPECT_EQ(run.out, kTwoClean);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

// Rows that lose the way to orvamore.ini differ in what follows. If the file is gone, the button's
// error stands alone; if it is still there, a second finding calls it unreached. Either way the
// closing line counts 1 menu, as the sub-menu is not checked.
TEST(MenuSetCheck, EachFaultGivesItsFinding) {
    // The line numbers follow from the file's layout: the record of button n takes five lines from
    // 25 + 5n on, the caption first, the command next and the description last. So a bad command
    // of button 3 is reported at 41, and a bad description of button 4 at 45 + 4 = 49. Findings
    // about a file as a whole have no line number.
    const SetCase cases[] = {
        // Errors.
        {"first menu missing", [](const MenuSet& s) { s.remove("orvamenu.ini"); },
         "orvamenu.ini: error: the first menu \"orvamenu.ini\" names no file in the menu "
         "directory\n",
         "Could not check the menu set.\n", 2},
        {"first menu a directory",
         [](const MenuSet& s) {
             // The regular file has to go first, as create_directory fails while a file has that
             // name. The report tells a directory from a missing menu: "cannot be read", not
             // "names no file".
             s.remove("orvamenu.ini");
             std::filesystem::create_directory(s.file("orvamenu.ini"));
         },
         "orvamenu.ini: error: the first menu \"orvamenu.ini\" cannot be read\n",
         "Could not check the menu set.\n", 2},
        {"sub-menu missing", [](const MenuSet& s) { s.remove("orvamore.ini"); },
         "orvamenu.ini:41: error: button 3 \"&More\": sub-menu \"orvamore.ini\" names no file in "
         "the menu directory\n",
         "Checked 1 menu: 1 error, 0 warnings.\n", 1},
        {"sub-menu a directory",
         [](const MenuSet& s) {
             s.remove("orvamore.ini");
             std::filesystem::create_directory(s.file("orvamore.ini"));
         },
         "orvamenu.ini:41: error: button 3 \"&More\": sub-menu \"orvamore.ini\" cannot be read\n",
         "Checked 1 menu: 1 error, 0 warnings.\n", 1},
        {"sub-menu off the mask", command(3, "more.ini"),
         "orvamenu.ini:41: error: button 3 \"&More\": \"more.ini\" is no path, web address or "
         "\"%\" file, and as a sub-menu it does not fit \"orva*.ini\"\n"
         "orvamore.ini: warning: no button of the set reaches this menu\n",
         "Checked 1 menu: 1 error, 1 warning.\n", 1},
        {"sub-menu with a path", command(3, "orva\\more.ini"),
         "orvamenu.ini:41: error: button 3 \"&More\": sub-menu \"orva\\more.ini\" holds path "
         "information; menus lie in the menu directory\n"
         "orvamore.ini: warning: no button of the set reaches this menu\n",
         "Checked 1 menu: 1 error, 1 warning.\n", 1},
        {"CD file missing", command(1, "\\Docs\\manual.pdf"),
         "orvamenu.ini:31: error: button 1 \"&Docs\": \"\\Docs\\manual.pdf\" names no file under "
         "the CD root\n",
         kOneError, 1},
        {"CD directory missing", command(1, "\\Music\\"),
         "orvamenu.ini:31: error: button 1 \"&Docs\": \"\\Music\\\" names no directory under the "
         "CD root\n",
         kOneError, 1},
        {"CD file asked for as a directory", command(1, "\\Docs\\manual.txt\\"),
         "orvamenu.ini:31: error: button 1 \"&Docs\": \"\\Docs\\manual.txt\\\" names no directory "
         "under the CD root\n",
         kOneError, 1},
        {"CD path through a file", command(1, "\\Docs\\manual.txt\\part.txt"),
         "orvamenu.ini:31: error: button 1 \"&Docs\": \"\\Docs\\manual.txt\\part.txt\" names no "
         "file under the CD root\n",
         kOneError, 1},
        {"program directory file missing", command(2, "%notes.txt"),
         "orvamenu.ini:36: error: button 2 \"&Read Me\": \"%notes.txt\" names no file in the menu "
         "directory\n",
         kOneError, 1},
        {"program directory name that is a directory", command(2, "%Docs"),
         "orvamenu.ini:36: error: button 2 \"&Read Me\": \"%Docs\" names no file in the menu "
         "directory\n",
         kOneError, 1},
        {"bitmap missing", first([](MenuDefinition& d) { d.backgroundFile = "none.bmp"; }),
         "orvamenu.ini:4: error: background bitmap \"none.bmp\" names no file in the menu "
         "directory\n",
         kOneError, 1},
        {"bitmap with a path", first([](MenuDefinition& d) { d.backgroundFile = "Docs/back.bmp"; }),
         "orvamenu.ini:4: error: background bitmap \"Docs/back.bmp\" holds path information; "
         "bitmaps lie in the menu directory\n",
         kOneError, 1},
        {"bitmap that is a PNG",
         [](const MenuSet& s) { s.write("back.bmp", std::string("\x89PNG\r\n\x1a\n", 8) + "..."); },
         "orvamenu.ini:4: error: background bitmap \"back.bmp\" is not a BMP the player can "
         "load: it is a PNG picture\n",
         kOneError, 1},
        {"bitmap cut short",
         [](const MenuSet& s) { s.write("more.bmp", bitmapBytes(200, 150).substr(0, 90000)); },
         "orvamore.ini:4: warning: background bitmap \"more.bmp\" loads, but is damaged: it is "
         "cut short: its pixels need 90054 bytes, the file holds 90000\n",
         kOneWarning, 0},
        {"bitmap whose compressed pixels cannot fill the size it claims",
         [](const MenuSet& s) {
             // In a run-length coded BMP the pair 0, 1 means end of bitmap, so the pixels end
             // before one row is filled. The file stays tiny although it claims 16000 x 16000
             // pixels.
             s.write("back.bmp", bitmapFile(16000, 16000, 8, 40, 1, 1, 0, -1, rle({0, 1})));
         },
         "orvamenu.ini:4: error: background bitmap \"back.bmp\" is not a BMP the player can "
         "load: its compressed pixels fill 0 of its 16000 rows\n",
         kOneError, 1},
        {"bitmap with a pixel beyond its palette",
         [](const MenuSet& s) {
             // A row of 200 one-byte pixels is a multiple of four and needs no padding, so this is
             // the complete picture and the one pixel set below is its only damage.
             std::string pixels(200 * 150, '\0');
             pixels[7] = 3;
             s.write("back.bmp", bitmapFile(200, 150, 8, 40, 1, 0, 2, -1, pixels));
         },
         "orvamenu.ini:4: warning: background bitmap \"back.bmp\" loads, but is damaged: a "
         "pixel takes colour 3 of a palette of 2 colours\n",
         kOneWarning, 0},
        {"bitmap larger than the editor shows",
         [](const MenuSet& s) {
             // 4000 x 6000 at 24 bits: 72 MB, all but the header left as a hole.
             std::string header = bitmapFile(4000, 1).substr(0, 54);
             // The header was made for a height of 1, which spares building the pixels in memory.
             // The height starts at offset 22, low byte first: 6000 is 0x1770, so 0x70 goes to
             // byte 22 and 0x17 to byte 23.
             header[22] = static_cast<char>(6000 & 0xFF);
             header[23] = static_cast<char>(6000 >> 8);
             s.write("back.bmp", header);
             // A row takes 4000 * 3 = 12000 bytes without padding, so the length agrees with the
             // header and the file is not reported as cut short; only its size is left to report.
             std::filesystem::resize_file(s.file("back.bmp"), 54 + 6000ull * 12000);
         },
         "orvamenu.ini:4: warning: background bitmap \"back.bmp\" is larger than 64 MB; the "
         "editor will not show it\n",
         kOneWarning, 0},
        {"empty caption inside the list", edit("orvamenu.ini", "&Web\r\n", "\r\n"),
         "orvamenu.ini:45: error: an empty caption ends the button list here; line 46 and every "
         "line below it are never read\n",
         kOneError, 1},
        {"character Windows-1252 cannot hold",
         first([](MenuDefinition& d) { d.buttons[3].description = "Caf\u0081"; }),
         "orvamenu.ini:49: error: button 4 \"&Web\": the description holds the byte 0x81, which "
         "is no character in Windows-1252\n",
         kOneError, 1},
        {"menu file cut short",
         [](const MenuSet& s) {
             // The cut falls in front of the line reading 120, together with the line break before
             // it. The menu is incomplete but was opened, so it still counts among the 2 checked.
             const std::string bytes = menuFileBytes(subMenu());
             s.write("orvamore.ini", bytes.substr(0, bytes.find("\r\n120\r\n")));
         },
         "orvamore.ini: error: the file ends before line 28, so the menu's settings are "
         "incomplete\n",
         kOneError, 1},
        // Warnings.
        {"sub-menu in another letter case", command(3, "ORVAMORE.INI"),
         "orvamenu.ini:41: warning: button 3 \"&More\": sub-menu \"ORVAMORE.INI\" is found only "
         "as \"orvamore.ini\", in another letter case\n",
         kOneWarning, 0},
        {"CD path in another letter case", command(1, "\\docs\\MANUAL.txt"),
         "orvamenu.ini:31: warning: button 1 \"&Docs\": \"\\docs\\MANUAL.txt\" is found only as "
         "\"\\Docs\\manual.txt\", in another letter case\n",
         kOneWarning, 0},
        {"program directory file in another letter case", command(2, "%README.TXT"),
         "orvamenu.ini:36: warning: button 2 \"&Read Me\": \"%README.TXT\" is found only as "
         "\"%readme.txt\", in another letter case\n",
         kOneWarning, 0},
        {"bitmap in another letter case",
         first([](MenuDefinition& d) { d.backgroundFile = "Back.BMP"; }),
         "orvamenu.ini:4: warning: background bitmap \"Back.BMP\" is found only as \"back.bmp\", "
         "in another letter case\n",
         kOneWarning, 0},
        {"web address without scheme", command(4, "www.example.com"),
         "orvamenu.ini:46: warning: button 4 \"&Web\": \"www.example.com\" is not a web address "
         "the browser can open: it must begin with \"http://\", \"https://\" or \"ftp://\" and a "
         "host\n",
         kOneWarning, 0},
        {"command on a drive", command(1, "d:\\setup.exe"),
         "orvamenu.ini:31: warning: button 1 \"&Docs\": \"d:\\setup.exe\" is on drive d:, which "
         "the CD cannot guarantee on the user's machine\n",
         kOneWarning, 0},
        {"name Windows refuses",
         [](const MenuSet& s) {
             // The file really exists under this name, so the path is found and only the name is
             // left to report; without it the case would give an error for a missing file.
             s.write("Docs/a|b.txt", "x");
             command(1, "\\Docs\\a|b.txt")(s);
         },
         "orvamenu.ini:31: warning: button 1 \"&Docs\": \"\\Docs\\a|b.txt\": the name \"a|b.txt\" "
         "holds \"|\"\n",
         kOneWarning, 0},
        {"device name",
         [](const MenuSet& s) {
             s.write("aux.txt", "x");
             command(2, "%aux.txt")(s);
         },
         "orvamenu.ini:36: warning: button 2 \"&Read Me\": \"%aux.txt\": the name \"aux.txt\" is "
         "reserved by Windows\n",
         kOneWarning, 0},
        {"bitmap name ending in a dot",
         [](const MenuSet& s) {
             s.write("back.", bitmapBytes(200, 150));
             first([](MenuDefinition& d) { d.backgroundFile = "back."; })(s);
         },
         "orvamenu.ini:4: warning: background bitmap \"back.\": the name ends in a dot\n",
         kOneWarning, 0},
        {"sub-menu name too long",
         [](const MenuSet& s) {
             // 4 + 57 + 4 = 65 characters, one more than the 64 allowed. The name still fits
             // "orva*.ini", so the button is taken as leading to a sub-menu.
             const std::string name = "orva" + std::string(57, 'x') + ".ini";
             s.writeMenu(name, subMenu());
             command(3, name)(s);
             // No button leads to the old sub-menu any more; left in place, it would add a warning
             // about an unreached menu.
             s.remove("orvamore.ini");
         },
         "orvamenu.ini:41: warning: button 3 \"&More\": sub-menu \"orva" + std::string(57, 'x') +
             ".ini\": the name \"orva" + std::string(57, 'x') +
             ".ini\" is longer than 64 characters\n",
         kOneWarning, 0},
        {"two names that differ only in letter case",
         [](const MenuSet& s) { s.write("Back.bmp", bitmapBytes(200, 150)); },
         "Back.bmp: warning: \"back.bmp\" beside it differs only in letter case; a CD keeps "
         "only one of the two\n",
         kOneWarning, 0},
        {"menu no button reaches", [](const MenuSet& s) { s.writeMenu("Orvaold.ini", subMenu()); },
         "Orvaold.ini: warning: no button of the set reaches this menu\n", kOneWarning, 0},
    };
    for (const SetCase& c : cases)
        expectFindings(c);
}

// The background is 200 x 150 pixels; the buttons are 100 x 20 with a gap of
// 5 from (10, 10), the text area at 120, 40, 190, 140 and the control, 32 x
// 14, at (160, 4). Parts that only touch stand clear of each other.
TEST(MenuSetCheck, EachPartOffTheBackgroundOrOverAnotherGivesItsFinding) {
    // Buttons start 25 apart, so they span 10 to 30, 35 to 55, 60 to 80, 85 to 105 and 110 to 130
    // from top to bottom. A first top of 81 puts button 3 at 131 to 151, partly below 150, and
    // buttons 4 and 5 wholly below it. A text area from (109, 111) shares one pixel column with
    // button 5, which ends at 110; from (110, 110) it only touches. A button's finding names its
    // caption line, also when it overlaps another part.
    const SetCase cases[] = {
        {"button partly off the background", placed({.firstButtonTop = 31}),
         "orvamenu.ini:50: warning: button 5 \"E&xit\" stands partly off the 200 x 150 "
         "background (left 10, top 131, right 110, bottom 151)\n",
         kOneWarning, 0},
        {"buttons partly and wholly off the background", placed({.firstButtonTop = 81}),
         "orvamenu.ini:40: warning: button 3 \"&More\" stands partly off the 200 x 150 background "
         "(left 10, top 131, right 110, bottom 151)\n"
         "orvamenu.ini:45: warning: button 4 \"&Web\" stands wholly off the 200 x 150 background "
         "(left 10, top 156, right 110, bottom 176)\n"
         "orvamenu.ini:50: warning: button 5 \"E&xit\" stands wholly off the 200 x 150 background "
         "(left 10, top 181, right 110, bottom 201)\n",
         "Checked 2 menus: 0 errors, 3 warnings.\n", 0},
        {"text area off the background", placed({.textRight = 201.5}),
         "orvamenu.ini:24: warning: the text area stands partly off the 200 x 150 background "
         "(left 120, top 40, right 201.5, bottom 140)\n",
         kOneWarning, 0},
        {"control off the background", placed({.controlLeft = 170}),
         "orvamenu.ini:14: warning: the minimise/exit control stands partly off the 200 x 150 "
         "background (left 170, top 4, right 202, bottom 18)\n",
         kOneWarning, 0},
        {"button over the text area", placed({.textLeft = 109, .textTop = 111}),
         "orvamenu.ini:50: warning: button 5 \"E&xit\" overlaps the text area\n", kOneWarning, 0},
        {"text area edge touching a button", placed({.textLeft = 110, .textTop = 110}), "",
         kTwoClean, 0},
        {"text area edge touching the buttons' left", placed({.textLeft = 0, .textRight = 10}), "",
         kTwoClean, 0},
        {"text area edge touching the control's bottom", placed({.textTop = 18}), "", kTwoClean, 0},
        {"text area edge touching the control's top", placed({.textTop = 0, .textBottom = 4}), "",
         kTwoClean, 0},
        {"everything flush with the background's edges",
         placed({.firstButtonLeft = 0,
                 .firstButtonTop = 0,
                 .textTop = 0,
                 .textRight = 200,
                 .textBottom = 130,
                 .controlLeft = 168,
                 .controlTop = 136}),
         "", kTwoClean, 0},
        {"button over the control", placed({.controlLeft = 100, .controlTop = 16}),
         "orvamenu.ini:30: warning: button 1 \"&Docs\" overlaps the minimise/exit control\n",
         kOneWarning, 0},
        {"control over the text area", placed({.controlTop = 30}),
         "orvamenu.ini:14: warning: the minimise/exit control overlaps the text area\n",
         kOneWarning, 0},
    };
    // Misplaced parts give warnings only, so each row expects status 0, even with a button wholly
    // out of sight.
    for (const SetCase& c : cases)
        expectFindings(c);
}
