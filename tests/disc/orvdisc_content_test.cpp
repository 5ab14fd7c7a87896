// What Orvdisc puts on a disc and what it leaves out: links that lead out of
// the CD root, the tools' own files, the image's own path, the autorun file
// it writes and the times it stamps. Every image is read back by xorriso.

#include "disc/disc_plan.h"
#include "tests/disc/disc_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace orv::testing;
namespace fs = std::filesystem;

namespace {

// The image's paths with `extra` (each ending in "\n") put in their place.
std::string pathsWith(const std::vector<std::string>& extra) {
    std::string paths = CdLayout::kImagePaths;
    for (const std::string& path : extra) {
        std::size_t at = 0;
        while (at < paths.size()) {
            const std::size_t end = paths.find('\n', at);
            if (paths.substr(at, end - at) + "\n" > path)
                break;
            at = end + 1;
        }
        paths.insert(at, path);
    }
    return paths;
}

std::string replaced(std::string text, const std::string& word, const std::string& by) {
    for (std::size_t at; (at = text.find(word)) != std::string::npos;)
        text.replace(at, word.size(), by);
    return text;
}

} // namespace

// A link whose target lies outside the CD root would carry private files
// onto the disc: it is left out with a warning that names where it leads,
// unless the author asks for it, and then it is still named.
TEST(OrvdiscLinks, LeavesOutWhatLinksOutsideTheCdRootLeadToUnlessAsked) {
    struct Case {
        const char* name;
        void (*make)(const CdLayout& cd, const std::string& outside);
        bool follow;
        const char* warnings; // "OUTSIDE" for the outside folder, the CD root's path left out
        std::vector<std::string> extraPaths;
    };
    const Case cases[] = {
        {"a link to a file outside",
         [](const CdLayout& cd, const std::string& outside) {
             fs::create_symlink(outside + "/secret.txt", cd.file("Docs/x"));
         },
         false,
         "Docs/x: warning: is a link to \"OUTSIDE/secret.txt\", outside the CD root; it is left "
         "off the disc (--follow-outside-links takes it)\n",
         {}},
        {"a link to a folder outside",
         [](const CdLayout& cd, const std::string& outside) {
             fs::create_directory_symlink(outside, cd.file("Docs/etc_copy"));
         },
         false,
         "Docs/etc_copy: warning: is a link to \"OUTSIDE\", outside the CD root; it is left off "
         "the disc (--follow-outside-links takes it)\n",
         {}},
        {"a link inside to a link outside",
         [](const CdLayout& cd, const std::string& outside) {
             fs::create_symlink(outside + "/secret.txt", cd.file("Docs/x"));
             fs::create_symlink("x", cd.file("Docs/y"));
         },
         false,
         "Docs/x: warning: is a link to \"OUTSIDE/secret.txt\", outside the CD root; it is left "
         "off the disc (--follow-outside-links takes it)\n"
         "Docs/y: warning: is a link to \"OUTSIDE/secret.txt\", outside the CD root; it is left "
         "off the disc (--follow-outside-links takes it)\n",
         {}},
        {"a relative link up and out",
         [](const CdLayout& cd, const std::string&) {
             fs::create_symlink("../../", cd.file("Docs/up2"));
         },
         false,
         "", // filled in below: the CD root's parent
         {}},
        {"a link inside the CD root is followed",
         [](const CdLayout& cd, const std::string&) {
             fs::create_symlink("manual.txt", cd.file("Docs/m.txt"));
             fs::create_directory_symlink("../Orvamenu", cd.file("Docs/menus"));
         },
         false,
         "",
         {"/Docs/m.txt\n", "/Docs/menus\n", "/Docs/menus/Orvanta.exe\n",
          "/Docs/menus/Orvicon.ico\n", "/Docs/menus/back.bmp\n", "/Docs/menus/more.bmp\n",
          "/Docs/menus/orvamenu.ini\n", "/Docs/menus/orvamore.ini\n", "/Docs/menus/readme.txt\n"}},
        {"taken when asked, still named",
         [](const CdLayout& cd, const std::string& outside) {
             fs::create_symlink(outside + "/secret.txt", cd.file("Docs/x"));
         },
         true,
         "Docs/x: warning: is a link to \"OUTSIDE/secret.txt\", outside the CD root; what it "
         "leads to goes on the disc, as --follow-outside-links asks\n",
         {"/Docs/x\n"}},
        {"a device outside is never opened, even when asked",
         [](const CdLayout& cd, const std::string&) {
             fs::create_symlink("/dev/zero", cd.file("Docs/zero"));
         },
         true,
         "Docs/zero: warning: is a link to \"/dev/zero\", outside the CD root; what it leads to "
         "goes on the disc, as --follow-outside-links asks\n"
         "Docs/zero: warning: is a device; it is left off the disc\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CdLayout cd;
        TempDir outsideDir;
        const std::string outside = fs::canonical(outsideDir.path()).string();
        writeBytes(outsideDir.path() / "secret.txt", "private");
        c.make(cd, outside);
        TempDir out;
        const std::string image = out.file("l.iso");
        std::vector<std::string> arguments = {"--set", cd.set(), "-o", image};
        if (c.follow)
            arguments.push_back("--follow-outside-links");

        const ProcessRun run = runOrvdisc(arguments);

        ASSERT_EQ(run.status, 0) << run.err;
        std::string warnings = replaced(c.warnings, "OUTSIDE", outside);
        if (std::string(c.name) == "a relative link up and out")
            warnings = "Docs/up2: warning: is a link to \"" +
                       fs::canonical(fs::path(cd.root()).parent_path()).string() +
                       "\", outside the CD root; it is left off the disc (--follow-outside-links "
                       "takes it)\n";
        const int count = static_cast<int>(std::count(warnings.begin(), warnings.end(), '\n'));
        EXPECT_EQ(cd.shortened(run.out.substr(0, run.out.find("Wrote"))),
                  cd.shortened(cd.head()) + warnings + "Checked 2 menus: 0 errors, " +
                      std::to_string(count) + (count == 1 ? " warning" : " warnings") + ".\n" +
                      CdLayout::kToolFilesLine);
        EXPECT_EQ(imagePaths(image), pathsWith(c.extraPaths));
    }
}

// Only the set folder keeps the tools' files, and only what no menu and no
// autorun file names is one of them: a user's file of such a name in
// another folder, or a program a button starts, goes on the disc.
TEST(OrvdiscToolFiles, LeavesOutOnlyTheToolsOwnFilesOfTheSetFolder) {
    struct Case {
        const char* name;
        void (*change)(const CdLayout& cd);
        std::vector<std::string> extraPaths;
        const char* toolFilesLine;
    };
    const Case cases[] = {
        {"a button starts a file of a tool's name",
         [](const CdLayout& cd) {
             cd.write("Orvamenu/Orvsetup.exe", "MZ setup");
             orv::MenuDefinition first = firstMenu();
             first.buttons[1] = {"&Setup", "\\Orvamenu\\Orvsetup.exe", 0, "", ""};
             cd.write("Orvamenu/orvamenu.ini", menuFileBytes(first));
         },
         {"/Orvamenu/Orvsetup.exe\n"},
         CdLayout::kToolFilesLine},
        {"a \"%\" button starts one",
         [](const CdLayout& cd) {
             orv::MenuDefinition first = firstMenu();
             first.buttons[1] = {"&Check", "%Orvcheck", 0, "", ""};
             cd.write("Orvamenu/orvamenu.ini", menuFileBytes(first));
         },
         {"/Orvamenu/Orvcheck\n"},
         "Left out of the set folder as the tools' own files: .orv.a1B2c3, .orvdisc.Z9y8X7, "
         "ORVEDIT.EXE, Orvdisc, Orvedit, Orvedit.ini, Orvedit.lock, Orvsetup\n"},
        {"autorun.inf opens one",
         [](const CdLayout& cd) {
             cd.write("autorun.inf",
                      "[autorun]\r\nopen=Orvamenu\\Orvedit\r\nicon=Orvamenu\\Orvicon.ico\r\n");
         },
         {"/Orvamenu/Orvedit\n"},
         "Left out of the set folder as the tools' own files: .orv.a1B2c3, .orvdisc.Z9y8X7, "
         "ORVEDIT.EXE, Orvcheck, Orvdisc, Orvedit.ini, Orvedit.lock, Orvsetup\n"},
        {"files of tools' names in other folders",
         [](const CdLayout& cd) {
             cd.write("Docs/.orv.abc123", "a user's file");
             cd.write("Docs/Orvsetup.exe", "another program");
             cd.write("Orvedit.ini", "settings of the disc");
         },
         {"/Docs/.orv.abc123\n", "/Docs/Orvsetup.exe\n", "/Orvedit.ini\n"},
         CdLayout::kToolFilesLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CdLayout cd;
        c.change(cd);
        TempDir out;
        const std::string image = out.file("t.iso");

        const ProcessRun run = runOrvdisc({"--set", cd.set(), "-o", image});

        ASSERT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.out.substr(0, run.out.find("Wrote")),
                  cd.head() + "Checked 2 menus: 0 errors, 0 warnings.\n" + c.toolFilesLine);
        EXPECT_EQ(imagePaths(image), pathsWith(c.extraPaths));
    }
}

// Only a regular file is ever replaced by an image; a write-protected one
// is kept, as cp keeps it, unless --force.
TEST(OrvdiscOutput, RefusesATargetThatIsNoRegularFileOrIsWriteProtected) {
    struct Case {
        const char* name;
        void (*make)(const std::string& target);
        bool force;
        int status;
        const char* err; // "IMAGE" for the target's path
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& t) { ::mkfifo(t.c_str(), 0644); }, false, 2,
         "Orvdisc: \"IMAGE\" is no regular file; name a new file or an older image\n"},
        {"a FIFO, even with --force", [](const std::string& t) { ::mkfifo(t.c_str(), 0644); }, true,
         2, "Orvdisc: \"IMAGE\" is no regular file; name a new file or an older image\n"},
        {"a link to a device",
         [](const std::string& t) {
             // The superuser could replace a system device through a faulty
             // build: it gets a device node of its own to point at.
             std::string device = "/dev/null";
             if (::geteuid() == 0) {
                 device = t + ".device";
                 ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3));
             }
             fs::create_symlink(device, t);
         },
         false, 2, "Orvdisc: \"IMAGE\" is no regular file; name a new file or an older image\n"},
        {"a write-protected older image",
         [](const std::string& t) {
             writeBytes(t, "older");
             fs::permissions(t, fs::perms::owner_read | fs::perms::group_read |
                                    fs::perms::others_read);
         },
         false, 1, "Orvdisc: \"IMAGE\" is write-protected; --force replaces it\n"},
        {"a write-protected older image with --force",
         [](const std::string& t) {
             writeBytes(t, "older");
             fs::permissions(t, fs::perms::owner_read | fs::perms::group_read |
                                    fs::perms::others_read);
         },
         true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool protectedImage =
            std::string(c.name).find("write-protected") != std::string::npos;
        if (protectedImage && ::geteuid() == 0)
            continue; // the superuser writes any file
        CdLayout cd;
        TempDir out;
        const std::string image = out.file("disc.iso");
        c.make(image);
        std::vector<std::string> arguments = {"--set", cd.set(), "-o", image};
        if (c.force)
            arguments.push_back("--force");

        const ProcessRun run = runOrvdisc(arguments);

        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, replaced(c.err, "IMAGE", image));
        if (c.status != 0) {
            EXPECT_EQ(run.out, "");
            // What stood there stays, and no temporary file is left (a
            // device node of the test's own may stand beside it).
            EXPECT_TRUE(fs::exists(fs::symlink_status(image)));
            EXPECT_EQ(out.listing().find(".orvdisc."), std::string::npos);
        }
        if (protectedImage && c.status != 0) {
            EXPECT_EQ(readBytes(image), "older");
        }
        if (c.status == 0) {
            EXPECT_EQ(imagePaths(image), CdLayout::kImagePaths);
        }
    }
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// SOURCE_DATE_EPOCH is either a plain number of seconds that the image's
// dates can hold, or the run is refused, as the convention asks.
TEST(OrvdiscTimes, RefusesASourceDateEpochThatIsNoPlainNumberOrPastTheYear9999) {
    struct Case {
        const char* epoch;
        const char* err;        // "" when the image is made
        const char* volumeTime; // when it is
    };
    const Case cases[] = {
        {"abc", "Orvdisc: SOURCE_DATE_EPOCH \"abc\" is no whole number of seconds since 1970\n",
         ""},
        {"-5", "Orvdisc: SOURCE_DATE_EPOCH \"-5\" is no whole number of seconds since 1970\n", ""},
        {"1e9", "Orvdisc: SOURCE_DATE_EPOCH \"1e9\" is no whole number of seconds since 1970\n",
         ""},
        {"", "Orvdisc: SOURCE_DATE_EPOCH \"\" is no whole number of seconds since 1970\n", ""},
        {" 5", "Orvdisc: SOURCE_DATE_EPOCH \" 5\" is no whole number of seconds since 1970\n", ""},
        {"253402300800",
         "Orvdisc: SOURCE_DATE_EPOCH \"253402300800\" lies past the year 9999, which the dates "
         "of an image cannot hold\n",
         ""},
        {"99999999999999999999999",
         "Orvdisc: SOURCE_DATE_EPOCH \"99999999999999999999999\" lies past the year 9999, which "
         "the dates of an image cannot hold\n",
         ""},
        {"253402300799", "", "9999123123595900"},
        {"0001700000000", "", "2023111422132000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.epoch);
        CdLayout cd;
        TempDir out;
        const std::string image = out.file("t.iso");
        ProcessSetting setting;
        setting.environment.push_back(std::string("SOURCE_DATE_EPOCH=") + c.epoch);

        const ProcessRun run = runOrvdisc({"--set", cd.set(), "-o", image}, setting);

        EXPECT_EQ(run.err, c.err);
        if (*c.err != '\0') {
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(out.listing(), "");
            continue;
        }
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(imageSector(image, 16).substr(813, 17), std::string(c.volumeTime) + '\0');
    }
}

// F7 asks about links outside the CD root after the check; a Yes walks the
// CD root again, taking what they lead to, and keeps the check's findings.
TEST(DiscPlan, TakesWhatOutsideLinksLeadToWhenAskedAfterTheCheck) {
    CdLayout cd;
    TempDir outsideDir;
    const std::string outside = fs::canonical(outsideDir.path()).string();
    writeBytes(outsideDir.path() / "secret.txt", "private");
    fs::create_symlink(outside + "/secret.txt", cd.file("Docs/x"));
    orv::disc::DiscPlanRequest request;
    request.setFolder = cd.set();
    request.cdRoot = cd.root();
    request.missingAutorunHint = "make one";

    orv::disc::DiscPlan plan = orv::disc::planDiscImage(request);
    EXPECT_EQ(plan.tree.outsideLinks,
              std::vector<std::string>{cd.file("Docs/x") + " -> " + outside + "/secret.txt"});
    const auto findings = plan.report.findings;
    ASSERT_EQ(plan.tree.root.children.at(0).name, "Docs");
    EXPECT_EQ(plan.tree.root.children.at(0).children.size(), 1u);

    orv::disc::takeOutsideLinks(plan, request);
    ASSERT_EQ(plan.tree.root.children.at(0).children.size(), 2u);
    EXPECT_EQ(plan.tree.root.children.at(0).children.at(1).name, "x");
    EXPECT_EQ(plan.report.findings.size(), findings.size());

    cd.remove("autorun.inf");
    std::string messages;
    for (const auto& f : orv::disc::planDiscImage(request).report.findings)
        messages += f.message + "\n";
    EXPECT_NE(messages.find("the CD root holds no \"autorun.inf\": the disc will not start by "
                            "itself (make one)\n"),
              std::string::npos)
        << messages;
}
