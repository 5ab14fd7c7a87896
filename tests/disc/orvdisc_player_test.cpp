// Orvdisc --player: the player and its icon go into the image's set folder,
// with an autorun file that starts them when the CD root has none; the
// author's folders stay as they were, byte for byte.

#include "disc/disc_plan.h"
#include "disc/fit_report.h"
#include "disc/player_files.h"
#include "tests/disc/disc_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace orv::testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramBytes = "MZ the player";
// The length is passed because the text begins with a zero byte: built from the bare literal, the
// string would end there and be empty. Four bytes of header and nine of " the icon" make 13.
const std::string kIconBytes("\0\0\1\0 the icon", 13);
// This is both the text expected in the image when the CD root has no autorun file and, in some
// cases, the author's own file. The comparison is byte for byte, so the "\r\n" line ends and the
// backslashes count.
constexpr const char* kInformationAutorun =
    "[autorun]\r\nopen=Orvamenu\\Orvamenu.exe\r\nicon=Orvamenu\\Orvicon.ico\r\n";

// A run that takes the player from `folder`.
ProcessSetting playerIn(const fs::path& folder) {
    ProcessSetting setting;
    // The folder reaches Orvdisc through an environment entry of the form NAME=value, not through
    // an argument, so a test can point each run at another folder.
    setting.environment = {std::string(orv::disc::kPlayerFolderVariable) + "=" + folder.string()};
    return setting;
}

// The layout of CdLayout without the player it brings, so that only
// --player supplies one.
struct PlayerCd {
    PlayerCd() {
        cd.remove("Orvamenu/Orvanta.exe");
        cd.remove("Orvamenu/Orvicon.ico");
        writeBytes(player.path() / "Orvamenu.exe", kProgramBytes);
        writeBytes(player.path() / "Orvicon.ico", kIconBytes);
    }
    // Every file under the CD root with its bytes, and every folder.
    std::map<std::string, std::string> snapshot() const {
        // The full path is the key, so a file that was added, removed, renamed or rewritten makes
        // two snapshots differ. Folders get a fixed marker, which lets a new or lost empty folder
        // show up as well.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(cd.root()))
            files[entry.path().string()] =
                entry.is_directory() ? "(folder)" : readBytes(entry.path());
        return files;
    }
    ProcessSetting setting() const { return playerIn(player.path()); }

    CdLayout cd;
    TempDir player;
};

// The layout's Joliet paths, with the player's two files in the set folder
// when `player`.
std::string pathsWithPlayer(bool player, bool autorun) {
    // The parts stand in byte order, where capitals come before small letters: Orvamenu.exe
    // precedes back.bmp, and /autorun.inf follows everything under /Orvamenu. The leading
    // std::string makes each + a string addition, and the brackets keep each ?: apart from the +
    // around it.
    return std::string("/\n/Docs\n/Docs/manual.txt\n/Orvamenu\n") +
           (player ? "/Orvamenu/Orvamenu.exe\n/Orvamenu/Orvicon.ico\n" : "") +
           "/Orvamenu/back.bmp\n/Orvamenu/more.bmp\n/Orvamenu/orvamenu.ini\n"
           "/Orvamenu/orvamore.ini\n/Orvamenu/readme.txt\n" +
           (autorun ? "/autorun.inf\n" : "");
}

} // namespace

