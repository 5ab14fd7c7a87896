#pragma once

#include "checker/finding.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace orv::disc {

// One file or folder of the disc, as it will stand in the image.
struct DiscEntry {
    std::string name;       // as on disk
    std::string sourcePath; // where its bytes are read from; empty for `content`
    std::string content;    // the bytes of a file made for the image only
    bool isDirectory = false;
    bool executable = false;
    std::uint64_t size = 0;
    std::vector<DiscEntry> children; // in byte order of their names
};

struct DiscTree {
    DiscEntry root;
    std::vector<check::Finding> findings;
    std::time_t newestFileTime = 0; // the latest change of a file put on the disc
    std::uint64_t fileBytes = 0;    // the bytes of all files put on the disc
};

// True for the names of the authoring tools' own files, which never go on a
// disc: the programs, the editor's first-use flag and lock, the temporary
// files of a save in progress and of an image being written. A folder of
// such a name is no tool's and goes on the disc.
bool isToolFile(const std::string& name);

// The short name of the temporary file an image is written to, for mkstemp.
inline constexpr const char* kImageTemporaryPattern = ".orvdisc.XXXXXX";

// Walks the CD root. Links are followed, as a disc holds what they lead to.
// What cannot go on the disc is left out with a warning: a FIFO, a device
// or a socket (never opened), a link loop, a link to nothing, a file or
// folder that cannot be read. Two names in one folder that differ only in
// letter case are an error, a name that a CD read by Windows cannot hold a
// warning. The tools' own files are left out without a word.
DiscTree scanCdRoot(const std::string& cdRoot);

// Puts a file made for the image only (an autorun file) into the root,
// keeping the byte order of names.
void addGeneratedFile(DiscTree& tree, const std::string& name, const std::string& content);

} // namespace orv::disc
