#pragma once

#include "test_paths.h"
#include "tests/checker/menu_set_fixture.h"
#include "tests/core/test_files.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace orv::testing {

struct ProcessRun {
    int status = -1; // the exit status; -1 when the process did not exit on its own
    std::string out;
    std::string err;
};

struct ProcessSetting {
    std::vector<std::string> environment; // "NAME=value" added to a copy of ours
    rlim_t fileSizeLimit = RLIM_INFINITY;
    std::string directory; // where it starts; "" for ours
};

// Runs a program to its end with its output caught. SOURCE_DATE_EPOCH is
// taken out of its environment unless the setting puts it back, so that a
// build machine's value does not change what a test sees. A process still
// running after two minutes is killed: a hang fails the test instead of
// stopping the suite.
inline ProcessRun runProcess(const std::vector<std::string>& arguments,
                             const ProcessSetting& setting = {}) {
    TempDir capture;
    const std::string outFile = capture.file("out");
    const std::string errFile = capture.file("err");
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::unsetenv("SOURCE_DATE_EPOCH");
        for (const std::string& entry : setting.environment)
            ::putenv(const_cast<char*>(entry.c_str()));
        if (setting.fileSizeLimit != RLIM_INFINITY) {
            // The program itself must keep the limit's signal from ending it.
            ::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = setting.fileSizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (!setting.directory.empty() && ::chdir(setting.directory.c_str()) != 0)
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ProcessRun run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            run.err = "(killed after two minutes)\n";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    run.out = readBytes(outFile);
    run.err += readBytes(errFile);
    return run;
}

inline ProcessRun runOrvdisc(std::vector<std::string> arguments,
                             const ProcessSetting& setting = {}) {
    arguments.insert(arguments.begin(), ORVDISC_PROGRAM);
    return runProcess(arguments, setting);
}

// What the image holds as Windows reads it (the Joliet names) or as other
// systems do (Rock Ridge), read by xorriso: one path a line, "/" first.
inline std::string imagePaths(const std::string& image, bool joliet = true) {
    const ProcessRun run =
        runProcess({XORRISO_PROGRAM, "-rockridge", joliet ? "off" : "on", "-joliet",
                    joliet ? "on" : "off", "-indev", image, "-find", "/"});
    std::string paths;
    for (std::size_t start = 0; start < run.out.size();) {
        std::size_t end = run.out.find('\n', start);
        if (end == std::string::npos)
            end = run.out.size();
        std::string line = run.out.substr(start, end - start);
        if (line.size() >= 2 && line.front() == '\'' && line.back() == '\'')
            line = line.substr(1, line.size() - 2);
        paths += line + "\n";
        start = end + 1;
    }
    return paths;
}

// Copies the image's files out by their Joliet names into `folder` (which
// must not exist yet) and makes them writable again, so the folder can go.
inline void extractImage(const std::string& image, const std::filesystem::path& folder) {
    runProcess({XORRISO_PROGRAM, "-osirrox", "on", "-rockridge", "off", "-joliet", "on", "-indev",
                image, "-extract", "/", folder.string()});
    std::error_code error;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
}

// The bytes of one 2,048-byte sector of an image.
inline std::string imageSector(const std::string& image, int sector) {
    const std::string bytes = readBytes(image);
    return bytes.substr(static_cast<std::size_t>(sector) * 2048, 2048);
}

// A CD root as an author lays it out: "autorun.inf" starting the player
// in "Orvamenu", the menu set there beside the player, its icon and the
// tools (with their own files), and "Docs" with the manual the first menu
// opens. Without changes the check finds nothing.
class CdLayout {
  public:
    CdLayout() {
        namespace fs = std::filesystem;
        fs::create_directories(m_root.path() / "Orvamenu");
        fs::create_directories(m_root.path() / "Docs");
        write("autorun.inf",
              "[autorun]\r\nopen=Orvamenu\\Orvanta.exe\r\nicon=Orvamenu\\Orvicon.ico\r\n");
        write("Docs/manual.txt", "The manual\r\n");
        write("Orvamenu/orvamenu.ini", menuFileBytes(firstMenu()));
        write("Orvamenu/orvamore.ini", menuFileBytes(subMenu()));
        write("Orvamenu/back.bmp", bitmapBytes(200, 150));
        write("Orvamenu/more.bmp", bitmapBytes(200, 150));
        write("Orvamenu/readme.txt", "Read me\r\n");
        write("Orvamenu/Orvanta.exe", "MZ player");
        write("Orvamenu/Orvicon.ico", std::string("\0\0\1\0", 4));
        for (const char* tool : {"Orvedit", "Orvsetup", "Orvcheck", "Orvdisc", "ORVEDIT.EXE",
                                 "Orvedit.ini", "Orvedit.lock", ".orv.a1B2c3", ".orvdisc.Z9y8X7"})
            write(std::string("Orvamenu/") + tool, "tool");
    }

    std::string root() const { return m_root.path().string(); }
    // The first line of Orvdisc's output on the layout.
    std::string head() const {
        return "The CD root is \"" + root() + "\", the set folder \"" + set() + "\".\n";
    }
    // The line that tells which files of the set folder stay off the disc.
    static constexpr const char* kToolFilesLine =
        "Left out of the set folder as the tools' own files: .orv.a1B2c3, .orvdisc.Z9y8X7, "
        "ORVEDIT.EXE, Orvcheck, Orvdisc, Orvedit, Orvedit.ini, Orvedit.lock, Orvsetup\n";
    std::string set() const { return file("Orvamenu"); }
    std::string file(const std::string& name) const { return m_root.file(name); }
    void write(const std::string& name, const std::string& bytes) const {
        writeBytes(m_root.path() / name, bytes);
    }
    void remove(const std::string& name) const {
        std::filesystem::remove_all(m_root.path() / name);
    }

    // The text with the CD root's path left out, so expected lines stay short.
    std::string shortened(std::string text) const {
        const std::string prefix = root() + "/";
        for (std::size_t at; (at = text.find(prefix)) != std::string::npos;)
            text.erase(at, prefix.size());
        return text;
    }

    // The Joliet paths of the layout as it is made, each file's bytes as written.
    static constexpr const char* kImagePaths = "/\n"
                                               "/Docs\n"
                                               "/Docs/manual.txt\n"
                                               "/Orvamenu\n"
                                               "/Orvamenu/Orvanta.exe\n"
                                               "/Orvamenu/Orvicon.ico\n"
                                               "/Orvamenu/back.bmp\n"
                                               "/Orvamenu/more.bmp\n"
                                               "/Orvamenu/orvamenu.ini\n"
                                               "/Orvamenu/orvamore.ini\n"
                                               "/Orvamenu/readme.txt\n"
                                               "/autorun.inf\n";

  private:
    TempDir m_root;
};

} // namespace orv::testing
