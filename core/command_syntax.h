#pragma once

#include <string>

namespace orv {

// Text operations on button commands. Neither program runs a command; the
// player does. These only shape and question the text. None of them fails on
// any text: empty, very long, with line breaks or non-ASCII characters. Where
// an operation looks at the first or last few characters, a shorter text is
// taken whole, and letter case is folded for ASCII letters only.

// Every "/" becomes "\", except in a command whose first three characters are
// "htt" or "ftp" in any case (a web address), which is returned unchanged.
std::string normaliseCommandSlashes(const std::string& command);

// True for a command that is not empty and does not begin with "\", so that
// it does not name a path on the CD.
bool lacksLeadingBackslash(const std::string& command);

// True when the first four characters are "orva" and the last four ".ini",
// both in any case: the names that sub-menu files carry.
bool matchesMenuFileMask(const std::string& name);

// Where a command built by the wizard points: on the CD (no drive letter) or
// on drive C.
enum class CommandTarget { cd, driveC };

// `directory` is a full path with a drive letter, ending in "\" only at a
// drive's root, as the directory list reports it. The result is the directory
// (without its closing "\") + "\" + `fileName`; for the CD the drive letter and
// its colon (the first two characters) are left out.
std::string buildFileCommand(const std::string& directory, const std::string& fileName,
                             CommandTarget target);

// The same for a directory: the directory without its closing "\", then "\",
// and without the first two characters for the CD.
std::string buildDirectoryCommand(const std::string& directory, CommandTarget target);

struct SwitchedCommand {
    std::string command;
    bool recognised = true;
};

// Moves a command between the CD and drive C. Web addresses ("http..."),
// sub-menus ("orva...") and the empty command have no drive: they come back
// unchanged and recognised. For driveC a command beginning with "\" gets "C:"
// in front; for cd a command beginning with "C:" (any case) loses it. Anything
// else comes back unchanged and not recognised.
SwitchedCommand switchCommandTarget(const std::string& command, CommandTarget target);

} // namespace orv
