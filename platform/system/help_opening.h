#pragma once

#include <optional>
#include <string>

namespace orv {

// How a request to show a help file ended.
enum class HelpOpening {
    opened,       // the desktop's opener took the file and ended without a complaint
    fileMissing,  // the file is not there, or is no regular file the programs may read
    noOpener,     // no program to hand the file to is installed
    openerFailed, // the opener could not be started, or ended with an error or a crash
};

// What F1 tells the author about `outcome` for the help file `fileName` (its
// name as found in the set folder): nothing when it was opened,
// `missingMessage` (each program's own words) when the file is missing, and
// otherwise that the desktop could not show it and what to do about that.
std::optional<std::string> helpOpeningMessage(HelpOpening outcome, const std::string& fileName,
                                              const std::string& missingMessage);

} // namespace orv
