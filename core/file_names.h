#pragma once

#include <string>

namespace orv {

// Every file the programs keep lies in their own directory and is named
// without a path. A bare name has no "/", "\" or ":", is not empty and is
// neither "." nor "..". Names that fail this are never joined to a directory.
bool isBareFileName(const std::string& name);

// The program directory joined with a bare name.
std::string pathInDirectory(const std::string& directory, const std::string& bareName);

} // namespace orv
