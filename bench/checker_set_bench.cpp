// Checking a set of 20 menus of 20 buttons each, every one on its own
// 640 x 480 bitmap, with every kind of command: CD paths that exist, a file
// in the menu directory, a web address, the next menu (the last leads back
// to the first) and an exit button. The set is clean, so every rule runs to
// its end.
#include "checker/menu_set_check.h"
#include "core/menu_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Sizes the whole set: the files written, the wrap of the last menu's link and the number of menus
// the report must count all follow from it.
constexpr int kMenus = 20;

// Gives orvamenu.ini for 0, then orva101.ini for 1 up to orva119.ini for 19. Files and the links
// between menus both take their names from here, so they can't drift apart.
std::string menuName(int i) {
    return i == 0 ? "orvamenu.ini" : "orva" + std::to_string(100 + i) + ".ini";
}

// Builds an uncompressed 24-bit picture in memory, black because the pixel bytes stay zero. Rows
// are padded to a multiple of 4 bytes: 640 pixels are 15360 bits, which gives 1920 bytes a row and
// 921654 bytes in all for 480 rows with the 54 bytes of headers.
std::string bitmap(int width, int height) {
    const int rowBytes = (width * 24 + 31) / 32 * 4;
    std::string bytes(static_cast<std::size_t>(54 + rowBytes * height), '\0');
    // Writes the lowest byte first, the order the bitmap headers need whatever the machine's own
    // order.
    const auto put = [&](std::size_t at, long value, int count) {
        for (int i = 0; i < count; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<long>(bytes.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return bytes;
}

orv::MenuDefinition menu(int i) {
    orv::MenuDefinition d;
    d.caption = "Menu " + std::to_string(i);
    d.backgroundFile = "back" + std::to_string(i) + ".bmp";
    d.buttonWidth = 150;
    d.buttonHeight = 18;
    d.buttonGap = 2;
    d.firstButtonLeft = 20;
    d.firstButtonTop = 40;
    d.controlLeft = 598;
    d.controlTop = 8;
    d.textLeft = 200;
    d.textTop = 40;
    d.textRight = 620;
    d.textBottom = 460;
    d.buttonCount = orv::kButtonSlots;
    for (int k = 0; k < orv::kButtonSlots; ++k) {
        auto& b = d.buttons[static_cast<std::size_t>(k)];
        b.caption = "&Button " + std::to_string(k + 1);
        b.description = "What button " + std::to_string(k + 1) + " does.";
        // With 20 buttons each of the five kinds comes up four times in every menu.
        switch (k % 5) {
        case 0:
            // Used for k = 0, 5, 10 and 15. MenuSetOnDisk makes a file for just these numbers, so
            // a change to the path or the step must be made in both places.
            b.command = "\\Docs\\Chapter" + std::to_string(k) + "\\part.pdf";
            break;
        case 1:
            b.command = "%readme.txt";
            break;
        case 2:
            b.command = "http://www.example.com/page" + std::to_string(k) + ".html";
            break;
        case 3:
            // For menu 19 this is (19 + 1) % 20 = 0, so the chain closes on orvamenu.ini.
            b.command = menuName((i + 1) % kMenus);
            break;
        default:
            b.command = "";
        }
    }
    return d;
}

struct MenuSetOnDisk {
    std::filesystem::path dir;
    MenuSetOnDisk() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvbench.XXXXXX").string();
        // mkdtemp fills in the X's in the string itself, so the pattern must be a writable
        // variable.
        dir = mkdtemp(pattern.data());
        const std::string picture = bitmap(640, 480);
        for (int i = 0; i < kMenus; ++i) {
            // The stream is a temporary, so the file is flushed and closed when the statement
            // ends, before any check reads it.
            std::ofstream(dir / menuName(i), std::ios::binary)
                << orv::buildMenuFile(menu(i), orv::editorWriter()).bytes;
            std::ofstream(dir / ("back" + std::to_string(i) + ".bmp"), std::ios::binary) << picture;
        }
        std::ofstream(dir / "readme.txt") << "Read me\n";
        for (int k = 0; k < orv::kButtonSlots; k += 5) {
            const auto chapter = dir / "Docs" / ("Chapter" + std::to_string(k));
            std::filesystem::create_directories(chapter);
            std::ofstream(chapter / "part.pdf") << "%PDF\n";
        }
    }
    ~MenuSetOnDisk() { std::filesystem::remove_all(dir); }
};

void checkTwentyMenus(benchmark::State& state) {
    // Static, because the library calls this function several times for its repetitions; the files
    // are written once, outside the timed loop, and removed at the program's end.
    static MenuSetOnDisk set;
    orv::check::CheckRequest request;
    request.directory = set.dir.string();
    for (auto _ : state) {
        const orv::check::CheckReport report = orv::check::checkMenuSet(request);
        // A finding or a wrong count turns the result into an error, so a time for a broken set
        // can't pass as a valid figure.
        if (report.menusChecked != kMenus || !report.findings.empty())
            state.SkipWithError("the benchmark set is not clean");
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(checkTwentyMenus)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
