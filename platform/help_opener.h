#pragma once

#include <string>

namespace orv {

// Opens a help file with the desktop's default handler for its type. The
// path goes to the desktop as a file URL, never through a shell command line,
// so no character in it can change what runs. Returns false when the file
// does not exist or the desktop could not open it.
bool openHelpFile(const std::string& path);

} // namespace orv
