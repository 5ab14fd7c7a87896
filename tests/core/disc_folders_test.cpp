/*
 * Checks how a program learns the folder it was started from, which folder holds the menu set,
 * which folder stands for the CD's root, and how a command is rewritten as a path on that CD. The
 * fixture builds a small tree of one install and several disc folders on the real file system, and
 * each test builds its own, since some add files or change permissions. The started program's
 * folder comes first, the install test is made from it, and both go into the request from which
 * the set folder and CD root are worked out. Folders are compared as exact text, so a resolved
 * link or an extra slash in a result fails a case.
 */
#include "core/build_info.h"
#include "core/disc_folders.h"
#include "tests/core/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

using namespace orv;
using orv::testing::TempDir;
using orv::testing::writeBytes;

namespace fs = std::filesystem;

namespace {

// The parent folders must exist before the file can be written. The execute permission comes last
// and matters to the PATH search, which passes over a file without it.
void writeProgram(const fs::path& path) {
    fs::create_directories(path.parent_path());
    writeBytes(path, "#!/bin/sh\n");
    fs::permissions(path, fs::perms::owner_all);
}

// An install under prefix/, and disc folders of the layout that the editor's
// Information text teaches: the menus in Orvamenu/ under the disc's root.
class DiscLayout {
  public:
    // Builds the tree once for each object. The folders under discs/ differ in one respect each,
    // such as the case of autorun.inf or its absence, so a case picks its situation by picking a
    // folder.
    DiscLayout() {
        for (const char* program : {"Orvedit", "Orvsetup", "Orvcheck"})
            writeProgram(at("prefix/bin") / program);
        // The marker's place is relative to the program folder, hence the join with prefix/bin.
        // The program folders under discs/ get no marker, and that is what makes runsFromInstall()
        // answer false for them.
        const fs::path marker = at("prefix/bin") / kInstallMarkerFromProgramFolder;
        fs::create_directories(marker.parent_path());
        writeBytes(marker, "installed\n");

        // The complete disc: autorun.inf marks the root, Orvamenu/ is the set folder, and setup/
        // and Docs/ give the command test a file and a folder to point at.
        fs::create_directories(at("discs/product/Orvamenu"));
        fs::create_directories(at("discs/product/setup"));
        fs::create_directories(at("discs/product/Docs"));
        writeBytes(at("discs/product/autorun.inf"), "[autorun]\r\n");
        writeBytes(at("discs/product/setup/setup.exe"), "x");
        // The target comes first, the link second. A program started through this link has
        // Orvamenu/ as its folder, not prefix/bin, so it counts as a copy although the file
        // belongs to the install.
        fs::create_symlink(at("prefix/bin/Orvedit"), at("discs/product/Orvamenu/Orvedit"));

        fs::create_directories(at("discs/caps/Orvamenu"));
        writeBytes(at("discs/caps/AUTORUN.INF"), "[autorun]\r\n");

        // Has no autorun.inf at all, so the set folder itself has to serve as the CD root.
        fs::create_directories(at("discs/plain/Orvamenu"));
        // Not UTF-8: no name of the file system's encoding looks so.
        fs::create_directories(at("discs/caf\xe9/Orvamenu"));
        // The slash after \xe9 also ends the escape: a hexadecimal escape takes in every hex digit
        // that follows it, so a letter from a to f there would change the byte.
        writeBytes(at("discs/caf\xe9/autorun.inf"), "[autorun]\r\n");
        fs::create_directories(at("discs/folder/Orvamenu"));
        fs::create_directory(at("discs/folder/autorun.inf")); // a folder is no autorun.inf

        // Real files instead of links, with neither an install marker nor an autorun.inf, so a
        // copy started here finds its set folder and its CD root in the same place.
        writeProgram(at("discs/copy/Orvamenu/Orvedit"));
        writeProgram(at("discs/copy/Orvamenu/Orvcheck"));
        // A second name for the product disc. Its text does not begin like that of the set folder,
        // so a root given by this name can only be accepted if the link is followed when
        // containment is checked.
        fs::create_directory_symlink(at("discs/product"), at("linked"));
    }

    // The argument must not begin with a slash: joining an absolute path would drop the temporary
    // folder and name a place in the real file system.
    fs::path at(const std::string& relative) const { return m_dir.path() / relative; }
    std::string text(const std::string& relative) const { return at(relative).string(); }
    std::string bin() const { return text("prefix/bin"); }

