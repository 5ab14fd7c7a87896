#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace orv {

// The largest file the programs read from the program directory: far above
// any real menu, bitmap or help file, so that only a hostile file meets it.
inline constexpr std::uintmax_t kLargestFileRead = 64u * 1024u * 1024u;

// Every file the programs keep lies in their own directory and is named
// without a path. A bare name has no "/", "\" or ":", is not empty and is
// neither "." nor "..". Names that fail this are never joined to a directory.
bool isBareFileName(const std::string& name);

// A background bitmap whose name has fewer than four characters counts as
// missing, on the canvas and in the wizard alike.
bool isTooShortForABitmapName(const std::string& name);

// The program directory joined with a bare name.
std::string pathInDirectory(const std::string& directory, const std::string& bareName);

// A UTF-8 name with its letters folded to lower case the way a Windows
// directory compares names: ASCII letters and the letters of Windows-1252.
// Other bytes, invalid UTF-8 included, stay as they are.
std::string foldNameCase(const std::string& name);

// Finds `bareName` in `directory` the way the player finds it on a CD: the
// entry of exactly that name, or else the one whose name equals it ignoring
// letter case; of several that differ only in case, the first in byte order,
// so the answer is the same every time. Gives the name as it stands on disk,
// or nothing when no entry matches, the directory cannot be listed or the
// name is not bare. It says nothing about what kind of entry it found.
std::optional<std::string> findFileName(const std::string& directory, const std::string& bareName);

// Finds names as findFileName does, listing each directory once however many
// names are looked up in it, so that a whole menu set is checked in time that
// grows with its names plus its files. The listings are taken at the first
// lookup in each directory and kept: an index answers for the directories as
// they stood then, so it belongs to one check and is then dropped.
class DirectoryIndex {
  public:
    std::optional<std::string> findFileName(const std::string& directory,
                                            const std::string& bareName);

  private:
    struct Listing {
        std::unordered_set<std::string> names; // every name on disk
        // Each folded name with the first name on disk, in byte order, that folds to it.
        std::unordered_map<std::string, std::string> byFolded;
    };
    const Listing& listing(const std::string& directory);
    std::map<std::string, Listing> m_listings;
};

// The path that `bareName` stands for in `directory`: the entry that
// findFileName finds, or else the name itself (where a new file is made).
// Saving through it replaces a file of another case under its own name, so a
// directory never holds two menus that differ only in case. The name must be
// bare.
std::string resolvePathInDirectory(const std::string& directory, const std::string& bareName);

} // namespace orv
