// Looking up 2,000 names that are missing from a directory of 200 and of
// 20,000 files, as a check of a set with many broken sub-menu commands does.
// With one listing per check the time is that of the names plus the files,
// the second mostly the single listing of 20,000 files; listing the directory
// for every missing name took a hundred times as long beside 20,000 files.
#include "core/file_names.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

constexpr int kMissingNames = 2000;

// A directory of `files` empty files, made once per size and left for the
// run's end.
const std::string& directoryOf(int files) {
    static std::map<int, std::string> made;
    auto& path = made[files];
    if (path.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvbench.XXXXXX").string();
        path = mkdtemp(pattern.data());
        for (int i = 0; i < files; ++i)
            std::ofstream(path + "/file" + std::to_string(i) + ".bmp");
        std::atexit([] {
            for (const auto& [count, directory] : made)
                std::filesystem::remove_all(directory);
        });
    }
    return path;
}

void missingNames(benchmark::State& state) {
    const std::string& directory = directoryOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        orv::DirectoryIndex index;
        for (int i = 0; i < kMissingNames; ++i)
            benchmark::DoNotOptimize(
                index.findFileName(directory, "Orva" + std::to_string(i) + ".INI"));
    }
}

} // namespace

BENCHMARK(missingNames)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond);
