/*
 * Finds the folder that holds the player, reads the player's two files into memory, and works out
 * where the set folder lies on the disc. A caller passes the result of playerFolder to loadPlayer,
 * which reports a bad folder through its problem text, as playerFolder itself checks nothing on
 * disk. The path helpers work on text alone and never touch the file system. No state is kept
 * between calls.
 */
#include "disc/player_files.h"

#include "core/build_info.h"
#include "core/file_names.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace orv::disc {
namespace {

namespace fs = std::filesystem;

// The file's bytes, or nothing with the reason.
std::optional<std::string> readWhole(const fs::path& path, std::string& problem) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) {
        problem = "is missing";
        return std::nullopt;
    }
    // Tested before the open below, since opening a FIFO could block; status follows links, so a
    // link to a regular file passes.
    if (!fs::is_regular_file(status)) {
        problem = "is no regular file";
        return std::nullopt;
    }
    const auto size = fs::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || size > kLargestFileRead || !in) {
        problem = "cannot be read";
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A length other than the one measured before the read means the file was cut or grew
    // meanwhile.
    if (in.bad() || bytes.size() != size) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::string playerFolder(const std::string& programFolder, bool installed) {
    if (const char* named = std::getenv(kPlayerFolderVariable); named != nullptr && *named != '\0')
        return named;
    if (installed && !programFolder.empty())
        return (fs::path(programFolder) / fs::path(kInstallMarkerFromProgramFolder).parent_path() /
                "player")
            .lexically_normal()
            .string();
    return "/usr/share/orvanta/player";
}

PlayerLoad loadPlayer(const std::string& folder) {
    PlayerLoad load;
    PlayerFiles files;
    // Each name is paired with the field its bytes go to. The first failure returns before
    // load.files is set, so a caller gets both files or neither.
    for (auto [name, bytes] :
         {std::pair{kPlayerProgram, &files.program}, std::pair{kPlayerIcon, &files.icon}}) {
        const std::string path = (fs::path(folder) / name).string();
        std::string problem;
        const auto read = readWhole(path, problem);
        if (!read) {
            load.problem = "the player's file \"" + path + "\" " + problem + " (" +
                           kPlayerFolderVariable + " names the folder that holds " +
                           kPlayerProgram + " and " + kPlayerIcon + ")";
            return load;
        }
        *bytes = *read;
    }
    load.files = std::move(files);
    return load;
}

// With "/cd" and "/cd/a/b" this gives "a" and "b"; equal paths give ".", which is skipped. Links
// are not resolved, and both paths must be absolute or both relative.
std::vector<std::string> setFolderParts(const std::string& cdRoot, const std::string& setFolder) {
    const fs::path relative = fs::path(setFolder).lexically_normal().lexically_relative(
        fs::path(cdRoot).lexically_normal());
    std::vector<std::string> parts;
    for (const fs::path& part : relative)
        if (!part.empty() && part != ".")
            parts.push_back(part.string());
    return parts;
}

std::string discPathInSetFolder(const std::string& cdRoot, const std::string& setFolder,
                                const std::string& name) {
    std::string path;
    // The backslash follows each part, so an empty list leaves no leading separator.
    for (const std::string& part : setFolderParts(cdRoot, setFolder))
        path += part + '\\';
    return path + name;
}

} // namespace orv::disc
