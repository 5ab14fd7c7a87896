// The pieces of Orvdisc that need no image: the autorun check, the label,
// the fit report and which files are the tools' own.

#include "disc/autorun_file.h"
#include "disc/disc_tree.h"
#include "disc/fit_report.h"
#include "disc/volume_label.h"
#include "tests/disc/disc_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace orv::testing;

namespace {

// Puts the findings on one line each, in their order, so that a whole report can be compared as a
// single string. No findings give an empty string, which the tables use for input that passes.
std::string joined(const std::vector<orv::check::Finding>& findings) {
    std::string text;
    for (const auto& f : findings)
        text += orv::check::formatFinding(f) + "\n";
    return text;
}

} // namespace

// The CD root of these cases holds "Orvamenu/Orvanta.exe", "Orvamenu/Orvicon.ico"
// and the folder "Docs".
TEST(AutorunCheck, FindsWhatKeepsTheDiscFromStarting) {
    // The expected texts also fix the severity: a target that is not found is an error for "open="
    // and "shellexecute=" but a warning for "icon=". The number after the file name counts lines
    // from 1, the section line included; a finding about the file as a whole has none.
    struct Case {
        const char* name;
        const char* text;
        const char* findings;
    };
    // Quotes, arguments after a blank, an icon index after a comma and a leading backslash are not
    // part of the path looked up, and letter case does not matter. The unquoted "My Player\My
    // Player.exe" therefore ends at its first blank and looks for "My", yet the finding quotes the
    // value in full.
    const Case cases[] = {
        {"the usual form",
         "[autorun]\r\nopen=Orvamenu\\Orvanta.exe\r\nicon=Orvamenu\\Orvicon.ico\r\n", ""},
        {"any case, blanks, arguments, an icon index, a leading \\",
         "[AUTORUN]\n Open = \\orvamenu\\ORVANTA.EXE -full\nICON=\"Orvamenu\\Orvicon.ico\",0\n",
         ""},
        {"quoted name with blanks", "[autorun]\nopen=\"Orvamenu\\Orvanta.exe\" /q\n", ""},
        {"open names a folder", "[autorun]\nopen=Docs\nicon=Orvamenu\\Orvicon.ico\n",
         "autorun.inf:2: error: \"open=Docs\" names no file under the CD root\n"},
        {"open names nothing", "[autorun]\r\nopen=setup.exe\r\nicon=Orvamenu\\Orvicon.ico\r\n",
         "autorun.inf:2: error: \"open=setup.exe\" names no file under the CD root\n"},
        {"empty open", "[autorun]\nopen=\n",
         "autorun.inf:2: error: \"open=\" names no file under the CD root\n"},
        {"icon names nothing", "[autorun]\nopen=Orvamenu\\Orvanta.exe\nicon=cd.ico,2\n",
         "autorun.inf:3: warning: \"icon=cd.ico,2\" names no file under the CD root\n"},
        {"open in another section",
         "[other]\nopen=nothing.exe\n[autorun]\nicon=Orvamenu\\Orvicon.ico\n",
         "autorun.inf: warning: \"[autorun]\" has no \"open=\" or \"shellexecute=\" line: the "
         "disc will not start by itself\n"},
        {"no section", "open=Orvamenu\\Orvanta.exe\n",
         "autorun.inf: warning: has no \"[autorun]\" section: the disc will not start by itself\n"},
        {"empty file", "",
         "autorun.inf: warning: has no \"[autorun]\" section: the disc will not start by itself\n"},
        {"a path out of the root", "[autorun]\nopen=..\\..\\bin\\sh\n",
         "autorun.inf:2: error: \"open=..\\..\\bin\\sh\" names no file under the CD root\n"},
        {"a quoted path with blanks", "[autorun]\nopen=\"My Player\\My Player.exe\" -x\n", ""},
        {"the same unquoted: Windows reads up to the blank",
         "[autorun]\nopen=My Player\\My Player.exe\n",
         "autorun.inf:2: error: \"open=My Player\\My Player.exe\" names no file under the CD "
         "root\n"},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF[autorun]\r\nopen=nothing.exe\r\n",
         "autorun.inf:2: error: \"open=nothing.exe\" names no file under the CD root\n"},
        {"UTF-8 with a mark, a name beyond ASCII", "\xEF\xBB\xBF[autorun]\nopen=Men\xC3\xBC.exe\n",
         ""},
        {"a section for one kind of processor",
         "[autorun.amd64]\nopen=missing64.exe\n[autorun]\nopen=Orvamenu\\Orvanta.exe\n",
         "autorun.inf:2: error: \"open=missing64.exe\" names no file under the CD root\n"},
        {"only a section for one kind of processor", "[AutoRun.X86]\nopen=Orvamenu\\Orvanta.exe\n",
         ""},
        {"not such a section", "[autorun.]\nopen=x.exe\n[autorunner]\nopen=y.exe\n",
         "autorun.inf: warning: has no \"[autorun]\" section: the disc will not start by itself\n"},
        {"shellexecute names nothing", "[autorun]\nshellexecute=Docs\\gone.pdf\n",
         "autorun.inf:2: error: \"shellexecute=Docs\\gone.pdf\" names no file under the CD "
         "root\n"},
        {"shellexecute opens a document", "[autorun]\nShellExecute=Orvamenu\\Orvicon.ico\n", ""},
        {"shellexecute opens a web address",
         "[autorun]\nshellexecute=https://www.example.com/start\n", ""},
    };
    TempDir root;
    std::filesystem::create_directories(root.path() / "Orvamenu");
    std::filesystem::create_directories(root.path() / "Docs");
    writeBytes(root.path() / "Orvamenu/Orvanta.exe", "MZ");
    writeBytes(root.path() / "Orvamenu/Orvicon.ico", "ico");
    // This player does exist, so the unquoted row fails because of where the path is cut and not
    // because the file is absent.
    std::filesystem::create_directories(root.path() / "My Player");
    writeBytes(root.path() / "My Player/My Player.exe", "MZ");
    // The row with this name writes it in UTF-8 after a byte order mark. Read as Windows-1252, the
    // two bytes of "ü" would become two characters and the file would not be found.
    writeBytes(root.path() / "Menü.exe", "MZ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name passed in appears at the head of the findings; the root holds no such file, and
        // the text comes straight from the table.
        EXPECT_EQ(joined(orv::disc::checkAutorunText(root.path().string(), "autorun.inf", c.text)),
                  c.findings);
    }
}

