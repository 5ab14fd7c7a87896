#pragma once

#include "checker/finding.h"

#include <optional>
#include <string>
#include <vector>

namespace orv::disc {

// Checks the "autorun.inf" of the CD root (found in any letter case) as
// Windows reads it when the disc is inserted: a missing file, a file without
// an "[autorun]" section or without an "open=" line are warnings; an "open="
// that names no file under the CD root is an error, an "icon=" that names no
// file a warning. Findings name the file and the line.
std::vector<check::Finding> checkAutorun(const std::string& cdRoot);

// The same for the bytes of an autorun file, shown as `displayName`.
std::vector<check::Finding> checkAutorunText(const std::string& cdRoot,
                                             const std::string& displayName,
                                             const std::string& bytes);

// True when the CD root holds a regular file named "autorun.inf" in any case.
bool hasAutorunFile(const std::string& cdRoot);

// The autorun file that starts `player` (a path under `cdRoot`): "open=" its
// path from the CD root, and "icon=" the first ".ico" beside it in byte order
// when there is one, in Windows-1252 with CR LF line ends. Nothing when the
// player is not a regular file under the CD root or its path cannot be told
// in Windows-1252.
std::optional<std::string> autorunTextFor(const std::string& cdRoot, const std::string& player);

} // namespace orv::disc
