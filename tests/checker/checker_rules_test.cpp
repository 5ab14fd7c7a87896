/*
 * Holds three rules of the checker to tables of exact answers: what is wrong with a name on a CD,
 * which entry on disk a "\" path leads to, and which form a command has. Each test walks its table
 * with the input in a SCOPED_TRACE, so a failure names its row and the later rows still run. Only
 * the path test needs files, which it takes from a MenuSet of its own.
 */
#include "checker/cd_names.h"
#include "show/command_form.h"
#include "tests/checker/menu_set_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace orv::check;
using orv::testing::MenuSet;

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
    // MenuSet already brings Docs/manual.txt and readme.txt; the rows that go through "Sub" need
    // this directory too.
    std::filesystem::create_directory(set.file("Docs/Sub"));
    struct Case {
        const char* command;
        bool found;
        std::string onDisk;
        bool otherCase;
    };
    // `onDisk` is the path tidied and spelled as on disk: "/" and doubled separators become one
    // "\", and ".." at the root stays there. A closing "\" asks for a directory, so
    // "\Docs\manual.txt\" finds nothing although the file exists.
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
        // A fresh index for each row, so that no lookup rests on what an earlier one left in it.
        orv::DirectoryIndex names;
        const NameLookup lookup = lookUpCdPath(names, set.path(), c.command);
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
