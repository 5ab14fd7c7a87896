#include "core/build_info.h"
#include "tests/checker/menu_set_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace orv;
using orv::testing::CheckRun;
using orv::testing::firstMenu;
using orv::testing::MenuSet;
using orv::testing::TempDir;

namespace fs = std::filesystem;

namespace {

// A disc folder of the layout the editor's Information text teaches: the
// menu set in Orvamenu/, the manual its first button opens in Docs/ beside
// it, and (when asked) an autorun.inf at the top.
class DiscFolder {
  public:
    // Leaves the set's own Docs out of the copy, so that "\Docs\manual.txt" is found from the
    // disc's root but not from Orvamenu; the layout test tells the two roots apart by this. The
    // folders must exist before files are put into them.
    explicit DiscFolder(const std::string& autorunName = "") {
        fs::create_directories(m_dir.path() / "Orvamenu");
        fs::create_directories(m_dir.path() / "Docs");
        fs::create_directories(m_dir.path() / "setup");
        orv::testing::writeBytes(m_dir.path() / "Docs" / "manual.txt", "The manual\r\n");
        orv::testing::writeBytes(m_dir.path() / "setup" / "setup.exe", "x");
        if (!autorunName.empty())
            orv::testing::writeBytes(m_dir.path() / autorunName, "[autorun]\r\n");
        for (const auto& entry : fs::directory_iterator(m_set.path()))
            if (entry.path().filename() != "Docs")
                fs::copy(entry.path(), set() / entry.path().filename());
    }
    fs::path root() const { return m_dir.path(); }
    fs::path set() const { return m_dir.path() / "Orvamenu"; }
    void writeMenu(const std::string& name, const MenuDefinition& d) const {
        orv::testing::writeBytes(set() / name, orv::testing::menuFileBytes(d));
    }

    CheckRun check(const std::vector<std::string>& arguments,
                   const ProgramStart& start = {}) const {
        CheckRun run;
        run.status = orv::check::runChecker(arguments, run.out, run.err, start);
        const std::string prefix = set().string() + "/";
        // Erasing shortens `out`, so the search starts over until no match is left.
        for (std::size_t at; (at = run.out.find(prefix)) != std::string::npos;)
            run.out.erase(at, prefix.size());
        return run;
    }

  private:
    TempDir m_dir;
    MenuSet m_set;
};

} // namespace

