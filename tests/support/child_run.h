#pragma once

// Runs a piece of a test in a child process, to measure its peak memory on
// its own: the kernel counts the child's largest resident set, which the
// test's other work cannot swell.

#include <chrono>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::testing {

struct ChildRun {
    bool passed = false; // the child ended by itself with `work` giving true
    long peakKilobytes = 0;
    double seconds = 0;
};

inline ChildRun runInChild(const std::function<bool()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0)
        _exit(work() ? 0 : 1);
    ChildRun run;
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return run;
    run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKilobytes = usage.ru_maxrss;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

} // namespace orv::testing
