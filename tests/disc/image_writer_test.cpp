// The image writer on its own, as a window would drive it: its progress
// reports and a cancel part of the way.

#include "core/atomic_file.h"
#include "disc/image_writer.h"
#include "tests/disc/disc_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace orv::testing;
using orv::disc::WriteStatus;

TEST(ImageWriter, ReportsProgressUpToTheWholeImage) {
    CdLayout cd;
    TempDir out;
    const orv::disc::DiscTree tree = orv::disc::scanCdRoot({cd.root(), cd.set(), {}, false});
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reports;
    const auto result =
        orv::disc::writeDiscImage(tree, {orv::disc::cutVolumeLabel("Main"), 0}, out.file("w.iso"),
                                  [&](std::uint64_t written, std::uint64_t total) {
                                      reports.emplace_back(written, total);
                                      return true;
                                  });

    ASSERT_EQ(result.status, WriteStatus::written) << result.problem;
    const std::uint64_t size = std::filesystem::file_size(out.file("w.iso"));
    EXPECT_EQ(result.bytes, size);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(size, size));
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_GT(reports[i].first, reports[i - 1].first);
    EXPECT_EQ(imagePaths(out.file("w.iso")), CdLayout::kImagePaths);
}

// A cancel at any report removes the part written and leaves what stood
// at the target, an older image or nothing.
TEST(ImageWriter, CancelLeavesTheTargetAsItWas) {
    struct Case {
        const char* name;
        int cancelAtReport; // 0: at the last, when the whole image is written
        bool olderImage;
    };
    const Case cases[] = {
        {"at the first report", 1, true},
        {"at the second", 2, false},
        {"at the last", 0, true},
    };
    CdLayout cd;
    const orv::disc::DiscTree tree = orv::disc::scanCdRoot({cd.root(), cd.set(), {}, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir out;
        if (c.olderImage)
            writeBytes(out.file("w.iso"), "older");
        int reports = 0;
        bool cancelledAtTheEnd = false;
        const auto result = orv::disc::writeDiscImage(
            tree, {orv::disc::cutVolumeLabel("Main"), 0}, out.file("w.iso"),
            [&](std::uint64_t written, std::uint64_t total) {
                ++reports;
                if (c.cancelAtReport == 0) {
                    cancelledAtTheEnd = written == total;
                    return !cancelledAtTheEnd;
                }
                return reports < c.cancelAtReport;
            });
        EXPECT_EQ(result.status, WriteStatus::cancelled);
        if (c.cancelAtReport == 0) {
            EXPECT_TRUE(cancelledAtTheEnd);
        } else {
            EXPECT_EQ(reports, c.cancelAtReport);
        }
        EXPECT_EQ(out.listing(), c.olderImage ? "w.iso;" : "");
        if (c.olderImage) {
            EXPECT_EQ(readBytes(out.file("w.iso")), "older");
        }
    }
}

// A file larger than 4 GiB goes on the disc in pieces (a sparse file, and a
// cancel at the first report, so nothing that large is ever written).
TEST(ImageWriter, TakesAFileLargerThanFourGibibytes) {
    TempDir root;
    constexpr std::uint64_t kLarge = (4ull << 30) + 1;
    writeBytes(root.path() / "large.bin", "");
    std::filesystem::resize_file(root.path() / "large.bin", kLarge);
    const orv::disc::DiscTree tree = orv::disc::scanCdRoot(root.path().string());
    ASSERT_EQ(tree.fileBytes, kLarge);
    TempDir out;
    std::uint64_t imageSize = 0;
    const auto result =
        orv::disc::writeDiscImage(tree, {orv::disc::cutVolumeLabel("Large"), 0}, out.file("l.iso"),
                                  [&](std::uint64_t, std::uint64_t total) {
                                      imageSize = total;
                                      return false;
                                  });
    EXPECT_EQ(result.status, WriteStatus::cancelled) << result.problem;
    EXPECT_GT(imageSize, kLarge);
    EXPECT_EQ(out.listing(), "");
}

// A file that changes while the image is written would go on the disc cut
// short, padded with zeros or cut off: the write fails instead, naming the
// file, and an older image stays. The last file in the walk's order is
// written last; it is changed at the first progress report, long before
// the writer reaches it.
TEST(ImageWriter, FailsWhenAFileChangesWhileItIsWritten) {
    struct Case {
        const char* name;
        void (*change)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"cut short", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 100); }},
        {"grown",
         [](const std::filesystem::path& f) {
             std::filesystem::resize_file(f, std::filesystem::file_size(f) + 4096);
         }},
        {"removed", [](const std::filesystem::path& f) { std::filesystem::remove(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir root;
        writeBytes(root.path() / "a.txt", "first");
        writeBytes(root.path() / "z.bin", std::string(64 * 1024 * 1024, 'z'));
        const orv::disc::DiscTree tree = orv::disc::scanCdRoot(root.path().string());
        TempDir out;
        writeBytes(out.file("w.iso"), "older");
        bool changed = false;
        const auto result =
            orv::disc::writeDiscImage(tree, {orv::disc::cutVolumeLabel("Main"), 0},
                                      out.file("w.iso"), [&](std::uint64_t, std::uint64_t) {
                                          if (!changed)
                                              c.change(root.path() / "z.bin");
                                          changed = true;
                                          return true;
                                      });
        EXPECT_EQ(result.status, WriteStatus::failed);
        EXPECT_EQ(result.problem, "\"" + root.file("z.bin") +
                                      "\" changed while the image was written; make the image "
                                      "again once nothing writes to the CD root");
        EXPECT_EQ(out.listing(), "w.iso;");
        EXPECT_TRUE(readBytes(out.file("w.iso")) == "older");
    }
}

// F7 writes its image on a thread of its own while the editor may save: the
// two must leave the process's file mode mask as it was, and the images and
// the menus get their modes from it.
TEST(ImageWriter, AnImageBesideSavesKeepsTheMaskAndEveryMode) {
    // One thread runs here: reading the mask this way disturbs nothing.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    CdLayout cd;
    const orv::disc::DiscTree tree = orv::disc::scanCdRoot(cd.root());
    TempDir images;
    TempDir menus;
    constexpr int kImages = 40;
    int imagesWritten = 0;
    std::atomic<bool> imaging{true};
    std::thread writer([&] {
        for (int i = 0; i < kImages; ++i) {
            const auto result =
                orv::disc::writeDiscImage(tree, {orv::disc::cutVolumeLabel("Main"), 0},
                                          images.file("w" + std::to_string(i) + ".iso"), {});
            imagesWritten += result.status == WriteStatus::written;
        }
        imaging = false;
    });
    int saves = 0;
    while (imaging || saves < 100) {
        orv::replaceFileAtomically(menus.file("orva" + std::to_string(saves) + ".ini"), "menu",
                                   orv::Durability::unsynced);
        ++saves;
    }
    writer.join();

    const mode_t after = ::umask(mask);
    EXPECT_EQ(after, mask);
    EXPECT_EQ(imagesWritten, kImages);
    std::string wrongModes;
    for (const TempDir* dir : {&images, &menus})
        for (const auto& entry : std::filesystem::directory_iterator(dir->path())) {
            struct stat info {};
            ::stat(entry.path().c_str(), &info);
            if ((info.st_mode & 07777) != (0666 & ~mask))
                wrongModes += entry.path().filename().string() + ";";
        }
    EXPECT_EQ(wrongModes, "");
}
