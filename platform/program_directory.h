#pragma once

#include <string>

namespace orv {

// The directory that holds the running program, where every file of a menu
// set lies. Read it once at start-up and pass it to models and windows.
// Needs a QCoreApplication.
std::string programDirectory();

} // namespace orv
