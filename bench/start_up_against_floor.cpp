// Start-up and peak memory of the Menu Editor against the floor, a bare Qt
// Widgets program (floor_window). Each round starts every program once, in
// turn, so that a change in the machine's load touches all alike; a start is
// timed from before the process is created to the line "painted" that it
// writes once its window was first painted (ORV_EXIT_AFTER_FIRST_PAINT), and
// its peak resident memory is the kernel's figure for the ended process.
//
//   start_up_against_floor ROUNDS FLOOR NAME=PROGRAM@PIXELS[|ARGUMENT] [NAME=...]
//
// PROGRAM is the editor in its menu set, or a floor given ARGUMENT (the
// floor with a picture). PIXELS is the size of the menu's background; the
// memory goal is the floor's peak plus 8 bytes a pixel.
// The platform is the environment's (QT_QPA_PLATFORM, DISPLAY).
//
//   start_up_against_floor --bitmap OUTPUT.bmp WIDTH HEIGHT
//
// draws a large 24-bit background (a colour ramp) for the large-picture run.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::string path;
    std::string argument; // none when empty
    long pixels = 0;      // of its background, for the memory goal
    std::vector<double> millis;
    std::vector<long> peakKiB;
};

bool startOnce(Program& program) {
    int out[2];
    if (pipe(out) != 0)
        return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("ORV_EXIT_AFTER_FIRST_PAINT", "1", 1);
        // The editor's program directory is where it lies.
        const std::string path = program.path;
        const std::string argument = program.argument;
        if (argument.empty())
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        else
            execl(path.c_str(), path.c_str(), argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    const auto painted = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (line != "painted" || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not report its first paint (status %d)\n",
                     program.path.c_str(), status);
        return false;
    }
    program.millis.push_back(std::chrono::duration<double, std::milli>(painted - start).count());
    program.peakKiB.push_back(usage.ru_maxrss);
    return true;
}

bool drawBitmap(const char* path, int width, int height) {
    const std::uint32_t row = (std::uint32_t(width) * 3 + 3) & ~3u;
    const std::uint32_t data = row * std::uint32_t(height);
    std::vector<unsigned char> file(54 + data, 0);
    const auto put = [&file](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[at + std::size_t(i)] = static_cast<unsigned char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, 54 + data, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(width), 4);
    put(22, std::uint32_t(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, data, 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &file[54 + std::size_t(y) * row + std::size_t(x) * 3];
            p[0] = static_cast<unsigned char>(x * 255 / width);
            p[1] = static_cast<unsigned char>(y * 255 / height);
            p[2] = 96;
        }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return bool(out);
}

template <typename T> double median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 != 0 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--bitmap")
        return drawBitmap(argv[2], std::atoi(argv[3]), std::atoi(argv[4])) ? 0 : 1;
    if (argc < 4) {
        std::fprintf(stderr, "usage: start_up_against_floor ROUNDS FLOOR NAME=PROGRAM...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<Program> programs{{"floor", argv[2], {}, 0, {}, {}}};
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        if (eq == std::string::npos)
            return 2;
        const auto bar = arg.find('|', eq);
        const std::string argument = bar == std::string::npos ? "" : arg.substr(bar + 1);
        const auto at = arg.find('@', eq);
        const long pixels = at == std::string::npos ? 0 : std::atol(arg.c_str() + at + 1);
        programs.push_back(
            {arg.substr(0, eq), arg.substr(eq + 1, at - eq - 1), argument, pixels, {}, {}});
    }
    for (Program& program : programs) // warm the file cache; not counted
        if (!startOnce(program))
            return 1;
    for (Program& program : programs) {
        program.millis.clear();
        program.peakKiB.clear();
    }
    for (int round = 0; round < rounds; ++round)
        for (Program& program : programs)
            if (!startOnce(program))
                return 1;

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, %d rounds, medians\n", platform ? platform : "(default)", rounds);
    std::printf("%-12s %12s %8s %14s %8s %22s\n", "program", "first paint", "ratio", "peak memory",
                "ratio", "against floor + 8 B/px");
    const double floorMs = median(programs[0].millis);
    const double floorKiB = median(programs[0].peakKiB);
    for (const Program& program : programs) {
        const double ms = median(program.millis);
        const double kib = median(program.peakKiB);
        const double goalKiB = floorKiB + 8.0 * double(program.pixels) / 1024;
        std::printf("%-12s %9.1f ms %7.2fx %11.0f KiB %7.2fx %21.2fx\n", program.name.c_str(), ms,
                    ms / floorMs, kib, kib / floorKiB, kib / goalKiB);
    }
    return 0;
}
