#pragma once

#include "core/file_names.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::check {

// Names longer than this do not fit the CD file system that Windows reads
// long names from (64 characters in its directory records).
constexpr std::size_t kLongestCdName = 64;

// Why a CD file system or Windows would refuse `name` (one name, no path),
// as the end of a sentence: "holds \"<\"", "is reserved by Windows", ...
// Nothing when the name is fine.
std::optional<std::string> cdNameProblem(const std::string& name);

// `name` with its letters folded as a CD read by Windows compares names:
// Unicode's simple case folding of the Latin, Greek, Cyrillic and Armenian
// letters and the full-width Latin ones ("Ωmega" and "ωmega", "Жук" and
// "жук", "Łódź" and "łódź" fold alike). Bytes that are no UTF-8 stay as
// they are.
std::string foldCdNameCase(const std::string& name);

// The names of a "\dir\file" command, in order: "\" and "/" both separate
// them, and empty names (a doubled or closing separator) are dropped.
std::vector<std::string> cdPathNames(const std::string& command);

// Calls `visit` with each name that cdPathNames gives, in order, without
// copying them, until it returns false. Gives false when `visit` stopped it.
bool forEachCdPathName(std::string_view command,
                       const std::function<bool(std::string_view name)>& visit);

// True when a "\" command ends in a separator, asking for a directory.
bool namesDirectory(const std::string& command);

// How a name written in a menu is found on disk.
struct NameLookup {
    bool found = false;
    std::string onDisk;       // the name (or "\"-path) as it stands on disk, when found
    bool otherCase = false;   // found only as a name of another letter case
    bool isDirectory = false; // what was found
};

// Finds a bare name in `directory` as the player does: exactly, or else
// ignoring letter case. Anything but a regular file or directory (or a link
// to one) counts as missing.
// `names` lists each directory once for a whole check.
NameLookup lookUpName(DirectoryIndex& names, const std::string& directory, const std::string& name);

// Finds a "\dir\file" or "\dir\" command under `root`, one name at a time,
// each as lookUpName does. "." stays and ".." goes up, never above the root;
// "/" separates names as "\" does. A closing "\" asks for a directory. One
// pass over the command, with memory in proportion to its length.
NameLookup lookUpCdPath(DirectoryIndex& names, const std::string& root, const std::string& command);

} // namespace orv::check
