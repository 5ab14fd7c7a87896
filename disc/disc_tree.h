#pragma once

#include "checker/finding.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv::disc {

// What a file on disk was when the walk saw it: a file that differs
// afterwards changed while the image was made.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// One file or folder of the disc, as it will stand in the image.
struct DiscEntry {
    std::string name;       // as on disk
    std::string sourcePath; // where its bytes are read from; empty for `content`
    std::string content;    // the bytes of a file made for the image only
    bool isDirectory = false;
    bool executable = false;
    std::uint64_t size = 0;
    FileStamp stamp;                 // of a file read from disk
    std::vector<DiscEntry> children; // in byte order of their names
};

struct DiscTree {
    DiscEntry root;
    std::vector<check::Finding> findings;
    std::time_t newestFileTime = 0; // the latest change of a file put on the disc
    std::uint64_t fileBytes = 0;    // the bytes of all files put on the disc
    // The tools' own files left out of the set folder, by their names there.
    std::set<std::string> toolFilesLeftOut;
    // The links that lead outside the CD root, as "link -> where it leads",
    // whether they were followed or left out.
    std::vector<std::string> outsideLinks;
};

// What decides the walk beyond the CD root itself.
struct ScanRequest {
    std::string cdRoot;
    // The folder where the tools keep their own files; only there are they
    // left out. Empty: nowhere.
    std::string setFolder;
    // Files that a menu or the autorun file names: they go on the disc even
    // under a tool's name.
    std::set<std::string> namedFiles;
    // Takes what a link outside the CD root leads to (still warning of
    // each) instead of leaving it out.
    bool followOutsideLinks = false;
    // The folders, the root among them, that the image's path table can
    // number (with 16 bits); more are warned of.
    std::uint64_t mostFolders = 65535;
};

// True for the names of the authoring tools' own files, which the set folder
// holds but a disc should not: the programs, the editor's first-use flag and
// lock, the temporary files of a save in progress and of an image being
// written. A folder of such a name is no tool's and goes on the disc.
bool isToolFile(const std::string& name);

// The short name of the temporary file an image is written to, for mkstemp.
inline constexpr const char* kImageTemporaryPattern = ".orvdisc.XXXXXX";

// Walks the CD root. Links that lead to a place under the CD root are
// followed, as a disc holds what they lead to; a link that leads outside it
// is left out with a warning that names where it leads, unless the request
// follows such links (each is then still warned of), so that a link cannot
// carry private files onto a disc unseen.
// What cannot go on the disc is left out with a warning: a FIFO, a device
// or a socket (never opened), a link loop, a link to nothing, a file or
// folder that cannot be read. Two names in one folder that differ only in
// letter case are an error, a name that a CD read by Windows cannot hold a
// warning. The tools' own files are left out of the set folder only, and
// only when no menu names them; the tree lists them.
DiscTree scanCdRoot(const ScanRequest& request);
// The same with no set folder (so no file is a tool's) and no outside link
// followed.
DiscTree scanCdRoot(const std::string& cdRoot);

// The name as a CD read by Windows shows it, from the image's Joliet tree:
// characters that tree cannot hold ("*", "/", ":", ";", "?", "\", control
// characters, those beyond 16 bits and bytes that are no UTF-8) each
// become "_", and a name longer than 64 characters is cut to 64, a file
// keeping its extension. Names that read alike in one folder are renamed
// further by the image, which this does not tell.
std::string jolietName(const std::string& name, bool isDirectory);

// Puts a file made for the image only (an autorun file) into the root,
// keeping the byte order of names.
void addGeneratedFile(DiscTree& tree, const std::string& name, const std::string& content);

// Puts a file made for the image only into the folder `folder` of the tree
// (its names from the root down, as on disk; made when the walk left it
// out), keeping the byte order of names. An entry there whose name differs
// from `name` at most in letter case, as Windows compares names on a CD,
// gives way to it: its name is returned, to be told.
std::optional<std::string> putFileInFolder(DiscTree& tree, const std::vector<std::string>& folder,
                                           const std::string& name, std::string content,
                                           bool executable);

} // namespace orv::disc
