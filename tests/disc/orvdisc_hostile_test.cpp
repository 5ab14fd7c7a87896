// Orvdisc on CD roots that hold what no disc can, and on a disk that fills.

#include "tests/disc/disc_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <filesystem>
#include <string>

using namespace orv::testing;
namespace fs = std::filesystem;

// Each of these is left out with a warning, and never opened: a FIFO would
// hold the program forever, a device could be read without end.
TEST(OrvdiscHostileRoot, LeavesOutWhatCannotGoOnADiscWithAWarning) {
    struct Case {
        const char* name;
        void (*make)(const CdLayout&);
        const char* warning;          // the CD root's path left out
        bool onlyWithoutRoot = false; // the superuser reads any file
    };
    const Case cases[] = {
        {"a FIFO", [](const CdLayout& cd) { ::mkfifo(cd.file("Docs/pipe").c_str(), 0644); },
         "Docs/pipe: warning: is a FIFO; it is left off the disc\n"},
        {"a link to a folder above it",
         [](const CdLayout& cd) { fs::create_directory_symlink("..", cd.file("Docs/up")); },
         "Docs/up: warning: is a link loop (it leads back to a folder that holds it); it is left "
         "off the disc\n"},
        {"a link to itself",
         [](const CdLayout& cd) { fs::create_symlink("self", cd.file("Docs/self")); },
         "Docs/self: warning: is a link loop; it is left off the disc\n"},
        {"a link to nothing",
         [](const CdLayout& cd) { fs::create_symlink("gone", cd.file("Docs/dangling")); },
         "Docs/dangling: warning: is a link to nothing; it is left off the disc\n"},
        {"a link to a device",
         [](const CdLayout& cd) { fs::create_symlink("/dev/zero", cd.file("Docs/zero")); },
         "Docs/zero: warning: is a link to \"/dev/zero\", outside the CD root; it is left off "
         "the disc (--follow-outside-links takes it)\n"},
        {"an unreadable file",
         [](const CdLayout& cd) {
             cd.write("Docs/secret.txt", "secret");
             fs::permissions(cd.file("Docs/secret.txt"), fs::perms::none);
         },
         "Docs/secret.txt: warning: cannot be read; it is left off the disc\n", true},
        {"an unreadable folder",
         [](const CdLayout& cd) {
             fs::create_directory(cd.file("Docs/closed"));
             fs::permissions(cd.file("Docs/closed"), fs::perms::none);
         },
         "Docs/closed: warning: cannot be listed; its files are left off the disc\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.onlyWithoutRoot && ::geteuid() == 0)
            continue;
        CdLayout cd;
        c.make(cd);
        TempDir out;
        const std::string image = out.file("h.iso");

        const ProcessRun run = runOrvdisc({"--set", cd.set(), "-o", image});

        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(cd.shortened(run.out.substr(0, run.out.find("Wrote"))),
                  cd.shortened(cd.head()) + c.warning + "Checked 2 menus: 0 errors, 1 warning.\n" +
                      CdLayout::kToolFilesLine);
        const bool emptyFolder = std::string(c.name) == "an unreadable folder";
        EXPECT_EQ(imagePaths(image),
                  emptyFolder ? std::string(CdLayout::kImagePaths)
                                    .insert(std::string("/\n/Docs\n").size(), "/Docs/closed\n")
                              : CdLayout::kImagePaths);
    }
}

TEST(OrvdiscHostileRoot, WarnsOfNamesThatACdReadByWindowsCannotHold) {
    CdLayout cd;
    cd.write("Docs/what?.txt", "q");
    cd.write("Docs/" + std::string(65, 'n') + ".txt", "long");
    TempDir out;
    const ProcessRun run = runOrvdisc({"--set", cd.set(), "-o", out.file("n.iso")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(cd.shortened(run.out.substr(0, run.out.find("Wrote"))),
              cd.shortened(cd.head()) + "Docs/" + std::string(65, 'n') +
                  ".txt: warning: the name is longer than 64 characters, which a CD read by "
                  "Windows cannot hold; it reads \"" +
                  std::string(60, 'n') +
                  ".txt\" on Windows\n"
                  "Docs/what?.txt: warning: the name holds \"?\", which a CD read by Windows "
                  "cannot hold; it reads \"what_.txt\" on Windows\n"
                  "Checked 2 menus: 0 errors, 2 warnings.\n" +
                  CdLayout::kToolFilesLine);
}

// A size limit (or a full disk) stops the write part of the way: the older
// image stays byte for byte and no temporary file is left beside it. The
// program must itself keep the limit's signal from ending it.
TEST(OrvdiscWriteFailure, LeavesTheOlderImageAsItWas) {
    struct Case {
        const char* name;
        bool olderImage;
    };
    for (const Case& c : {Case{"over an older image", true}, Case{"without one", false}}) {
        SCOPED_TRACE(c.name);
        CdLayout cd;
        TempDir out;
        const std::string image = out.file("disc.iso");
        if (c.olderImage)
            writeBytes(image, "the older image");
        ProcessSetting limited;
        limited.fileSizeLimit = 96 * 1024;

        const ProcessRun run = runOrvdisc({"--set", cd.set(), "-o", image}, limited);

        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, cd.head() + "Checked 2 menus: 0 errors, 0 warnings.\n" +
                               CdLayout::kToolFilesLine);
        EXPECT_EQ(run.err, "Orvdisc: could not write the image: File too large; \"" + image +
                               "\" is left as it was\n");
        EXPECT_EQ(out.listing(), c.olderImage ? "disc.iso;" : "");
        if (c.olderImage) {
            EXPECT_EQ(readBytes(image), "the older image");
        }
    }
}

// Menus that lead to each other in a ring are one set; the image is made.
TEST(OrvdiscHostileRoot, TakesMenusThatLeadToEachOtherInACycle) {
    CdLayout cd;
    orv::MenuDefinition more = subMenu();
    more.buttons[0] = {"&Main", "ORVAMENU.INI", 0, "", ""};
    cd.write("Orvamenu/orvamore.ini", menuFileBytes(more));
    TempDir out;
    const ProcessRun run = runOrvdisc({"--set", cd.set(), "-o", out.file("c.iso")});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(imagePaths(out.file("c.iso")), CdLayout::kImagePaths);
}

// An interrupt, a terminate or a hang-up part of the way through a write
// removes the temporary file, and the program ends by that signal. The CD
// root holds a large sparse file, so that the write lasts long enough to be
// caught under way; the signal is sent as soon as the temporary file shows.
TEST(OrvdiscWriteFailure, ASignalRemovesTheTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        CdLayout cd;
        writeBytes(cd.file("Docs/large.bin"), "");
        fs::resize_file(cd.file("Docs/large.bin"), 1ull << 30);
        TempDir out;
        writeBytes(out.file("disc.iso"), "the older image");
        const std::string program = ORVDISC_PROGRAM;
        const std::string set = cd.set();
        const std::string image = out.file("disc.iso");

        const pid_t child = ::fork();
        if (child == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::execl(program.c_str(), program.c_str(), "--set", set.c_str(), "-o", image.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        bool seen = false;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!seen && ::waitpid(child, &status, WNOHANG) == 0 &&
               std::chrono::steady_clock::now() < deadline) {
            seen = out.listing().find(".orvdisc.") != std::string::npos;
            if (!seen)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(seen) << "the write ended before it was seen";
        ::kill(child, signal);
        ::waitpid(child, &status, 0);

        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(out.listing(), "disc.iso;");
        EXPECT_EQ(readBytes(image), "the older image");
    }
}

// Windows reads the Joliet names: every name that reads otherwise there
// than on disk is named with its reading, and names that read alike are
// both renamed by the image.
TEST(OrvdiscHostileRoot, WarnsOfNamesThatWindowsReadsOtherwise) {
    CdLayout cd;
    cd.write("Docs/smile\U0001F600.txt", "1");
    cd.write("Docs/bad\xFF.txt", "2");
    cd.write("Docs/semi;colon", "3");
    cd.write("Docs/a:b", "4");
    cd.write("Docs/a_b", "5");
    TempDir out;
    const ProcessRun run = runOrvdisc({"--set", cd.set(), "-o", out.file("n.iso")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(cd.shortened(run.out.substr(0, run.out.find("Wrote"))),
              cd.shortened(cd.head()) +
                  "Docs/a:b: warning: the name holds \":\", which a CD read by Windows cannot "
                  "hold; it reads \"a_b\" on Windows, as \"a_b\" beside it does; the image "
                  "renames both with a number at the end\n"
                  "Docs/a_b: warning: the name reads \"a_b\" on Windows, as \"a:b\" beside it "
                  "does; the image renames both with a number at the end\n"
                  "Docs/bad\xFF.txt: warning: the name reads \"bad_.txt\" on Windows\n"
                  "Docs/semi;colon: warning: the name reads \"semi_colon\" on Windows\n"
                  "Docs/smile\U0001F600.txt: warning: the name reads \"smile_.txt\" on Windows\n"
                  "Checked 2 menus: 0 errors, 5 warnings.\n" +
                  CdLayout::kToolFilesLine);
}
