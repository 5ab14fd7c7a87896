#pragma once

#include <string>

namespace orv {

// The menu file name in the editor's command-line argument: the text after
// the last "\" or ":" (or "/", the separator of this system's own paths),
// without one closing double quote. Only this name is ever used; the file is
// looked for in the program directory. The result may still be unusable
// (empty, or ".."); callers check it with isBareFileName and treat such a
// name as a missing file.
std::string fileNameFromCommandLine(const std::string& argument);

} // namespace orv