// What Windows' own tools write: UTF-16 LE after a byte order mark. A
// missing "open=" target in such a file is found as in any other.
TEST(AutorunCheck, ReadsUtf16WithAByteOrderMark) {
    // Writes the mark FF FE and then each unit with its low byte first, so U+0416 becomes 16 04. A
    // character beyond the first plane is already two units in the u"" literal: U+1F600 is D83D
    // DE00 and becomes 3D D8 00 DE.
    const auto utf16 = [](const std::u16string& text) {
        std::string bytes = "\xFF\xFE";
        for (const char16_t c : text) {
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>(c >> 8);
        }
        return bytes;
    };
    struct Case {
        const char* name;
        // A std::string is needed here: in UTF-16 each ASCII character carries a zero byte, at
        // which a plain C string would end.
        std::string bytes;
        const char* findings;
    };
    // The findings are UTF-8 whatever the file's encoding, so the Cyrillic name must come through
    // whole. The label row shows that a surrogate pair does not disturb the lines after it.
    const Case cases[] = {
        {"a missing target", utf16(u"[autorun]\r\nopen=setup.exe\r\n"),
         "autorun.inf:2: error: \"open=setup.exe\" names no file under the CD root\n"},
        {"a found target", utf16(u"[AutoRun]\r\nopen=Orvamenu\\Orvanta.exe\r\n"), ""},
        {"a name beyond Windows-1252", utf16(u"[autorun]\r\nopen=\u0416\u0443\u043A.exe\r\n"),
         "autorun.inf:2: error: \"open=\u0416\u0443\u043A.exe\" names no file under the CD "
         "root\n"},
        {"a character beyond the first plane",
         utf16(u"[autorun]\r\nlabel=\U0001F600\r\nopen=Orvamenu\\Orvanta.exe\r\n"), ""},
        {"no section", utf16(u"open=Orvamenu\\Orvanta.exe\r\n"),
         "autorun.inf: warning: has no \"[autorun]\" section: the disc will not start by itself\n"},
    };
    TempDir root;
    std::filesystem::create_directories(root.path() / "Orvamenu");
    writeBytes(root.path() / "Orvamenu/Orvanta.exe", "MZ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(joined(orv::disc::checkAutorunText(root.path().string(), "autorun.inf", c.bytes)),
                  c.findings);
    }
}

