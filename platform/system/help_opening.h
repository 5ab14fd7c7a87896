#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// How a request to show a help file ended.
enum class HelpOpening {
    opened,       // the desktop's opener took the file and ended without a complaint
    fileMissing,  // the file is not there, or is no regular file the programs may read
    noOpener,     // no program to hand the file to is installed
    openerFailed, // the opener could not be started, or ended with an error or a crash
    noReader,     // a Windows Help file, which no program here can show
};

// What a help file holds, by its bytes. Help files are named ".hlp" whatever
// they hold, and desktops take that name for Windows Help, which no Linux
// program shows: a plain text file is shown by the programs themselves.
enum class HelpFileKind {
    text,    // no control characters but tab, line breaks, form feed and Ctrl+Z
    winHelp, // begins with the Windows Help file's magic bytes 3F 5F 03 00
    other,   // anything else, for the desktop to show
};
HelpFileKind helpFileKind(std::string_view bytes);

// What F1 tells the author about `outcome` for the help file `fileName` (its
// name as found in the set folder): nothing when it was opened,
// `missingMessage` (each program's own words) when the file is missing, that
// no reader exists here for a Windows Help file, and otherwise that the
// desktop could not show it and what to do about that.
std::optional<std::string> helpOpeningMessage(HelpOpening outcome, const std::string& fileName,
                                              const std::string& missingMessage);

} // namespace orv
