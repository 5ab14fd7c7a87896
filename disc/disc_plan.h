#pragma once

#include "checker/menu_set_check.h"
#include "disc/disc_tree.h"
#include "disc/image_writer.h"
#include "disc/player_files.h"

#include <atomic>
#include <optional>
#include <string>

namespace orv::disc {

// What decides the image of a menu set.
struct DiscPlanRequest {
    std::string setFolder;
    std::string cdRoot;
    // The volume label as the author gave it; the first menu's caption when none.
    std::optional<std::string> label;
    // An autorun file put into the image only, when the CD root has none;
    // empty to check the CD root's own autorun file instead.
    std::string autorunText;
    // Takes what links outside the CD root lead to, each still warned of.
    bool followOutsideLinks = false;
    // A player the author asked an autorun file for, when the CD root has
    // its own: a warning says it is not used.
    std::string ignoredPlayer;
    // How the author gets an autorun file, said when the CD root has none.
    std::string missingAutorunHint =
        "--player puts the player and one that starts it into the image";
    // The player and its icon, put into the image's set folder (the author's
    // folder is not changed), with an autorun file that starts them when the
    // CD root has none; the CD root's own goes on the disc as it stands.
    std::optional<PlayerFiles> player;
    // How the author puts the player on the disc, said when the autorun
    // file starts it where no file lies.
    std::string playerHint = "--player puts the player there";
    // A plan made beside a window counts the menus the set check has done
    // and ends early once `stop` is set.
    const std::atomic<bool>* stop = nullptr;
    std::atomic<int>* menusDone = nullptr;
};

// The checked set, ready to be written.
struct DiscPlan {
    // The set check's findings, then those of the autorun file, of the walk
    // of the CD root and of the label, in that order. `report.stopped` when
    // the request's `stop` ended the plan early: nothing else is then filled in.
    check::CheckReport report;
    DiscTree tree;
    ImageSettings settings;
};

// Checks the set and its CD root as the image needs them, walks the CD root
// and chooses the label and the time of every entry: SOURCE_DATE_EPOCH when
// it is sound, else the newest file put on the disc (kept between 1970 and
// the end of 9999, what the image's dates hold). Reads the files but writes
// nothing.
DiscPlan planDiscImage(const DiscPlanRequest& request);

// The latest time an image's dates hold: 9999-12-31 23:59:59 UTC.
inline constexpr std::time_t kLatestImageTime = 253402300799;

// SOURCE_DATE_EPOCH as the environment holds it: `seconds` when it is a
// plain whole number from 0 to kLatestImageTime; else `problem`, a sentence
// that names the value (empty, a sign, an exponent or a date past 9999 are
// refused, not ignored); neither when it is not set.
struct SourceDateEpoch {
    std::optional<std::time_t> seconds;
    std::string problem;
};
SourceDateEpoch sourceDateEpoch();

// "Left out of the set folder as the tools' own files: Orvedit, ...\n", the
// line that tells which files of the set folder the image does not hold.
std::string toolFilesLine(const DiscTree& tree);

// Walks the CD root of `plan` again, taking what links outside it lead to,
// when the author asks for them after the check: the tree and the time
// change, the findings stay those of the check.
void takeOutsideLinks(DiscPlan& plan, const DiscPlanRequest& request);

// True when a finding of the report is an error: the image is then refused
// unless the author asks for it anyway.
bool hasErrors(const check::CheckReport& report);

// True when the image `path` would lie in `cdRoot` or below it, where it
// would be written into the tree it is made of. Both are taken with their
// links resolved, as far as they exist, so that a link cannot hide the one
// inside the other.
bool liesInCdRoot(const std::string& path, const std::string& cdRoot);

} // namespace orv::disc