TEST(AutorunCheck, ReadsTheFileOfTheCdRootInAnyCase) {
    TempDir root;
    // The root is still empty here, so this expectation must come before the file is written. The
    // finding names the path at which the file was looked for.
    EXPECT_EQ(joined(orv::disc::checkAutorun(root.path().string())),
              root.file("autorun.inf") +
                  ": warning: the CD root holds no \"autorun.inf\": the disc will not start by "
                  "itself (--player puts the player and one that starts it into the image)\n");
    writeBytes(root.path() / "AUTORUN.INF", "[autorun]\r\nopen=go.exe\r\n");
    // The finding spells the file as it is on the disk, in capitals, and not as the name that was
    // searched for.
    EXPECT_EQ(joined(orv::disc::checkAutorun(root.path().string())),
              root.file("AUTORUN.INF") +
                  ":2: error: \"open=go.exe\" names no file under the CD root\n");
}

TEST(AutorunText, StartsThePlayerByItsPathFromTheCdRoot) {
    struct Case {
        const char* name;
        std::vector<std::string> files; // under the CD root
        const char* player;
        const char* text; // nullptr: none can be made
    };
    // The icon comes from the player's own folder: with "b.ICO" and "a.ico" there, "a.ico" is
    // taken, while one in the folder above is passed over and the "icon=" line is left out. Paths
    // are written with backslashes, and quoted only when they hold a blank, as the reader would
    // otherwise stop there. "ü" becomes the single byte FC.
    const Case cases[] = {
        {"player with an icon",
         {"Orvamenu/Orvanta.exe", "Orvamenu/b.ICO", "Orvamenu/a.ico"},
         "Orvamenu/Orvanta.exe",
         "[autorun]\r\nopen=Orvamenu\\Orvanta.exe\r\nicon=Orvamenu\\a.ico\r\n"},
        {"icon elsewhere is not taken",
         {"Deep/er/Play.exe", "Deep/x.ico"},
         "Deep/er/Play.exe",
         "[autorun]\r\nopen=Deep\\er\\Play.exe\r\n"},
        {"player in the root", {"go.exe"}, "go.exe", "[autorun]\r\nopen=go.exe\r\n"},
        {"blanks in its path are quoted",
         {"My Player/My Player.exe", "My Player/My Icon.ico"},
         "My Player/My Player.exe",
         "[autorun]\r\nopen=\"My Player\\My Player.exe\"\r\nicon=\"My Player\\My "
         "Icon.ico\"\r\n"},
        {"a name beyond ASCII is written in Windows-1252",
         {"Menü/Orvanta.exe"},
         "Menü/Orvanta.exe",
         "[autorun]\r\nopen=Men\xFC\\Orvanta.exe\r\n"},
        {"missing player", {}, "Orvamenu/Orvanta.exe", nullptr},
        {"a folder", {"Orvamenu/x"}, "Orvamenu", nullptr},
        {"outside the root", {}, "../outside.exe", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir top;
        // The CD root lies one level below the temporary directory, so that "../outside.exe" names
        // a file that really exists. It is refused for being outside the root, not for being
        // absent.
        const auto root = top.path() / "cd";
        std::filesystem::create_directories(root);
        writeBytes(top.path() / "outside.exe", "MZ");
        for (const std::string& f : c.files) {
            std::filesystem::create_directories((root / f).parent_path());
            // A single "x" is enough, as the content of player and icon plays no part in the
            // expected text.
            writeBytes(root / f, "x");
        }
        const auto text = orv::disc::autorunTextFor(root.string(), (root / c.player).string());
        if (c.text == nullptr) {
            EXPECT_FALSE(text.has_value());
        } else {
            // Stops this test when there is no text, since the next line reads the optional.
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, c.text);
        }
    }
}

