#pragma once

#include <string>

namespace orv::disc {

struct DiscFolders {
    std::string setFolder; // where the menus lie
    std::string cdRoot;    // the folder the disc is made of
};

// Finds the set folder and the CD root from the two options (either may be
// empty): the set folder is `setOption`, else the current directory; the CD
// root is `rootOption`, else the nearest folder from the set folder upwards
// that holds an "autorun.inf" in any letter case, else the set folder.
// Both come back as absolute paths without "." or ".." parts.
DiscFolders findSetFolderAndCdRoot(const std::string& setOption, const std::string& rootOption);

} // namespace orv::disc
