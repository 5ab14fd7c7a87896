#pragma once

#include "core/disc_folders.h"

#include <QString>
#include <string>

namespace orv {

// Where a window program keeps its own files: the editor's first-use flag,
// the single-instance lock and the name of the set's last disc image.
struct ToolFiles {
    std::string firstUseFlag; // the flag file's full path
    QString lockDirectory;
    QString lockName;          // a bare name, without ".lock"
    std::string imageNameFile; // full path; its folder is made when it is written
};

// A program that works on its own folder (a copy or a link placed in a set
// folder) keeps its files beside itself, "<program>.ini" and
// "<program>.lock". Any other keeps them out of the set, in the user's
// folders: the flag in $XDG_STATE_HOME/orvanta (by default
// ~/.local/state/orvanta), the lock in $XDG_RUNTIME_DIR/orvanta (the state
// folder when there is no runtime folder), one lock per set folder, named
// after a digest of the set folder's real path, so that two sets can be
// edited at once and the same set only once. The user's folders are made
// when missing; a relative XDG path counts as not set. Every program keeps
// the name of the set's last disc image in the state folder, one file per
// set folder named after the same digest, "<program>-<digest>.image", so
// that nothing of the program's own lands on the disc.
ToolFiles toolFilesFor(const DiscFolders& folders, const QString& programName);

// The settings file of an installed program, which keeps the set folder the
// author chose last when asked for one: $XDG_CONFIG_HOME/orvanta (by default
// ~/.config/orvanta), "<program>.conf". Written only when a folder is chosen.
QString settingsFileFor(const QString& programName);

} // namespace orv
