#include "run_checker.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    orv::ProgramStart start;
    start.programPath = argc > 0 ? argv[0] : "";
    if (const char* path = std::getenv("PATH"))
        start.searchPath = path;
    std::error_code error;
    start.currentDirectory = std::filesystem::current_path(error).string();
    std::string out;
    std::string err;
    const int status = orv::check::runChecker(arguments, out, err, start);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fwrite(err.data(), 1, err.size(), stderr);
    return status;
}