TEST(RunChecker, TheCdRootOfEachLayout) {
    const std::string clean = "Checked 2 menus: 0 errors, 0 warnings.\n";
    // Button 1 has the only "\" command of the set, so a wrong CD root shows as exactly this one
    // error.
    const std::string missing =
        "orvamenu.ini:31: error: button 1 \"&Docs\": \"\\Docs\\manual.txt\" names no file under "
        "the CD root\n"
        "Checked 2 menus: 1 error, 0 warnings.\n";
    struct Case {
        const char* name;
        std::string autorun;
        std::vector<std::string> options; // before the set folder
        std::string out;
    };
    // Without options an autorun.inf above the set makes its folder the CD root, in either letter
    // case. An explicit --root wins over it: with "SET" the manual is missing although autorun.inf
    // is there.
    const Case cases[] = {
        {"autorun.inf above the set", "autorun.inf", {}, clean},
        {"AUTORUN.INF in capitals", "AUTORUN.INF", {}, clean},
        {"no autorun.inf: the set folder is the CD root", "", {}, missing},
        {"--root given", "", {"--root", "ROOT"}, clean},
        {"--root= given", "", {"--root=ROOT"}, clean},
        {"--root given to the set itself", "autorun.inf", {"--root", "SET"}, missing},
        {"--set names the set", "autorun.inf", {"--set", "SET"}, clean},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscFolder disc(c.autorun);
        std::vector<std::string> arguments;
        for (const std::string& option : c.options) {
            std::string text = option;
            // Replaces the mark inside the option instead of comparing the whole, so that
            // "--root=ROOT" and a separate "ROOT" both get the path, which is known only once the
            // disc is made.
            for (const auto& [mark, path] : {std::pair{"ROOT", disc.root()}, {"SET", disc.set()}})
                if (const auto at = text.find(mark); at != std::string::npos)
                    text.replace(at, std::string(mark).size(), path.string());
            arguments.push_back(text);
        }
        if (c.options.empty() || c.options.front() != "--set")
            arguments.push_back(disc.set().string());
        const CheckRun run = disc.check(arguments);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST(RunChecker, ACopyChecksItsOwnFolderAndAnInstallTheCurrentOne) {
    DiscFolder disc("autorun.inf");
    // `prefix` plays the install's root: the marker, placed relative to the program's folder, is
    // what tells an installed checker from a copy.
    TempDir prefix;
    fs::create_directories(prefix.path() / "bin");
    const fs::path marker = prefix.path() / "bin" / kInstallMarkerFromProgramFolder;
    fs::create_directories(marker.parent_path());
    orv::testing::writeBytes(marker, "installed\n");
    TempDir elsewhere;

    // A copy (or a link) placed in the set folder, started from elsewhere.
    CheckRun run = disc.check({}, {(disc.set() / "Orvcheck").string(), "", elsewhere.path()});
    EXPECT_EQ(run.out, "Checked 2 menus: 0 errors, 0 warnings.\n");
    // An installed one, started from elsewhere, checks where it is started.
    run = disc.check({}, {(prefix.path() / "bin" / "Orvcheck").string(), "", elsewhere.path()});
    // `elsewhere` is empty, so there is no first menu to check. The closing message is 30
    // characters long with its line break, and only that end is compared.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out.substr(run.out.size() - 30), "Could not check the menu set.\n");
}

TEST(RunChecker, AMissingTargetNamesItsCdForm) {
    DiscFolder disc("autorun.inf");
    MenuDefinition d = firstMenu();
    // The file's path on this machine, written with "\", is taken as a path under the CD root and
    // names nothing there, although the file itself is on the disc.
    std::string whole = (disc.root() / "setup" / "setup.exe").string();
    for (char& c : whole)
        c = c == '/' ? '\\' : c;
    d.buttons[0].command = whole;
    d.buttons[1].command = "\\install\\SETUP\\Setup.exe";
    d.buttons[3].command = "\\old\\docs\\";
    disc.writeMenu("orvamenu.ini", d);
    const CheckRun run = disc.check({disc.set().string()});
    EXPECT_EQ(run.out, "orvamenu.ini:31: error: button 1 \"&Docs\": \"" + whole +
                           "\" names no file under the CD root; a file of that name is found as "
                           "\"\\setup\\setup.exe\"\n"
                           "orvamenu.ini:36: error: button 2 \"&Read Me\": "
                           "\"\\install\\SETUP\\Setup.exe\" names no file under the CD root; a "
                           "file of that name is found as \"\\setup\\setup.exe\"\n"
                           "orvamenu.ini:46: error: button 4 \"&Web\": \"\\old\\docs\\\" names "
                           "no directory under the CD root; a directory of that name is found "
                           "as \"\\Docs\\\"\n"
                           "Checked 2 menus: 3 errors, 0 warnings.\n");
}

TEST(RunChecker, ArgumentsThatMakeNoSense) {
    MenuSet set;
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    // "-hx" is refused for its x although h asks for help, "--js" is not taken as short for
    // "--json", and the message for "--verbose=2" leaves the value out. A CD root has to be a
    // directory that contains the set.
    const Case cases[] = {
        {{"--root"}, "Orvcheck: Missing value after '--root'.\n"},
        {{set.path(), "--set"}, "Orvcheck: Missing value after '--set'.\n"},
        {{"--verbose"}, "Orvcheck: Unknown option 'verbose'.\n"},
        {{"--verbose=2", set.path()}, "Orvcheck: Unknown option 'verbose'.\n"},
        {{"-x", set.path()}, "Orvcheck: Unknown option 'x'.\n"},
        {{"-hx"}, "Orvcheck: Unknown option 'x'.\n"},
        {{"--js", set.path()}, "Orvcheck: Unknown option 'js'.\n"},
        {{"--json=yes", set.path()}, "Orvcheck: Unexpected value after '--json'.\n"},
        {{set.path(), set.path()},
         "Orvcheck: only one directory or menu file can be checked at a time\n"},
        {{"--root", set.file("readme.txt"), set.path()},
         "Orvcheck: the CD root \"" + set.file("readme.txt") + "\" is not a directory\n"},
        {{"--set", set.file("readme.txt")},
         "Orvcheck: the set folder \"" + set.file("readme.txt") + "\" is not a directory\n"},
        {{"--root", set.file("Docs"), set.path()},
         "Orvcheck: the CD root \"" + set.file("Docs") + "\" does not contain the set folder \"" +
             set.path() + "\"\n"},
        {{"/nonexistent"}, "Orvcheck: the folder or file \"/nonexistent\" does not exist\n"},
        {{set.file("orvagone.ini")},
         "Orvcheck: the folder or file \"" + set.file("orvagone.ini") + "\" does not exist\n"},
        {{set.file("gone/orvamenu.ini")},
         "Orvcheck: the folder or file \"" + set.file("gone/orvamenu.ini") + "\" does not exist\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const auto run = set.checkWith(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    // A menu file named in another case is found as the player finds it.
    const auto otherCase = set.checkWith({set.file("ORVAMENU.INI")});
    EXPECT_EQ(otherCase.err, "");
    // The finding names the file as it is on disk and quotes the name asked for; the set is still
    // checked whole.
    EXPECT_EQ(otherCase.out, "orvamenu.ini: warning: the player looks for \"ORVAMENU.INI\"; this "
                             "file is found only in another letter case\n"
                             "Checked 2 menus: 0 errors, 1 warning.\n");
}

TEST(RunChecker, HelpVersionAndANameAfterTheEndOfOptions) {
    MenuSet set;
    const auto help = set.checkWith({"--help"});
    EXPECT_EQ(help.status, 0);
    const std::string usage =
        "usage: Orvcheck [--set DIR] [--root CD_ROOT] [--json] [DIR or MENU_FILE]\n";
    // Only the usage line is compared word for word; of the rest the listed parts must occur, so
    // the wording around them may change.
    EXPECT_EQ(help.out.substr(0, usage.size()), usage);
    for (const char* option : {"--set DIR", "--root CD_ROOT", "--json", "--version", "--help",
                               "autorun.inf", "Exit status: 0"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_EQ(set.checkWith({"-h"}).out, help.out);

    for (const char* option : {"--version", "-v"}) {
        const auto version = set.checkWith({option});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, std::string("Orvcheck ") + kProgramVersion + "\n");
        EXPECT_EQ(version.err, "");
    }
    // Pins the constant to a literal: a new version number fails here until this line follows.
    EXPECT_EQ(std::string(kProgramVersion), "4.2.0");

    // A menu file whose name begins with "-" is reached after "--".
    fs::copy(set.file("orvamenu.ini"), set.file("-start.ini"));
    // The current directory belongs to the whole process, so it is put back before the first
    // EXPECT, and later tests start where they would have.
    const fs::path before = fs::current_path();
    fs::current_path(set.path());
    const auto dashed = set.checkWith({"--json", "--", "-start.ini"});
    fs::current_path(before);
    EXPECT_EQ(dashed.err, "");
    // Three menus: "-start.ini" leads to orvamore.ini, whose "&Back" leads to orvamenu.ini.
    EXPECT_EQ(dashed.out, "{\"menus\": 3, \"findings\": [], \"errors\": 0, \"warnings\": 0}\n");
}
