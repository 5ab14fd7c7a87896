#pragma once

#include "checker/finding.h"

#include <optional>
#include <string>
#include <vector>

namespace orv::disc {

// The player's place in the set folder of the disc, as paths from the CD
// root ("Orvamenu\Orvamenu.exe", "Orvamenu\Orvicon.ico"). When the image
// gets the player (`inImage`), an autorun file's names of these two count as
// files under the CD root, and an autorun file that starts no player there
// is warned of: it goes on the disc as it stands. Otherwise an "open=" that
// names the player's place where nothing lies says how to put it there:
// `hint`.
struct PlayerPlace {
    std::string program;
    std::string icon;
    bool inImage = false;
    std::string hint = "--player puts the player there";
};

// Checks the "autorun.inf" of the CD root (found in any letter case) as
// Windows reads it when the disc is inserted: in UTF-16 LE or UTF-8 when it
// begins with their byte order mark, else in Windows-1252; "[autorun]" and
// the sections for one kind of processor ("[autorun.amd64]"). A missing
// file, a file without such a section or without an "open=" or
// "shellexecute=" line are warnings; an "open=" or "shellexecute=" that
// names no file under the CD root is an error, an "icon=" that names no
// file a warning. A value in quotes names the file between them; else the
// file ends at the first blank. Findings name the file and the line.
// `missingHint` says, in the finding of a missing file, how to get one.
// `player`, when given, is where the player stands on the disc.
std::vector<check::Finding>
checkAutorun(const std::string& cdRoot,
             const std::string& missingHint = "--player puts the player and one that starts it "
                                              "into the image",
             const PlayerPlace* player = nullptr);

// The same for the bytes of an autorun file, shown as `displayName`.
std::vector<check::Finding> checkAutorunText(const std::string& cdRoot,
                                             const std::string& displayName,
                                             const std::string& bytes,
                                             const PlayerPlace* player = nullptr);

// The files under the CD root that the root's own autorun file names and
// that exist, as paths joined to `cdRoot`; none without the file.
std::vector<std::string> autorunNamedFiles(const std::string& cdRoot);

// True when the CD root holds a regular file named "autorun.inf" in any case.
bool hasAutorunFile(const std::string& cdRoot);

// The path of that file as it is named on disk, else of "autorun.inf".
std::string autorunPath(const std::string& cdRoot);

// The autorun file that starts `player` (a path under `cdRoot`, a relative
// one taken from the CD root): "open=" its path from the CD root, and
// "icon=" the first ".ico" beside it in byte order when there is one, each
// in quotes when it holds a blank, in Windows-1252 with CR LF line ends.
// Nothing when the player is not a regular file under the CD root or its
// path cannot be told in Windows-1252.
std::optional<std::string> autorunTextFor(const std::string& cdRoot, const std::string& player);

// The autorun file, in the same form, that starts `program` with the icon
// `icon`, both paths of the disc from the CD root with backslashes; nothing
// when a path cannot be told in Windows-1252.
std::optional<std::string> autorunTextNaming(const std::string& program, const std::string& icon);

} // namespace orv::disc