  private:
    TempDir m_dir;
};

} // namespace

TEST(DiscFolders, TheProgramFolderAsStarted) {
    DiscLayout disc;
    // Puts a file of the wanted name, without execute permission, in a folder that one case lists
    // before prefix/bin. A search that stopped at the first matching name would answer
    // discs/plain.
    writeBytes(disc.at("discs/plain/Orvsetup"), "not executable");
    struct Case {
        const char* name;
        std::string programPath;
        std::string searchPath;
        std::string currentDirectory;
        // Empty where the program's folder cannot be told.
        std::string folder;
    };
    // A name with a slash is resolved against the current directory, a bare one along the search
    // path. From discs/product/Docs, "../Orvamenu/./Orvedit" becomes discs/product/Orvamenu, and
    // the link there is not followed to prefix/bin. "/nowhere::" holds one folder and empty
    // entries; an empty entry means the current directory, here discs/copy/Orvamenu.
    const Case cases[] = {
        {"absolute", disc.text("prefix/bin/Orvedit"), "", "/", disc.bin()},
        {"relative to the current directory", "./Orvedit", "", disc.bin(), disc.bin()},
        {"dots cleaned, links kept", "../Orvamenu/./Orvedit", "", disc.text("discs/product/Docs"),
         disc.text("discs/product/Orvamenu")},
        {"found along PATH", "Orvedit", disc.text("nowhere") + ":" + disc.bin(), "/", disc.bin()},
        {"a file that is not executable is passed over", "Orvsetup",
         disc.text("discs/plain") + ":" + disc.bin(), "/", disc.bin()},
        {"an empty PATH entry is the current directory", "Orvedit",
         "/nowhere::", disc.text("discs/copy/Orvamenu"), disc.text("discs/copy/Orvamenu")},
        {"not on PATH", "Orvedit", "/nowhere", "/", ""},
        {"no name", "", disc.bin(), "/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(startedProgramFolder({c.programPath, c.searchPath, c.currentDirectory}),
                  c.folder);
    }
    EXPECT_TRUE(runsFromInstall(disc.bin()));
    EXPECT_FALSE(runsFromInstall(disc.text("discs/copy/Orvamenu")));
    EXPECT_FALSE(runsFromInstall(disc.text("discs/product/Orvamenu"))); // where the link lies
    // An unknown program folder counts as not installed.
    EXPECT_FALSE(runsFromInstall(""));
}

