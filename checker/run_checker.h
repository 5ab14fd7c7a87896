#pragma once

#include <string>
#include <vector>

namespace orv::check {

// The whole program without its process: parses the arguments
//   [--root CD_ROOT] [--json] [DIR or MENU_FILE]
// checks the set, writes the report to `out` and usage errors to `err`, and
// gives the exit status: 0 no error, 1 an error, 2 the set cannot be read
// (or the arguments make no sense).
int runChecker(const std::vector<std::string>& arguments, std::string& out, std::string& err);

} // namespace orv::check