TEST(OrvdiscPlayer, PutsThePlayerIntoTheImageOnlyAndKeepsTheAuthorsAutorunFile) {
    struct Case {
        const char* name;
        const char* autorun; // the CD root's own autorun.inf; nullptr for none
        const char* standIn; // a file of the set folder the player replaces; nullptr for none
        bool putPlayer;      // --player
        // 0 goes with a written image, even when the report holds warnings; 1 goes with a check
        // that found errors, and then no image is expected.
        int status;
        const char* findings; // the report, the CD root's path left out
        const char* err;
        const char* imageAutorun; // the autorun.inf the image holds; nullptr for none
        bool playerInImage;
    };
    // Each row changes the CD root and says whether --player is given. In the rows with the flag,
    // the author's autorun text is expected back unchanged, even where it starts something else;
    // the generated text appears only where there was none. The rows without the flag expect no
    // player in the image, though the player's folder is named to them too.
    const Case cases[] = {
        {"no autorun file: the image gets one that starts the player", nullptr, nullptr, true, 0,
         "Checked 2 menus: 0 errors, 0 warnings.\n", "", kInformationAutorun, true},
        {"the author's autorun file starts the player: it is kept",
         "; mine\r\n[autorun]\r\nopen=Orvamenu\\Orvamenu.exe\r\nicon=Orvamenu\\Orvicon.ico\r\n"
         "label=Product\r\n",
         nullptr, true, 0, "Checked 2 menus: 0 errors, 0 warnings.\n", "",
         "; mine\r\n[autorun]\r\nopen=Orvamenu\\Orvamenu.exe\r\nicon=Orvamenu\\Orvicon.ico\r\n"
         "label=Product\r\n",
         true},
        {"the author's autorun file starts the player in another case and from the root",
         "[AutoRun]\r\nOpen=\\ORVAMENU\\orvamenu.EXE\r\n", nullptr, true, 0,
         "Checked 2 menus: 0 errors, 0 warnings.\n", "",
         "[AutoRun]\r\nOpen=\\ORVAMENU\\orvamenu.EXE\r\n", true},
        {"the author's autorun file starts something else: it is kept, with a warning",
         "[autorun]\r\nopen=Docs\\manual.txt\r\n", nullptr, true, 0,
         "autorun.inf: warning: goes on the disc as it stands, and does not start the player put "
         "there, \"Orvamenu\\Orvamenu.exe\"\n"
         "Checked 2 menus: 0 errors, 1 warning.\n",
         "", "[autorun]\r\nopen=Docs\\manual.txt\r\n", true},
        {"a stand-in in the set folder gives way to the player", kInformationAutorun,
         "Orvamenu/ORVAMENU.EXE", true, 0,
         "Orvamenu/ORVAMENU.EXE: warning: stays off the disc: the player's \"Orvamenu.exe\" takes "
         "its place there\n"
         "Checked 2 menus: 0 errors, 1 warning.\n",
         "", kInformationAutorun, true},
        {"without --player, an autorun file that starts the missing player says how to put it",
         kInformationAutorun, nullptr, false, 1,
         "autorun.inf:2: error: \"open=Orvamenu\\Orvamenu.exe\" names no file under the CD root "
         "(--player puts the player there)\n"
         "autorun.inf:3: warning: \"icon=Orvamenu\\Orvicon.ico\" names no file under the CD "
         "root\n"
         "Checked 2 menus: 1 error, 1 warning.\n",
         "Orvdisc: no image written, as the check found errors (--force writes it anyway)\n",
         nullptr, false},
        {"without --player, an autorun file that starts another missing file has no such hint",
         "[autorun]\r\nopen=setup.exe\r\n", nullptr, false, 1,
         "autorun.inf:2: error: \"open=setup.exe\" names no file under the CD root\n"
         "Checked 2 menus: 1 error, 0 warnings.\n",
         "Orvdisc: no image written, as the check found errors (--force writes it anyway)\n",
         nullptr, false},
        {"without --player and without an autorun file, the warning names --player", nullptr,
         nullptr, false, 0,
         "autorun.inf: warning: the CD root holds no \"autorun.inf\": the disc will not start by "
         "itself (--player puts the player and one that starts it into the image)\n"
         "Checked 2 menus: 0 errors, 1 warning.\n",
         "", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCd p;
        // The root's autorun file is dropped first, so that the row alone decides whether there is
        // one and what it says.
        p.cd.remove("autorun.inf");
        if (c.autorun != nullptr)
            p.cd.write("autorun.inf", c.autorun);
        if (c.standIn != nullptr)
            p.cd.write(c.standIn, "a stand-in");
        // Taken after the row's changes and before the run, so that any later difference is the
        // work of Orvdisc.
        const auto before = p.snapshot();
        // The image goes to a folder of its own: written below the CD root, it would appear in the
        // second snapshot and the comparison would fail.
        TempDir out;
        const std::string image = out.file("product.iso");
        std::vector<std::string> arguments = {"--set",     p.cd.set(), "--root",
                                              p.cd.root(), "-o",       image};
        if (c.putPlayer)
            arguments.insert(arguments.begin(), "--player");

        // The player's folder is named in every row, with or without --player. A row without the
        // flag thus also checks that the variable alone puts nothing on the disc.
        const ProcessRun run = runOrvdisc(arguments, p.setting());

        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        // The file size is asked for only on success, as the conditional evaluates just one
        // branch; fs::file_size throws when the image does not exist.
        const std::string wrote =
            c.status == 0 ? "Wrote " + image + "\n" + orv::disc::fitReport(fs::file_size(image))
                          : "";
        // Both sides pass through the same shortening, so the temporary folder's changing name
        // does not matter. The order is fixed: the head, the findings, the line about the tool
        // files, and last the lines about the written image.
        EXPECT_EQ(p.cd.shortened(run.out),
                  p.cd.shortened(p.cd.head()) + c.findings + CdLayout::kToolFilesLine + wrote);
        EXPECT_EQ(p.snapshot(), before);
        if (c.status != 0) {
            // A refused run must leave the output folder empty, so not even a partly written image
            // may remain. The checks below read the image and are skipped.
            EXPECT_EQ(out.listing(), "");
            continue;
        }
        EXPECT_EQ(imagePaths(image), pathsWithPlayer(c.playerInImage, c.imageAutorun != nullptr));
        extractImage(image, out.path() / "read");
        if (c.imageAutorun != nullptr) {
            EXPECT_EQ(readBytes(out.path() / "read" / "autorun.inf"), c.imageAutorun);
        }
        if (c.playerInImage) {
            EXPECT_EQ(readBytes(out.path() / "read" / "Orvamenu" / "Orvamenu.exe"), kProgramBytes);
            EXPECT_EQ(readBytes(out.path() / "read" / "Orvamenu" / "Orvicon.ico"), kIconBytes);
        }
    }
}

// The player is a program on the disc; its icon is not.
TEST(OrvdiscPlayer, GivesThePlayerTheModeOfAProgram) {
    PlayerCd p;
    p.cd.write("autorun.inf", kInformationAutorun);
    TempDir out;
    const std::string image = out.file("product.iso");
    // The run must succeed before the modes are read, as there would be no image for xorriso to
    // list; hence ASSERT instead of EXPECT.
    ASSERT_EQ(runOrvdisc({"--player", "--set", p.cd.set(), "--root", p.cd.root(), "-o", image},
                         p.setting())
                  .status,
              0);
    std::string modes;
    // xorriso prints one line for each file in the manner of ls -l, and its first ten characters
    // are the file type and the nine permission bits. Owner, size and date follow and are cut off,
    // since they are not what is tested.
    for (const char* file : {"/Orvamenu/Orvamenu.exe", "/Orvamenu/Orvicon.ico"})
        modes += runProcess({XORRISO_PROGRAM, "-indev", image, "-lsdl", file}).out.substr(0, 10) +
                 " " + fs::path(file).filename().string() + "\n";
    EXPECT_EQ(modes, "-r-xr-xr-x Orvamenu.exe\n-r--r--r-- Orvicon.ico\n");
}

TEST(OrvdiscPlayer, RefusesAPlayerThatCannotBeReadInOneLine) {
    struct Case {
        const char* name;
        // Spoils the player's folder before the run. A plain function pointer is enough because
        // the lambdas in the table capture nothing.
        void (*change)(const fs::path& playerFolder);
        std::vector<std::string> extra; // more arguments
        int status;
        const char* err; // "PLAYER" stands for the player's folder
    };
    // When the whole folder is gone, the message names Orvamenu.exe, so the program is reported
    // ahead of the icon and one line is all that appears. The last row leaves the folder intact:
    // its status 2 comes from the arguments, not from the files.
    const Case cases[] = {
        {"the icon is missing",
         [](const fs::path& f) { fs::remove(f / "Orvicon.ico"); },
         {},
         1,
         "Orvdisc: the player's file \"PLAYER/Orvicon.ico\" is missing (ORVANTA_PLAYER_DIR names "
         "the folder that holds Orvamenu.exe and Orvicon.ico)\n"},
        {"the program is missing",
         [](const fs::path& f) { fs::remove(f / "Orvamenu.exe"); },
         {},
         1,
         "Orvdisc: the player's file \"PLAYER/Orvamenu.exe\" is missing (ORVANTA_PLAYER_DIR names "
         "the folder that holds Orvamenu.exe and Orvicon.ico)\n"},
        {"the program is a folder",
         [](const fs::path& f) {
             // The file has to go first, because a directory cannot be created under a name that a
             // regular file still holds.
             fs::remove(f / "Orvamenu.exe");
             fs::create_directory(f / "Orvamenu.exe");
         },
         {},
         1,
         "Orvdisc: the player's file \"PLAYER/Orvamenu.exe\" is no regular file "
         "(ORVANTA_PLAYER_DIR names the folder that holds Orvamenu.exe and Orvicon.ico)\n"},
        {"the folder is missing",
         [](const fs::path& f) { fs::remove_all(f); },
         {},
         1,
         "Orvdisc: the player's file \"PLAYER/Orvamenu.exe\" is missing (ORVANTA_PLAYER_DIR names "
         "the folder that holds Orvamenu.exe and Orvicon.ico)\n"},
        {"--autorun beside it",
         [](const fs::path&) {},
         {"--autorun", "Orvamenu/readme.txt"},
         2,
         "Orvdisc: --player and --autorun both name the player; give one of them\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCd p;
        // The player moves into a folder inside the temporary one, so that a row can delete the
        // player's folder whole while the temporary folder itself stays for its owner to clean up.
        const fs::path folder = p.player.path() / "player";
        fs::create_directory(folder);
        fs::rename(p.player.path() / "Orvamenu.exe", folder / "Orvamenu.exe");
        fs::rename(p.player.path() / "Orvicon.ico", folder / "Orvicon.ico");
        c.change(folder);
        const auto before = p.snapshot();
        TempDir out;
        std::vector<std::string> arguments = {"--player", "--set", p.cd.set(), "-o",
                                              out.file("product.iso")};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());

        // The moved folder is named here. The fixture's own setting would name its parent, which
        // no longer holds the two files, and the rows would then fail for the wrong reason.
        const ProcessRun run = runOrvdisc(arguments, playerIn(folder));

        EXPECT_EQ(run.status, c.status);
        std::string err = c.err;
        // Only the first match is replaced, and the path stands in the message before
        // ORVANTA_PLAYER_DIR, whose name also contains the six letters. The row about --autorun
        // has no such word in capitals and stays as it is.
        if (const auto at = err.find("PLAYER"); at != std::string::npos)
            err.replace(at, 6, folder.string());
        EXPECT_EQ(run.err, err);
        // Nothing on standard output means the run stopped before it printed even the line that
        // names the CD root.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(out.listing(), "");
        EXPECT_EQ(p.snapshot(), before);
    }
}

// Without ORVANTA_PLAYER_DIR a program that is not installed takes the
// package's folder; an installed one the folder of its own install.
TEST(PlayerFolder, IsTheNamedFolderElseTheInstallsElseThePackages) {
    ::unsetenv(orv::disc::kPlayerFolderVariable);
    // The same program folder is passed each time, so the second argument and the variable alone
    // make the difference. For an installed program the last part, bin, gives way to
    // share/orvanta/player.
    EXPECT_EQ(orv::disc::playerFolder("/opt/x/bin", false), "/usr/share/orvanta/player");
    EXPECT_EQ(orv::disc::playerFolder("/opt/x/bin", true), "/opt/x/share/orvanta/player");
    ::setenv(orv::disc::kPlayerFolderVariable, "", 1);
    // A variable that is set but empty counts as not set, so the install's folder is taken and not
    // an empty path.
    EXPECT_EQ(orv::disc::playerFolder("/opt/x/bin", true), "/opt/x/share/orvanta/player");
    ::setenv(orv::disc::kPlayerFolderVariable, "/build/player", 1);
    // A named folder wins even over that of an installed program.
    EXPECT_EQ(orv::disc::playerFolder("/opt/x/bin", true), "/build/player");
    ::unsetenv(orv::disc::kPlayerFolderVariable);
}

TEST(PlayerFolder, NamesThePlayersPlaceOnTheDiscFromTheCdRoot) {
    struct Case {
        const char* cdRoot;
        const char* setFolder;
        const char* expected;
    };
    // The results are relative to the CD root and use backslashes. The root "/" is a case of its
    // own, as it already ends in the separator: "/discs" must give "discs" with its first letter
    // kept.
    const Case cases[] = {
        {"/discs/product", "/discs/product/Orvamenu", "Orvamenu\\Orvamenu.exe"},
        {"/discs/product", "/discs/product", "Orvamenu.exe"},
        {"/discs/product", "/discs/product/Menus/Main Set", "Menus\\Main Set\\Orvamenu.exe"},
        {"/", "/discs", "discs\\Orvamenu.exe"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orv::disc::discPathInSetFolder(c.cdRoot, c.setFolder, "Orvamenu.exe"), c.expected)
            << c.setFolder;
}

// The player lands in the set folder wherever it lies under the CD root,
// and the autorun file made for it names it from there, quoted where a
// blank would end the value.
TEST(DiscPlan, PutsThePlayerIntoTheSetFolderWhereverItLies) {
    struct Case {
        const char* setFolder; // under the CD root; "" for the root itself
        const char* autorun;
        std::vector<std::string> setFolderNames; // of the tree's set folder
    };
    const Case cases[] = {
        {"",
         "[autorun]\r\nopen=Orvamenu.exe\r\nicon=Orvicon.ico\r\n",
         {"Orvamenu.exe", "Orvicon.ico", "back.bmp", "orvamenu.ini"}},
        {"Menus/Main Set",
         "[autorun]\r\nopen=\"Menus\\Main Set\\Orvamenu.exe\"\r\nicon=\"Menus\\Main "
         "Set\\Orvicon.ico\"\r\n",
         {"Orvamenu.exe", "Orvicon.ico", "back.bmp", "orvamenu.ini"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setFolder);
        TempDir root;
        // Joining an empty name to a path adds a trailing slash, so the first row yields the root
        // folder with "/" at its end.
        const fs::path set = root.path() / c.setFolder;
        fs::create_directories(set);
        writeBytes(set / "orvamenu.ini", menuFileBytes(firstMenu()));
        writeBytes(set / "back.bmp", bitmapBytes(200, 150));
        orv::disc::DiscPlanRequest request;
        request.cdRoot = root.path().string();
        request.setFolder = set.lexically_normal().string();
        // Normalizing keeps a trailing slash, so it is cut off here. For the first row the set
        // folder then has the same spelling as the CD root.
        if (!request.setFolder.empty() && request.setFolder.back() == '/')
            request.setFolder.pop_back();
        // The player's bytes go straight into the request, so this test needs neither a player's
        // folder nor the environment variable.
        request.player = orv::disc::PlayerFiles{kProgramBytes, kIconBytes};

        const orv::disc::DiscPlan plan = orv::disc::planDiscImage(request);

        const orv::disc::DiscEntry* folder = &plan.tree.root;
        // Walks down the planned tree one path part at a time. An empty path has no parts, so the
        // first row stays at the root, while "Menus/Main Set" takes two steps.
        for (const fs::path& part : fs::path(c.setFolder)) {
            const auto& children = folder->children;
            const auto found = std::find_if(children.begin(), children.end(),
                                            [&](const auto& e) { return e.name == part; });
            ASSERT_NE(found, children.end()) << part;
            folder = &*found;
        }
        // The autorun file is left out because in the first row the set folder is the CD root,
        // where that file lies too; it gets its own check below.
        std::vector<std::string> names;
        for (const auto& entry : folder->children)
            if (!entry.isDirectory && entry.name != "autorun.inf")
                names.push_back(entry.name);
        EXPECT_EQ(names, c.setFolderNames);
        const auto& top = plan.tree.root.children;
        const auto autorun = std::find_if(top.begin(), top.end(),
                                          [](const auto& e) { return e.name == "autorun.inf"; });
        ASSERT_NE(autorun, top.end());
        EXPECT_EQ(autorun->content, c.autorun);
        // A plan exists in memory only: the player and the autorun file are entries of the tree,
        // and neither may have been written to the author's folders.
        EXPECT_FALSE(fs::exists(set / "Orvamenu.exe"));
        EXPECT_FALSE(fs::exists(root.path() / "autorun.inf"));
    }
}
