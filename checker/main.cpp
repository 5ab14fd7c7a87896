/*
 * Runs the checker on the process's arguments: runChecker fills two strings, written to stdout and
 * then stderr, and its result becomes the exit status.
 */
#include "checker/run_checker.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const orv::ProgramStart start = orv::thisProgramStart(argc > 0 ? argv[0] : nullptr);
    std::string out;
    std::string err;
    const int status = orv::check::runChecker(arguments, out, err, start);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fwrite(err.data(), 1, err.size(), stderr);
    return status;
}
