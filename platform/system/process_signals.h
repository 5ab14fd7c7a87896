#pragma once

namespace orv {

// Keeps a file-size limit (RLIMIT_FSIZE) from killing the program in the
// middle of a save: with SIGXFSZ ignored, the write that crosses the limit
// fails with an error, the save reports it and removes its temporary file.
// Each program calls it first thing in main.
void ignoreFileSizeSignal();

} // namespace orv
