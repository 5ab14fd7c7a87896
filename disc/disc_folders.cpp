/*
 * Settles which folders a disc is made of: both options become absolute paths first, and only
 * without a root option does the search climb from the set folder, one parent at a time, for an
 * autorun file.
 */
#include "disc_folders.h"

#include "file_names.h"

#include <filesystem>

namespace orv::disc {
namespace {

std::string absoluteFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::weakly_canonical(
        std::filesystem::absolute(folder.empty() ? "." : folder, error), error);
    return path.string();
}

bool holdsAutorun(const std::string& folder) {
    std::error_code error;
    const std::optional<std::string> name = findFileName(folder, "autorun.inf");
    return name && std::filesystem::is_regular_file(pathInDirectory(folder, *name), error);
}

} // namespace

DiscFolders findSetFolderAndCdRoot(const std::string& setOption, const std::string& rootOption) {
    DiscFolders folders;
    folders.setFolder = absoluteFolder(setOption);
    if (!rootOption.empty()) {
        folders.cdRoot = absoluteFolder(rootOption);
        return folders;
    }
    for (std::filesystem::path folder = folders.setFolder;; folder = folder.parent_path()) {
        if (holdsAutorun(folder.string())) {
            folders.cdRoot = folder.string();
            return folders;
        }
        // The parent of "/" is "/" itself, so the climb ends once a step no longer changes the
        // path.
        if (folder == folder.parent_path())
            break;
    }
    folders.cdRoot = folders.setFolder;
    return folders;
}

} // namespace orv::disc
