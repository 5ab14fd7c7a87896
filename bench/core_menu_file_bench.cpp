// Reading and writing a menu of 20 buttons, each beside its floor: the same
// bytes read or written with plain file I/O in the same run.
#include "core/atomic_file.h"
#include "core/menu_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// The one menu behind all the benchmarks here, so that reading, building, parsing and saving deal
// with the same content and their times can be compared.
orv::MenuDefinition twentyButtons() {
    orv::MenuDefinition d;
    d.caption = "Benchmark menu";
    d.defaultText = "Welcome\r\nPoint at a button to read what it does.";
    d.firstButtonTop = 120.0 / 15;
    d.buttonCount = orv::kButtonSlots;
    for (int k = 0; k < orv::kButtonSlots; ++k) {
        auto& b = d.buttons[static_cast<std::size_t>(k)];
        b.caption = "&Button " + std::to_string(k + 1);
        b.command = "docs\\chapter" + std::to_string(k + 1) + ".pdf";
        b.argument = "/view";
        b.description = "Opens chapter " + std::to_string(k + 1) + "\r\nof the manual.";
    }
    return d;
}

struct Workspace {
    std::filesystem::path dir;
    std::string bytes;
    Workspace() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvbench.XXXXXX").string();
        dir = mkdtemp(pattern.data());
        bytes = orv::buildMenuFile(twentyButtons(), orv::editorWriter()).bytes;
        std::ofstream(dir / "orvamenu.ini", std::ios::binary) << bytes;
    }
    ~Workspace() { std::filesystem::remove_all(dir); }
};

// Made on first use and shared by the benchmarks until the program ends. The first call creates
// the directory and writes a file, so the callers that time file work fetch what they need before
// their loops.
Workspace& workspace() {
    static Workspace w;
    return w;
}

void readFloor(benchmark::State& state) {
    const auto path = workspace().dir / "orvamenu.ini";
    for (auto _ : state) {
        // The same plain read the reader makes, without looking at the bytes.
        std::string content;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        char buffer[16384];
        std::size_t n = 0;
        // Ends when fread returns 0; a short last block is still appended with its true length.
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            content.append(buffer, n);
        std::fclose(file);
        benchmark::DoNotOptimize(content);
    }
}

void readMenu(benchmark::State& state) {
    const std::string dir = workspace().dir.string();
    const orv::MenuDefinition base;
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::readMenuDefinition(base, dir, "orvamenu.ini"));
}

void writeFloor(benchmark::State& state) {
    // A name of its own keeps the floor's removals away from orvamenu.ini, which the read
    // benchmarks open.
    const auto path = workspace().dir / "floor.ini";
    const std::string& bytes = workspace().bytes;
    for (auto _ : state) {
        // Removed first so that every pass creates a file instead of truncating the last one; on
        // the first pass there may be nothing to remove, which is no error.
        std::filesystem::remove(path);
        std::ofstream file(path, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing belongs to the timed work, since it flushes what the stream still buffers; a
        // failed flush then shows in good().
        file.close();
        benchmark::DoNotOptimize(file.good());
    }
}

// The durable floor of a save: the same bytes written to a new file and synced
// to disk, with nothing else a save does.
void writeFloorSynced(benchmark::State& state) {
    const std::string path = (workspace().dir / "floor.ini").string();
    const std::string& bytes = workspace().bytes;
    for (auto _ : state) {
        ::unlink(path.c_str());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A short write counts as a failure, and fsync is then skipped.
        bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
        ok = ok && ::fsync(fd) == 0;
        // close stands before the && so that it runs even when the write or the sync failed; the
        // other way round a failure would leak the descriptor.
        ok = ::close(fd) == 0 && ok;
        benchmark::DoNotOptimize(ok);
    }
}

// The counterpart of writeFloor. The menu is built anew in each pass, so the time covers building
// as well as replacing the file, and buildOnly gives the first share alone.
void saveAtomicUnsynced(benchmark::State& state) {
    const std::string path = (workspace().dir / "orvamenu.ini").string();
    const auto menu = twentyButtons();
    for (auto _ : state) {
        const auto built = orv::buildMenuFile(menu, orv::editorWriter());
        benchmark::DoNotOptimize(
            orv::replaceFileAtomically(path, built.bytes, orv::Durability::unsynced));
    }
}

// Times the complete save through writeMenuDefinition, from the menu to the file, to be read
// beside writeFloorSynced.
void saveAtomicSynced(benchmark::State& state) {
    const std::string path = (workspace().dir / "orvamenu.ini").string();
    const auto menu = twentyButtons();
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::writeMenuDefinition(menu, path, orv::editorWriter()));
}

} // namespace

BENCHMARK(readFloor)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(readMenu)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(writeFloor)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(saveAtomicUnsynced)->Repetitions(9)->ReportAggregatesOnly(true);
// The two synced benchmarks have a fixed count, 5 x 50 = 250 timed saves each, instead of letting
// the library pick one. Keep both lines alike so that the pair stays comparable.
BENCHMARK(writeFloorSynced)->Repetitions(5)->Iterations(50)->ReportAggregatesOnly(true);
BENCHMARK(saveAtomicSynced)->Repetitions(5)->Iterations(50)->ReportAggregatesOnly(true);

namespace {
void buildOnly(benchmark::State& state) {
    const auto menu = twentyButtons();
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::buildMenuFile(menu, orv::editorWriter()));
}
// Parses the bytes held in memory; set against readMenu it shows how much of a read is spent on
// the file.
void parseOnly(benchmark::State& state) {
    const orv::MenuDefinition base;
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::parseMenuDefinition(base, workspace().bytes));
}
} // namespace
BENCHMARK(buildOnly)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(parseOnly)->Repetitions(9)->ReportAggregatesOnly(true);
