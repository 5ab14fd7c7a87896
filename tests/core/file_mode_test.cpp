#include "core/atomic_file.h"
#include "core/file_mode.h"
#include "test_paths.h"
#include "tests/core/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace orv;
using orv::testing::TempDir;

namespace {

mode_t modeOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 07777; // no file: no mode a test expects
    return info.st_mode & 07777;
}

// The mask of this process; only for a test that runs one thread at this point.
mode_t currentMask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

// A process started under each mask creates its files with 0666 less that mask.
TEST(FileMode, ANewFileGetsTheModeOfTheMaskTheProcessStartedWith) {
    struct Case {
        mode_t mask;
        mode_t mode;
    };
    const Case cases[] = {
        {0, 0666}, {022, 0644}, {027, 0640}, {077, 0600}, {0277, 0400}, {0777, 0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        const std::string path = dir.file("orva_" + std::to_string(c.mask) + ".ini");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::umask(c.mask);
            ::execl(ORV_SAVE_NEW_FILE, ORV_SAVE_NEW_FILE, path.c_str(), nullptr);
            ::_exit(127);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(modeOf(path), c.mode);
    }
}

// F7's image writer saves beside the editor's Save: two threads creating
// files at the same moment must leave the process's mask as it was, and every
// file must get its mode from that mask.
TEST(FileMode, TwoThreadsSavingAtOnceKeepTheMaskAndEveryMode) {
    const mode_t mask = currentMask();
    TempDir dir;
    constexpr int kSaves = 2000;
    int failed[2] = {0, 0};
    const auto saveMany = [&](int thread) {
        for (int i = 0; i < kSaves; ++i) {
            const std::string path =
                dir.file("orva_" + std::to_string(thread) + "_" + std::to_string(i) + ".ini");
            if (!replaceFileAtomically(path, "menu", Durability::unsynced))
                ++failed[thread];
        }
    };
    std::thread first(saveMany, 0);
    std::thread second(saveMany, 1);
    first.join();
    second.join();

    EXPECT_EQ(currentMask(), mask);
    EXPECT_EQ(failed[0], 0);
    EXPECT_EQ(failed[1], 0);
    int files = 0;
    int wrong = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
        if (modeOf(entry.path().string()) != (0666 & ~mask))
            ++wrong;
    }
    EXPECT_EQ(files, 2 * kSaves);
    EXPECT_EQ(wrong, 0);
}

TEST(FileMode, TheMaskIsReadFromTheUmaskLineOfTheStatus) {
    struct Case {
        const char* name;
        std::string status;
        std::optional<mode_t> mask;
    };
    const Case cases[] = {
        {"the kernel's form", "Name:\tOrvedit\nUmask:\t0022\nState:\tR (running)\n", 022},
        {"the first line", "Umask:\t0077\nName:\tx\n", 077},
        {"the last line without its line end", "Name:\tx\nUmask:\t0027", 027},
        {"no mask at all", "Umask:\t0000\n", 0},
        {"every bit", "Umask:\t0777\n", 0777},
        {"no such line", "Name:\tx\nState:\tR (running)\n", std::nullopt},
        {"an empty text", "", std::nullopt},
        {"the key not at a line's start", "Name:\tUmask:\t0022\n", std::nullopt},
        {"no digits", "Umask:\t\n", std::nullopt},
        {"a digit that is not octal", "Umask:\t0028\n", std::nullopt},
        {"more digits than a mask has", "Umask:\t00022\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(maskFromProcessStatus(c.status), c.mask);
    }
}
