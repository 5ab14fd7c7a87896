#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orv::disc {

// The player and its icon, as the package lays them out and as a disc
// holds them in its set folder, where "autorun.inf" names them.
inline constexpr const char* kPlayerProgram = "Orvamenu.exe";
inline constexpr const char* kPlayerIcon = "Orvicon.ico";
// Names the folder that holds the two files, for a build that is not
// installed (the build tree lays them out in build/player/).
inline constexpr const char* kPlayerFolderVariable = "ORVANTA_PLAYER_DIR";

// The folder the player is taken from: $ORVANTA_PLAYER_DIR when it is set
// and not empty; else, for a program that runs from an install, the
// install's share/orvanta/player (whatever its prefix); else
// /usr/share/orvanta/player, where the package puts it.
std::string playerFolder(const std::string& programFolder, bool installed);

// The bytes of the player and its icon.
struct PlayerFiles {
    std::string program;
    std::string icon;
};

// The two files of `folder`, or nothing with `problem`, one sentence that
// names the file and says what is wrong with it and how to name another
// folder. Only regular files of a sane size are read.
struct PlayerLoad {
    std::optional<PlayerFiles> files;
    std::string problem;
};
PlayerLoad loadPlayer(const std::string& folder);

// The names of the folders from the CD root down to the set folder, none
// when the set folder is the root.
std::vector<std::string> setFolderParts(const std::string& cdRoot, const std::string& setFolder);

// A path of the disc as Windows names it from the CD root: the set folder
// `setFolder` under `cdRoot` joined with `name` by backslashes
// ("Orvamenu\Orvamenu.exe"); `name` alone when the set folder is the root.
std::string discPathInSetFolder(const std::string& cdRoot, const std::string& setFolder,
                                const std::string& name);

} // namespace orv::disc
