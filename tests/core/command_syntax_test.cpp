/*
 * Tables of inputs and results pin down the text rules for button commands: slash conversion, the
 * leading backslash, the menu file mask, and building or switching a command for the CD or for
 * drive C. A path on the CD begins with a backslash and names no drive, while the other target has
 * the drive in front. Web addresses and menu file names have rules of their own, which the tables
 * spell out. The last test sends a text of about 1 MB through these functions to show that length,
 * line breaks and non-ASCII characters do not upset them.
 */
#include "core/command_syntax.h"

#include <gtest/gtest.h>

#include <string>

using namespace orv;

namespace {

// About 1 MB of a command with slashes, line breaks and non-ASCII characters.
std::string hugeCommand() {
    // The text begins and ends with a forward slash, and the results expected in the last test
    // depend on both.
    std::string text;
    while (text.size() < 1024 * 1024)
        text += "/dir/Caf\u00e9\r\n\u20ac/";
    return text;
}

} // namespace

TEST(CommandSyntax, NormaliseCommandSlashes) {
    struct Case {
        std::string command;
        std::string expected;
    };
    // The first three letters, in either case, decide for the whole text: after "htt" or "ftp" no
    // slash is touched, otherwise all are converted. Line breaks and existing backslashes stay as
    // they are.
    const Case cases[] = {
        {"/setup/demo.exe", "\\setup\\demo.exe"},
        {"C:/windows/notepad.exe", "C:\\windows\\notepad.exe"},
        {"http://www.example.com/a/b.html", "http://www.example.com/a/b.html"},
        {"HTTP://WWW.EXAMPLE.COM/A.HTML", "HTTP://WWW.EXAMPLE.COM/A.HTML"},
        {"Ftp://ftp.example.com/pub/x.zip", "Ftp://ftp.example.com/pub/x.zip"},
        {"https://www.example.com/x", "https://www.example.com/x"},
        {"httpx/y", "httpx/y"}, // the test looks at three letters only
        {"htt/x", "htt/x"},     // so an "htt" that is no "http" keeps its slashes
        {"FTP/x", "FTP/x"},
        {"ft/p", "ft\\p"}, // two letters do not make a web address
        {"/", "\\"},
        {"//", "\\\\"},
        {"", ""},
        {"orva_01.ini", "orva_01.ini"},
        {"\\already\\fine", "\\already\\fine"},
        {"a/b\r\nc/d", "a\\b\r\nc\\d"},
        {"/d\u00e9j\u00e0/\u20ac.doc", "\\d\u00e9j\u00e0\\\u20ac.doc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(normaliseCommandSlashes(c.command), c.expected);
    }
}

TEST(CommandSyntax, LacksLeadingBackslash) {
    struct Case {
        std::string command;
        bool lacks;
    };
    // Only the very first character counts, so a blank before the backslash makes it missing. The
    // empty command is not reported as lacking one.
    const Case cases[] = {
        {"", false},           {"\\", false},         {"\\setup\\demo.exe", false},
        {"orva_01.ini", true}, {"C:\\windows", true}, {"%readme.txt", true},
        {" \\x", true},        {"http://x", true},    {"\u00e9\\x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(lacksLeadingBackslash(c.command), c.lacks);
    }
}

TEST(CommandSyntax, MatchesMenuFileMask) {
    struct Case {
        std::string name;
        bool fits;
    };
    // The mask is "orva*.ini" without regard to case, and it must cover the whole name, so a blank
    // at either end fails. The star may stand for nothing, as in "orva.ini", but the dot is
    // required.
    const Case cases[] = {
        {"orvamenu.ini", true},  {"ORVAMENU.INI", true},   {"orva.ini", true},
        {"OrVa_01.InI", true},   {"orva\u00e9.ini", true}, {"menu.ini", false},
        {"orvamenu.txt", false}, {"orv.ini", false},       {"orva", false},
        {"orvaini", false},      {".ini", false},          {"", false},
        {" orva.ini", false},    {"orva.ini ", false},     {"xorva.ini", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(matchesMenuFileMask(c.name), c.fits);
    }
}

TEST(CommandSyntax, BuildCommandsFromTheFileList) {
    struct Case {
        std::string directory;
        std::string fileName; // empty: a directory command
        CommandTarget target;
        std::string expected;
    };
    // For the CD the first two characters, normally the drive and its colon, are dropped:
    // "G:\setup" and "demo.exe" give "\setup\demo.exe". A root such as "G:\" already ends in a
    // backslash and gets no second one. The driveC target keeps whatever drive the directory has,
    // so "G:\" stays "G:\". An empty directory yields an empty command for the CD, even with a
    // file name.
    const Case cases[] = {
        {"G:\\setup", "demo.exe", CommandTarget::cd, "\\setup\\demo.exe"},
        {"G:\\", "readme.txt", CommandTarget::cd, "\\readme.txt"},
        {"C:\\windows", "Notepad.exe", CommandTarget::driveC, "C:\\windows\\Notepad.exe"},
        {"G:\\", "readme.txt", CommandTarget::driveC, "G:\\readme.txt"},
        {"G:\\docs", "", CommandTarget::cd, "\\docs\\"},
        {"G:\\", "", CommandTarget::cd, "\\"},
        {"D:\\docs", "", CommandTarget::driveC, "D:\\docs\\"},
        {"G:\\Caf\u00e9", "\u20ac.doc", CommandTarget::cd, "\\Caf\u00e9\\\u20ac.doc"},
        // A directory that does not begin with a drive letter loses two whole
        // characters, never half of one.
        {"\u00e9\u00e8\\x", "a", CommandTarget::cd, "\\x\\a"},
        {"", "a", CommandTarget::cd, ""},
        {"", "", CommandTarget::cd, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directory + " | " + c.fileName);
        // An empty file name selects the directory function, whose result ends in a backslash.
        const std::string built = c.fileName.empty()
                                      ? buildDirectoryCommand(c.directory, c.target)
                                      : buildFileCommand(c.directory, c.fileName, c.target);
        EXPECT_EQ(built, c.expected);
    }
}

TEST(CommandSyntax, SwitchCommandTarget) {
    struct Case {
        std::string command;
        CommandTarget target;
        std::string expected;
        bool recognised;
    };
    // The recognised flag does not mean that the text changed: menu files, http addresses and the
    // empty command come back as they were with true. It is false for a path that already has the
    // wanted form, for a drive other than C, and for ftp addresses and "%" commands. "C:" loses
    // both characters and becomes empty, while "\" becomes "C:\".
    const Case cases[] = {
        {"\\docs\\a.doc", CommandTarget::driveC, "C:\\docs\\a.doc", true},
        {"c:\\docs\\a.doc", CommandTarget::cd, "\\docs\\a.doc", true},
        {"C:\\docs\\a.doc", CommandTarget::cd, "\\docs\\a.doc", true},
        {"D:\\docs\\a.doc", CommandTarget::cd, "D:\\docs\\a.doc", false},
        {"C:\\x", CommandTarget::driveC, "C:\\x", false},
        {"\\docs\\a.doc", CommandTarget::cd, "\\docs\\a.doc", false},
        {"ftp://ftp.example.com/a", CommandTarget::cd, "ftp://ftp.example.com/a", false},
        {"ftp://ftp.example.com/a", CommandTarget::driveC, "ftp://ftp.example.com/a", false},
        {"%readme.txt", CommandTarget::cd, "%readme.txt", false},
        {"%readme.txt", CommandTarget::driveC, "%readme.txt", false},
        {"ORVA01.INI", CommandTarget::cd, "ORVA01.INI", true},
        {"ORVA01.INI", CommandTarget::driveC, "ORVA01.INI", true},
        {"http://www.example.com/", CommandTarget::cd, "http://www.example.com/", true},
        {"HTTP://www.example.com/", CommandTarget::driveC, "HTTP://www.example.com/", true},
        {"", CommandTarget::cd, "", true},
        {"", CommandTarget::driveC, "", true},
        {"C:", CommandTarget::cd, "", true},
        {"C", CommandTarget::cd, "C", false},
        {"\\", CommandTarget::driveC, "C:\\", true},
        {"\u00e9:\\x", CommandTarget::cd, "\u00e9:\\x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const SwitchedCommand switched = switchCommandTarget(c.command, c.target);
        EXPECT_EQ(switched.command, c.expected);
        EXPECT_EQ(switched.recognised, c.recognised);
    }
}

TEST(CommandSyntax, HugeTextsWithLineBreaksPassThrough) {
    const std::string command = hugeCommand();
    std::string expected = command;
    for (auto& c : expected) {
        if (c == '/')
            c = '\\';
    }
    // A command starting with "/dir" is no web address, so each slash in it is converted.
    EXPECT_EQ(normaliseCommandSlashes(command), expected);
    EXPECT_TRUE(lacksLeadingBackslash(command));
    EXPECT_FALSE(matchesMenuFileMask(command));
    // Building a command converts no slashes. The directory ends in "/", which does not count as a
    // closing separator, so a backslash is still put before "a".
    EXPECT_EQ(buildFileCommand("G:\\" + command, "a", CommandTarget::cd), "\\" + command + "\\a");
    // The added backslash makes the text a CD path; switching only puts "C:" in front of it.
    const SwitchedCommand switched = switchCommandTarget("\\" + command, CommandTarget::driveC);
    EXPECT_TRUE(switched.recognised);
    EXPECT_EQ(switched.command, "C:\\" + command);
}