TEST(FitReport, TellsWhatTheImageFitsOn) {
    struct Case {
        // Sixty-four bits are needed, as 5,000,000,000 bytes do not fit in thirty-two.
        std::uint64_t bytes;
        const char* report;
    };
    // Room to spare is cut down to a tenth and an excess is rounded up, so the report never
    // promises too much. 681,984,000 bytes fill the smallest disc exactly and still fit. One
    // sector of 2,048 bytes more is an excess of about 0.002 MiB, shown as 0.1 so that it does not
    // read as nothing.
    const Case cases[] = {
        {1120256, "The image is 1.1 MiB (1,120,256 bytes; a MiB is 1,048,576 bytes).\n"
                  "650 MB CD (650.3 MiB): fits, 649.3 MiB to spare\n"
                  "700 MB CD (703.1 MiB): fits, 702.0 MiB to spare\n"
                  "4.7 GB DVD (4482.6 MiB): fits, 4481.5 MiB to spare\n"},
        {681984000, "The image is 650.4 MiB (681,984,000 bytes; a MiB is 1,048,576 bytes).\n"
                    "650 MB CD (650.3 MiB): fits, 0.0 MiB to spare\n"
                    "700 MB CD (703.1 MiB): fits, 52.7 MiB to spare\n"
                    "4.7 GB DVD (4482.6 MiB): fits, 3832.2 MiB to spare\n"},
        {681986048, "The image is 650.4 MiB (681,986,048 bytes; a MiB is 1,048,576 bytes).\n"
                    "650 MB CD (650.3 MiB): too large by 0.1 MiB\n"
                    "700 MB CD (703.1 MiB): fits, 52.7 MiB to spare\n"
                    "4.7 GB DVD (4482.6 MiB): fits, 3832.2 MiB to spare\n"},
        {5000000000, "The image is 4768.4 MiB (5,000,000,000 bytes; a MiB is 1,048,576 bytes).\n"
                     "650 MB CD (650.3 MiB): too large by 4118.0 MiB\n"
                     "700 MB CD (703.1 MiB): too large by 4065.3 MiB\n"
                     "4.7 GB DVD (4482.6 MiB): too large by 285.8 MiB\n"},
        {0, "The image is 0.0 MiB (0 bytes; a MiB is 1,048,576 bytes).\n"
            "650 MB CD (650.3 MiB): fits, 650.3 MiB to spare\n"
            "700 MB CD (703.1 MiB): fits, 703.1 MiB to spare\n"
            "4.7 GB DVD (4482.6 MiB): fits, 4482.6 MiB to spare\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(orv::disc::fitReport(c.bytes), c.report);
    }
}

TEST(VolumeLabel, KeepsWhatEachFormHolds) {
    struct Case {
        const char* label;
        const char* primary;
        const char* joliet;
        bool cut;
    };
    // In the primary form letters become capitals, and blanks, punctuation and characters beyond
    // ASCII become one "_" each, so the emoji's four bytes give a single one. The Joliet form
    // stops at 16 characters. Changed case and replaced blanks do not count as a cut, but other
    // losses in either form do: "Sixteen chars: !" is whole in Joliet and still counts as cut,
    // since its primary form loses ":" and "!".
    const Case cases[] = {
        {"Main", "MAIN", "Main", false},
        {"Orvanta Demo 2", "ORVANTA_DEMO_2", "Orvanta Demo 2", false},
        {"Sixteen chars ok", "SIXTEEN_CHARS_OK", "Sixteen chars ok", false},
        {"Seventeen chars!!", "SEVENTEEN_CHARS__", "Seventeen chars!", true},
        {"Sixteen chars: !", "SIXTEEN_CHARS___", "Sixteen chars: !", true},
        {"Grüße aus Köln", "GR__E_AUS_K_LN", "Grüße aus Köln", true},
        {"smile\U0001F600.", "SMILE__", "smile_.", true},
        {"", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const orv::disc::VolumeLabel label = orv::disc::cutVolumeLabel(c.label);
        EXPECT_EQ(label.full, c.label);
        EXPECT_EQ(label.primary, c.primary);
        EXPECT_EQ(label.joliet, c.joliet);
        EXPECT_EQ(label.cut, c.cut);
    }
}

TEST(ToolFiles, AreTheProgramsTheirFilesAndTemporaryFilesInAnyCase) {
    struct Case {
        const char* name;
        bool tool;
    };
    // The whole name has to match, so "Orvedit.ini.bak" and "Orvsetup.txt" are not tool files. A
    // temporary name needs exactly six characters after its prefix: "Ab12Cd" matches, while five
    // or seven do not. The player "Orvanta.exe" is no tool, since it belongs on the disc.
    const Case cases[] = {
        {"Orvedit", true},          {"ORVSETUP.EXE", true},    {"orvcheck", true},
        {"Orvdisc.exe", true},      {"orvedit.INI", true},     {"Orvedit.lock", true},
        {".orv.Ab12Cd", true},      {".orvdisc.Xy34Zw", true}, {"orvamenu.ini", false},
        {"Orvanta.exe", false},     {".orv.Ab12C", false},     {".orv.Ab12Cde", false},
        {"Orvedit.ini.bak", false}, {"Orvsetup.txt", false},   {".orvdisc.", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orv::disc::isToolFile(c.name), c.tool) << c.name;
}

// The path table of an image numbers its folders with 16 bits: a CD root of
// more folders, the root among them, is warned of. The walk is told a
// smaller number here, so that the test need not make 65,536 folders.
TEST(DiscWalk, WarnsOfMoreFoldersThanThePathTableNumbers) {
    // The default is the largest number that 16 bits hold. It is checked here because the cases
    // below replace it.
    EXPECT_EQ(orv::disc::ScanRequest{}.mostFolders, 65535u);
    struct Case {
        int folders; // below the root
        const char* finding;
    };
    // The root counts too: 299 folders below it make 300, which is just allowed, and 300 make 301,
    // the first number that is warned of.
    const Case cases[] = {
        {299, ""},
        {300, ": warning: holds 301 folders, the root among them; an image's path table numbers at "
              "most 300, so a system that finds folders by it may not find those past it\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folders);
        TempDir root;
        // 256 folders of up to 256 each keep every directory small.
        for (int i = 0; i < c.folders; ++i) {
            const auto folder = root.path() / std::to_string(i / 256);
            // Each pass makes exactly one folder, so the total is the case's number. The first of
            // every 256 makes the parent of the next 255, and must come first because
            // create_directory makes no missing parents: 256 makes "1", then 257 makes "1/1".
            if (i % 256 == 0)
                std::filesystem::create_directory(folder);
            else
                std::filesystem::create_directory(folder / std::to_string(i % 256));
        }
        orv::disc::ScanRequest request;
        request.cdRoot = root.path().string();
        request.mostFolders = 300;
        const orv::disc::DiscTree tree = orv::disc::scanCdRoot(request);
        // The root's path differs from run to run, so the table holds only the text after it. The
        // case without a finding must stay empty instead of becoming the bare path.
        EXPECT_EQ(joined(tree.findings),
                  *c.finding == '\0' ? std::string() : root.path().string() + c.finding);
    }
}

// Two names that a CD read by Windows takes for one are an error, letters
// of every script the folding knows alike; names that only look alike are
// two names.
TEST(DiscWalk, FindsNamesThatDifferOnlyInLetterCaseInAnyScript) {
    struct Case {
        const char* first;
        const char* second;
        bool clash;
    };
    // Folding maps one letter to one letter, so "ß" does not match "SS". Names that are not valid
    // UTF-8 are compared as well: in the last row the ASCII letters fold and the byte FF has to be
    // equal.
    const Case cases[] = {
        {"Readme.txt", "README.TXT", true},
        {"Été", "été", true},
        {"Ωmega", "ωmega", true},
        {"ΣΟΦΙΑ", "σοφια", true},
        {"Жук", "жук", true},
        {"Ёлка", "ёлка", true},
        {"Łódź", "łódź", true},
        {"Ǎb", "ǎb", true},
        {"Ţara", "ţara", true},
        {"Ĳssel", "ĳssel", true},
        {"Ａｂ", "ａｂ", true},
        {"Աբ", "աբ", true},
        {"Ạb", "ạb", true},
        {"a", "b", false},
        {"A", "Α", false}, // Latin and Greek capital A
        {"ı", "I", false}, // dotless i is no i
        {"straße", "STRASSE", false},
        {"bad\xFF", "BAD\xFF", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        // Each pair gets a directory of its own, as names left over from an earlier pair could
        // clash with it.
        TempDir root;
        writeBytes(root.path() / c.first, "1");
        // The pairs that differ only in case become two files only on a file system that tells
        // letter case apart; elsewhere this line would overwrite the first file.
        writeBytes(root.path() / c.second, "2");
        const orv::disc::DiscTree tree = orv::disc::scanCdRoot(root.path().string());
        // Only errors are gathered, so a warning about the same root does not change the
        // comparison.
        std::string findings;
        for (const auto& f : tree.findings)
            if (f.severity == orv::check::Severity::error)
                findings += orv::check::formatFinding(f) + "\n";
        // The clash is reported once, at the name that comes first in byte order, and the message
        // quotes the other. "README.TXT" comes before "Readme.txt" because "E" is 0x45 and "e" is
        // 0x65. Naming std::string makes min and max compare the text and not the pointers.
        const std::string firstInOrder = std::min<std::string>(c.first, c.second);
        const std::string secondInOrder = std::max<std::string>(c.first, c.second);
        EXPECT_EQ(findings,
                  c.clash ? root.file(firstInOrder) + ": error: \"" + secondInOrder +
                                "\" beside it differs only in letter case; Windows shows only one "
                                "of the two on the disc\n"
                          : "");
    }
}

// The names the image's Joliet tree holds, as its directory records were
// read byte by byte from images this writer made (the ";1" of a file's
// version and the "." Windows drops left aside).
TEST(JolietName, IsTheNameAsACdReadByWindowsShowsIt) {
    struct Case {
        std::string name;
        bool directory;
        std::string joliet;
    };
    // Names are held to 64 characters. A file keeps its extension, so 70 letters and ".txt" become
    // 60 letters and ".txt", while a folder of that name is simply cut after 64. The limit counts
    // characters and not bytes: "é" and 63 letters fit in 65 bytes. Characters such as ":", "*",
    // "?" and ";", a tab, a broken byte and a character beyond 16 bits each turn into one "_", but
    // "<", ">", the double quote and "|" stay.
    const Case cases[] = {
        {"manual.txt", false, "manual.txt"},
        {"Ωmega", false, "Ωmega"},
        {"smile\U0001F600.txt", false, "smile_.txt"},
        {"bad\xFF.txt", false, "bad_.txt"},
        {"a:b", false, "a_b"},
        {"x*y", false, "x_y"},
        {"semi;colon", false, "semi_colon"},
        {"what?.txt", false, "what_.txt"},
        {"tab\there", false, "tab_here"},
        {"a<b>\"c|d", false, "a<b>\"c|d"},
        {std::string(70, 'n') + ".txt", false, std::string(60, 'n') + ".txt"},
        {std::string(70, 'n') + ".txt", true, std::string(64, 'n')},
        {std::string(64, 'n'), false, std::string(64, 'n')},
        {"é" + std::string(70, 'n'), false, "é" + std::string(63, 'n')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orv::disc::jolietName(c.name, c.directory), c.joliet) << c.name;
}
