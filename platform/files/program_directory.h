#pragma once

#include "core/disc_folders.h"
#include "platform/system/window_command_line.h"

namespace orv {

// The set folder (the program directory, where every file of a menu set
// lies) and the CD root of a window program started as `programPath`
// (argv[0], as it was given) with `line`: the process's PATH and current
// directory complete what disc_folders.h needs. Read it once at start-up and
// pass it to models and windows.
DiscFolders findProgramFolders(const char* programPath, const WindowCommandLine& line);

// Whether the program must ask for its set folder before it starts
// (setFolderToBeAsked of disc_folders.h, with the user's home folder).
bool setFolderToBeAsked(const char* programPath, const WindowCommandLine& line);

} // namespace orv
