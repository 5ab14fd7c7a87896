// Orvdisc's progress line, shown only when its output is a terminal.

#include "disc/fit_report.h"
#include "test_paths.h"
#include "tests/disc/disc_fixture.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

using namespace orv::testing;

namespace {

// Runs Orvdisc with its output on a pseudo-terminal and gives what the
// terminal received (the terminal turns each "\n" into "\r\n").
ProcessRun runOnTerminal(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ORVDISC_PROGRAM);
    // The pointers lead into the strings of arguments, so that vector must not change from here
    // until the program has started. The null at the end is what execv requires.
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int master = -1;
    int slave = -1;
    ProcessRun run;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return run;
    // The child makes the terminal both its standard output and its error output, so run.out holds
    // the two mixed. It drops SOURCE_DATE_EPOCH so that the caller's value does not reach Orvdisc,
    // and ends with 127 if the program cannot be started.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(master);
        ::dup2(slave, STDOUT_FILENO);
        ::dup2(slave, STDERR_FILENO);
        ::unsetenv("SOURCE_DATE_EPOCH");
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(slave);
    char buffer[4096];
    // The parent has closed its own copy of the slave, without which this loop would never see the
    // end. On Linux the read then fails instead of giving 0, and the condition stops on either.
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, static_cast<std::size_t>(n));
    ::close(master);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and counts as -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST(OrvdiscTerminal, ShowsOneLineThatCountsUpToTheWholeImage) {
    CdLayout cd;
    TempDir out;
    const std::string image = out.file("p.iso");

    const ProcessRun run = runOnTerminal({"--set", cd.set(), "-o", image});

    ASSERT_EQ(run.status, 0) << run.out;
    const std::string head = "The CD root is \"" + cd.root() + "\", the set folder \"" + cd.set() +
                             "\".\r\nChecked 2 menus: 0 errors, 0 warnings.\r\n" +
                             std::regex_replace(CdLayout::kToolFilesLine, std::regex("\n"), "\r\n");
    const std::string size = orv::disc::megabytes(std::filesystem::file_size(image));
    const std::string last = "\rWriting " + image + ": 100% (" + size + " of " + size + ")";
    const std::string tail = "\r\nWrote " + image + "\r\n";
    ASSERT_EQ(run.out.substr(0, head.size()), head);
    const auto lastAt = run.out.find(last + tail);
    ASSERT_NE(lastAt, std::string::npos) << run.out;

    // Before the last state only earlier ones, each rewriting the same line
    // with a higher percent.
    const std::string progress = run.out.substr(head.size(), lastAt - head.size());
    // The path and the size are escaped before they go into the pattern; otherwise the dot in
    // "p.iso" would match any character.
    const std::regex state(
        "\rWriting " + std::regex_replace(image, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
        R"(: +(\d+)% \(\d+\.\d MiB of )" + std::regex_replace(size, std::regex(R"(\.)"), R"(\.)") +
        R"(\))");
    // Starting below zero lets a first state of 0% count as a rise.
    int previous = -1;
    std::size_t consumed = 0;
    for (std::sregex_iterator it(progress.begin(), progress.end(), state), end; it != end; ++it) {
        // Each state must begin where the last one ended. Together with the final comparison of
        // lengths this shows that nothing else was printed between the states.
        EXPECT_EQ(static_cast<std::size_t>(it->position()), consumed);
        consumed += static_cast<std::size_t>(it->length());
        const int percent = std::stoi((*it)[1]);
        EXPECT_GT(percent, previous);
        previous = percent;
    }
    EXPECT_EQ(consumed, progress.size()) << progress;
    EXPECT_GE(previous, 0) << "no progress before the end";
}
