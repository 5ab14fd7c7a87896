#pragma once

#include "core/disc_folders.h"

#include <string>
#include <vector>

namespace orv::check {

// The whole program without its process: parses the arguments
//   [--set DIR] [--root CD_ROOT] [--json] [DIR or MENU_FILE], or --help, --version
// finds the set folder and CD root, checks the set, writes the report to
// `out` and one line on a wrong argument or folder to `err`, and gives the
// exit status: 0 no error, 1 an error, 2 the set cannot be read (or the
// arguments make no sense). `start` tells where the program runs from; left
// empty, the current directory is the process's and the program counts as
// installed, so that only the arguments decide.
int runChecker(const std::vector<std::string>& arguments, std::string& out, std::string& err,
               const ProgramStart& start = {});

} // namespace orv::check
