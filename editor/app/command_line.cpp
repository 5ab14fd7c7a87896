/*
 * Takes the last part of a path by cutting after the rightmost separator of either system.
 */
#include "editor/app/command_line.h"

namespace orv {

std::string fileNameFromCommandLine(const std::string& argument) {
    const auto separator = argument.find_last_of("\\:/");
    std::string name = separator == std::string::npos ? argument : argument.substr(separator + 1);
    // `C:\set\a.ini"` gives `a.ini`.
    if (!name.empty() && name.back() == '"')
        name.pop_back();
    return name;
}

} // namespace orv
