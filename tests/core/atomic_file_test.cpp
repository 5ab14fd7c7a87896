#include "core/atomic_file.h"
#include "core/menu_file.h"
#include "tests/core/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace orv;
using orv::testing::readBytes;
using orv::testing::TempDir;
using orv::testing::writeBytes;

namespace {

mode_t modeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(AtomicFile, FailuresLeaveTheOldFileAndNoTemporary) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "sub.ini");
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"directory does not exist", dir.file("missing/orvamenu.ini")},
        {"target is a directory", dir.file("sub.ini")},
        {"empty name", dir.file("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(replaceFileAtomically(c.path, "data"));
        EXPECT_EQ(dir.listing(), "sub.ini;");
    }
    EXPECT_EQ(writeMenuDefinition({}, dir.file("sub.ini"), editorWriter()).status,
              WriteStatus::writeFailed);
}

TEST(AtomicFile, ReplacedFileKeepsItsPermissionsNewFileFollowsTheUmask) {
    // The test runs one thread here: reading the mask this way disturbs nothing.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    TempDir dir;
    const auto existing = dir.file("orvamenu.ini");
    writeBytes(existing, "old");
    ::chmod(existing.c_str(), 0640);
    ASSERT_TRUE(replaceFileAtomically(existing, "new"));
    EXPECT_EQ(readBytes(existing), "new");
    EXPECT_EQ(modeOf(existing), 0640u);

    // The modes under other masks are tested in file_mode_test.cpp.
    const auto fresh = dir.file("orva2.ini");
    ASSERT_TRUE(replaceFileAtomically(fresh, "fresh"));
    EXPECT_EQ(modeOf(fresh), 0666 & ~mask);
    // Exactly the two targets remain: no temporary file is left beside them.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"orva2.ini", "orvamenu.ini"}));
}

// The file-size limit cuts the write half-way, as a full disk would.
TEST(AtomicFile, WriteCutOffByTheFileSizeLimitIsReported) {
    TempDir dir;
    const auto path = dir.file("orvamenu.ini");
    const std::string old = "the previous menu\r\n";
    writeBytes(path, old);
    MenuDefinition d;
    d.defaultText = std::string(4096, 'x');

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const WriteOutcome outcome = writeMenuDefinition(d, path, editorWriter());
        ::_exit(outcome.status == WriteStatus::writeFailed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut write was not reported as writeFailed";
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(dir.listing(), "orvamenu.ini;");
}

// A menu file that is a link is replaced by a plain file; the file it pointed
// to, which may lie outside the program directory, keeps its content.
TEST(AtomicFile, ALinkIsReplacedAndItsTargetKeptAsItWas) {
    TempDir program;
    TempDir elsewhere;
    const auto target = elsewhere.file("real.ini");
    writeBytes(target, "the linked menu");
    const auto link = program.file("orvamenu.ini");
    std::filesystem::create_symlink(target, link);
    ASSERT_EQ(writeMenuDefinition({}, link, editorWriter()).status, WriteStatus::written);
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(link), buildMenuFile({}, editorWriter()).bytes);
    EXPECT_EQ(readBytes(target), "the linked menu");
    EXPECT_EQ(program.listing(), "orvamenu.ini;");
    EXPECT_EQ(elsewhere.listing(), "real.ini;");
}

// Any name the directory accepts can be saved: the temporary file beside it
// has a short name of its own.
TEST(AtomicFile, TheLongestNameCanBeSaved) {
    TempDir dir;
    for (const std::size_t length : {std::size_t{248}, std::size_t{255}}) {
        SCOPED_TRACE(length);
        const std::string name = "orva" + std::string(length - 8, 'x') + ".ini";
        ASSERT_EQ(name.size(), length);
        ASSERT_TRUE(replaceFileAtomically(dir.file(name), "menu"));
        EXPECT_EQ(readBytes(dir.file(name)), "menu");
        EXPECT_TRUE(std::filesystem::remove(dir.file(name)));
        EXPECT_EQ(dir.listing(), "");
    }
}

// The temporary file lies in the target's own directory, so the rename that
// ends a save never crosses from one file system to another.
TEST(AtomicFile, SavesInADirectoryOfAnotherFileSystem) {
    if (!std::filesystem::is_directory("/dev/shm"))
        GTEST_SKIP() << "no /dev/shm here";
    std::string pattern = "/dev/shm/orvtest.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    EXPECT_TRUE(replaceFileAtomically((dir / "orvamenu.ini").string(), "menu"));
    EXPECT_EQ(readBytes(dir / "orvamenu.ini"), "menu");
    std::filesystem::remove_all(dir);
}
