#pragma once

#include <optional>
#include <string_view>
#include <sys/types.h>

namespace orv {

// The permission bits of a file the process creates: 0666 without the bits
// of the file mode creation mask (umask) the process runs with. The mask is
// read once and never changed, so that threads which create files at the
// same moment cannot disturb one another. Where the mask cannot be read, the
// mask 077 is taken: the files are then the owner's alone.
mode_t modeForNewFile();

// The mask that a text in the form of /proc/<pid>/status gives on its
// "Umask:" line (octal digits), or nothing when it has no such line or the
// line holds no mask.
std::optional<mode_t> maskFromProcessStatus(std::string_view status);

} // namespace orv