// Each program's request as its command line makes it: the window programs
// take only the name of a menu file in a copy's own folder, the checker's
// directory or menu file names its set whichever copy runs it.
TEST(DiscFolders, TheSetFolderAndCdRootOfEachLayout) {
    DiscLayout disc;
    const std::string product = disc.text("discs/product");
    const std::string set = disc.text("discs/product/Orvamenu");
    struct Case {
        const char* name;
        std::string programPath;
        std::string currentDirectory;
        // In this and the next two fields an empty optional, written {} in the table, means that
        // nothing was given; it is not the same as an empty string.
        std::optional<std::string> setOption;
        std::optional<std::string> rootOption;
        std::optional<std::string> namedFolder;
        // Decides whether a program that is not installed heeds namedFolder. When false, such a
        // copy stays with its own folder even if another one is named.
        bool namedFolderForCopies;
        std::string setFolder;
        std::string cdRoot;
        // True only where the set folder was taken from the program's own folder, not from --set,
        // a named folder or the current directory.
        bool ownFolder;
    };
    // An installed program takes --set, the named folder or else the current directory as its set
    // folder; the CD root is then the parent if that holds an autorun.inf file, otherwise the set
    // folder itself. Started in discs/product/Orvamenu this gives discs/product, but in
    // discs/plain/Orvamenu the folder is its own root. A given --root replaces that search: ".."
    // from discs/plain/Orvamenu gives discs/plain. The link case starts "./Orvedit" inside the
    // set, so its program folder is the set and no marker is found.
    const Case cases[] = {
        {"installed, started in Orvamenu/ under a root with autorun.inf",
         "Orvedit",
         set,
         {},
         {},
         {},
         false,
         set,
         product,
         false},
        {"installed, the folder of the menu file named",
         "Orvedit",
         "/",
         {},
         {},
         set,
         false,
         set,
         product,
         false},
        {"installed, a relative menu folder",
         "Orvedit",
         product,
         {},
         {},
         "Orvamenu/.",
         false,
         set,
         product,
         false},
        {"AUTORUN.INF in capitals",
         "Orvsetup",
         disc.text("discs/caps/Orvamenu"),
         {},
         {},
         {},
         false,
         disc.text("discs/caps/Orvamenu"),
         disc.text("discs/caps"),
         false},
        {"no autorun.inf anywhere: the set folder is the CD root",
         "Orvsetup",
         disc.text("discs/plain/Orvamenu"),
         {},
         {},
         {},
         false,
         disc.text("discs/plain/Orvamenu"),
         disc.text("discs/plain/Orvamenu"),
         false},
        {"a folder named autorun.inf does not count",
         "Orvsetup",
         disc.text("discs/folder/Orvamenu"),
         {},
         {},
         {},
         false,
         disc.text("discs/folder/Orvamenu"),
         disc.text("discs/folder/Orvamenu"),
         false},
        {"a folder name that is not UTF-8",
         "Orvsetup",
         disc.text("discs/caf\xe9/Orvamenu"),
         {},
         {},
         {},
         false,
         disc.text("discs/caf\xe9/Orvamenu"),
         disc.text("discs/caf\xe9"),
         false},
        {"--root given",
         "Orvcheck",
         disc.text("discs/plain/Orvamenu"),
         {},
         "..",
         {},
         true,
         disc.text("discs/plain/Orvamenu"),
         disc.text("discs/plain"),
         false},
        {"--root of / is allowed", "Orvcheck", set, {}, "/", {}, true, set, "/", false},
        {"--root through a link to the disc",
         "Orvcheck",
         set,
         {},
         disc.text("linked"),
         {},
         true,
         set,
         disc.text("linked"),
         false},
        {"--set given to an installed program",
         "Orvedit",
         "/",
         set,
         {},
         {},
         false,
         set,
         product,
         false},
        {"a copy in a set folder keeps its own folder",
         disc.text("discs/copy/Orvamenu/Orvedit"),
         "/",
         {},
         {},
         set,
         false,
         disc.text("discs/copy/Orvamenu"),
         disc.text("discs/copy/Orvamenu"),
         true},
        {"a link to the program in a set folder works on that set",
         "./Orvedit",
         set,
         {},
         {},
         {},
         false,
         set,
         product,
         true},
        {"--set given to a copy",
         disc.text("discs/copy/Orvamenu/Orvedit"),
         "/",
         set,
         {},
         {},
         false,
         set,
         product,
         false},
        {"a copy of the checker given a directory",
         disc.text("discs/copy/Orvamenu/Orvcheck"),
         "/",
         {},
         {},
         set,
         true,
         set,
         product,
         false},
        {"a copy of the checker given nothing",
         disc.text("discs/copy/Orvamenu/Orvcheck"),
         "/",
         {},
         {},
         {},
         true,
         disc.text("discs/copy/Orvamenu"),
         disc.text("discs/copy/Orvamenu"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscFolderRequest request;
        request.currentDirectory = c.currentDirectory;
        // The search path is prefix/bin in every case, so a bare program name stands for the
        // installed program, while a path with a slash selects a copy or a link.
        request.programFolder =
            startedProgramFolder({c.programPath, disc.bin(), c.currentDirectory});
        // Needs the program folder filled in just before; an empty one would turn every case into
        // that of a copy.
        request.installed = runsFromInstall(request.programFolder);
        request.setOption = c.setOption;
        request.rootOption = c.rootOption;
        request.namedFolder = c.namedFolder;
        request.namedFolderForCopies = c.namedFolderForCopies;
        const DiscFolders found = findDiscFolders(request);
        // An empty problem means that both folders were found and can be used.
        EXPECT_EQ(found.problem, "");
        EXPECT_EQ(found.setFolder, c.setFolder);
        EXPECT_EQ(found.cdRoot, c.cdRoot);
        EXPECT_EQ(found.ownFolder, c.ownFolder);
    }
}

// An installed program started from the applications menu runs in the home
// folder and asks for the set folder; one started in a set folder, or told
// where the set lies, works at once; a copy in a set folder never asks.
TEST(DiscFolders, WhenTheSetFolderIsAskedFor) {
    DiscLayout disc;
    const std::string home = disc.text("home");
    fs::create_directories(disc.at("home"));
    // Since the home folder also holds a menu file, the case that starts in this link asks only if
    // the link is recognised as the home folder. A comparison of the two texts would miss it, find
    // the menu and not ask.
    fs::create_directory_symlink(disc.at("home"), disc.at("home-link"));
    const std::string set = disc.text("discs/product/Orvamenu");
    // The fixture's set folders hold no menu file, so they get one here; discs/plain/Orvamenu
    // stays without one and therefore leads to the question.
    writeBytes(disc.at("discs/product/Orvamenu/orvamenu.ini"), "[Settings]\r\n");
    writeBytes(disc.at("discs/caps/Orvamenu/ORVAMENU.INI"), "[Settings]\r\n");
    // A home folder holding a menu is still no set folder.
    writeBytes(disc.at("home/orvamenu.ini"), "[Settings]\r\n");
    // The name alone would match, so this case asks only if the entry's type is looked at too.
    fs::create_directory(disc.at("discs/folder/Orvamenu/orvamenu.ini"));
    struct Case {
        const char* name;
        // Given directly instead of being worked out from a command line, which lets one case
        // leave it empty, as when the program could not be found.
        std::string programFolder;
        std::string currentDirectory;
        std::optional<std::string> setOption;
        std::optional<std::string> namedFolder;
        // Empty when the home folder is unknown; the menu file in the current directory then
        // decides alone.
        std::string homeFolder;
        bool asks;
    };
    const std::string bin = disc.bin();
    const std::string copy = disc.text("discs/copy/Orvamenu");
    // The question comes up only for an installed program with neither --set nor a named folder,
    // and then only if the current directory is the home folder or lacks a menu file. The copy and
    // the unknown program folder both start in the home folder and still do not ask, because
    // neither counts as installed.
    const Case cases[] = {
        {"installed, in the home folder", bin, home, {}, {}, home, true},
        {"installed, in the home folder reached by a link",
         bin,
         disc.text("home-link"),
         {},
         {},
         home,
         true},
        {"installed, in the home folder written with a closing slash",
         bin,
         home,
         {},
         {},
         home + "/",
         true},
        {"installed, in a folder without a menu",
         bin,
         disc.text("discs/plain/Orvamenu"),
         {},
         {},
         home,
         true},
        {"installed, a folder named orvamenu.ini is no menu",
         bin,
         disc.text("discs/folder/Orvamenu"),
         {},
         {},
         home,
         true},
        {"installed, in a set folder", bin, set, {}, {}, home, false},
        {"installed, in a set folder whose menu is in capitals",
         bin,
         disc.text("discs/caps/Orvamenu"),
         {},
         {},
         home,
         false},
        {"installed, home unknown, in a set folder", bin, set, {}, {}, "", false},
        {"installed, given --set", bin, home, set, {}, home, false},
        {"installed, given a menu file", bin, home, {}, set, home, false},
        {"a copy in its set folder, started from the home folder", copy, home, {}, {}, home, false},
        {"program folder unknown", "", home, {}, {}, home, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscFolderRequest request;
        request.currentDirectory = c.currentDirectory;
        request.programFolder = c.programFolder;
        request.installed = runsFromInstall(c.programFolder);
        request.setOption = c.setOption;
        request.namedFolder = c.namedFolder;
        EXPECT_EQ(setFolderToBeAsked(request, c.homeFolder), c.asks);
    }
}

// Each case gives a set folder, and some a root, that has to be refused. The message is compared
// word for word and quotes the folder as it was given, so a relative name stays relative in it.
TEST(DiscFolders, FoldersThatCannotServe) {
    DiscLayout disc;
    const std::string set = disc.text("discs/product/Orvamenu");
    const std::string exe = disc.text("discs/product/setup/setup.exe");
    fs::create_directory(disc.at("closed"));
    fs::permissions(disc.at("closed"), fs::perms::none);
    std::error_code error;
    // Must run before error is looked at, since the listing fills it. An ordinary user is refused
    // a folder without permissions, while the superuser can list it; as the folder is empty, its
    // listing starts at the end either way, and the absence of an error is what shows the
    // superuser.
    const bool closedIsReadable =
        fs::directory_iterator(disc.at("closed"), error) != fs::directory_iterator();
    const bool runsAsSuperuser = !error || closedIsReadable;

    struct Case {
        std::optional<std::string> setOption;
        std::optional<std::string> rootOption;
        std::string problem;
        // Marks the cases that rely on the closed folder being unreadable; the others leave it at
        // false.
        bool needsPermissions = false;
    };
    // Relative folders start from discs/product, so "Orvamenu/setup" means
    // discs/product/Orvamenu/setup, which does not exist, as setup/ lies beside Orvamenu/. The
    // last case swaps the two folders: the root lies inside the set folder, which is not enough,
    // since the root must contain the set.
    const Case cases[] = {
        {exe, {}, "the set folder \"" + exe + "\" is not a directory"},
        {"no-such-folder", {}, "the set folder \"no-such-folder\" is not a directory"},
        {disc.text("closed"),
         {},
         "the set folder \"" + disc.text("closed") + "\" cannot be read",
         true},
        {set, exe, "the CD root \"" + exe + "\" is not a directory"},
        {set, disc.text("closed"), "the CD root \"" + disc.text("closed") + "\" cannot be read",
         true},
        {set, disc.text("discs/plain"),
         "the CD root \"" + disc.text("discs/plain") + "\" does not contain the set folder \"" +
             set + "\""},
        {set, "Orvamenu/setup", "the CD root \"Orvamenu/setup\" is not a directory"},
        {disc.text("discs/product"), set,
         "the CD root \"" + set + "\" does not contain the set folder \"" +
             disc.text("discs/product") + "\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Permissions do not hold back the superuser, so the expected refusal would never come.
        if (c.needsPermissions && runsAsSuperuser)
            continue;
        DiscFolderRequest request;
        request.currentDirectory = disc.text("discs/product");
        request.installed = true;
        request.setOption = c.setOption;
        request.rootOption = c.rootOption;
        EXPECT_EQ(findDiscFolders(request).problem, c.problem);
    }
    // Gives the folder its permissions back before the fixture goes, as nobody but the superuser
    // could list it until then. The checks above are EXPECT, which lets the test reach this line
    // after a failure.
    fs::permissions(disc.at("closed"), fs::perms::owner_all);
}

// The CD form is the path below the CD root, written with backslashes and without a drive. A
// command that is not on the CD, or names nothing that exists there, has no form.
TEST(DiscFolders, TheCdFormOfACommand) {
    DiscLayout disc;
    const std::string root = disc.text("discs/product");
    // The same root as a Windows program might write it, to show that either kind of slash leads
    // to the same form.
    std::string backslashed = root;
    for (char& c : backslashed)
        c = c == '/' ? '\\' : c;
    struct Case {
        std::string command;
        std::string cdRoot;
        std::string cdDrive;
        std::optional<std::string> form;
    };
    // With the product disc as root, "/Orvamenu/../setup/setup.exe" below it is cleaned to
    // "\setup\setup.exe", and a closing slash is kept, so "/Docs/" and "/Docs" give different
    // forms. A command on the CD drive loses its drive letter, in either case, while one on C: has
    // no form when the drive is H:. With / as root the form is the whole path in backslashes.
    const Case cases[] = {
        {root + "/setup/setup.exe", root, "H:", "\\setup\\setup.exe"},
        {backslashed + "\\setup\\setup.exe", root, "H:", "\\setup\\setup.exe"},
        {root + "/Docs/", root, "H:", "\\Docs\\"},
        {root + "/Docs", root, "H:", "\\Docs"},
        {root + "/Orvamenu/../setup/setup.exe", root, "H:", "\\setup\\setup.exe"},
        {root + "/", root, "H:", "\\"},
        {root + "/setup/missing.exe", root, "H:", std::nullopt},
        {disc.text("prefix/bin/Orvedit"), root, "H:", std::nullopt},
        {"H:\\setup\\setup.exe", root, "H:", "\\setup\\setup.exe"},
        {"h:\\Docs\\", root, "H:", "\\Docs\\"},
        {"H:\\", root, "H:", "\\"},
        {"C:\\setup\\setup.exe", root, "H:", std::nullopt},
        {"\\setup\\setup.exe", root, "H:", std::nullopt},
        {root + "/setup/setup.exe", "/", "C:", backslashed + "\\setup\\setup.exe"},
        {backslashed + "\\setup\\setup.exe", "/", "C:", std::nullopt},
        {"orva_01.ini", root, "H:", std::nullopt},
        {"http://www.example.com/", root, "H:", std::nullopt},
        {"", root, "H:", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + " under " + c.cdRoot);
        EXPECT_EQ(cdFormOfCommand(c.command, c.cdRoot, c.cdDrive), c.form);
    }
}
