#pragma once

#include "checker/finding.h"

#include <atomic>
#include <set>
#include <string>
#include <vector>

namespace orv::check {

struct CheckRequest {
    std::string directory;                  // where the menus lie; empty for the current one
    std::string firstMenu = "orvamenu.ini"; // a bare name in `directory`
    std::string root;                       // the CD root; empty for `directory`
    // A check run beside a window: it counts the menus it has checked into
    // `menusDone` and ends before the next menu once `stop` is set.
    const std::atomic<bool>* stop = nullptr;
    std::atomic<int>* menusDone = nullptr;
};

struct CheckReport {
    std::vector<Finding> findings; // menu by menu in the order they are reached, each by line
    bool setUnreadable = false;    // the first menu could not be read: nothing else was checked
    int menusChecked = 0;
    bool stopped = false; // ended early at the request's `stop`
    // The files on disk that buttons name and that were found, as the set
    // folder or the CD root joined with their names on disk: what a disc
    // must hold whatever their names.
    std::set<std::string> namedFiles;
};

// Reads the first menu with the same reader the programs use, follows every
// sub-menu command through the set (each menu once, however the menus refer
// to each other) and checks every menu, its bitmap and its buttons' targets.
// File names in the findings are `directory` joined with the names on disk.
CheckReport checkMenuSet(const CheckRequest& request);

// 0 when no finding is an error, 1 when one is, 2 when the set cannot be read.
int exitStatus(const CheckReport& report);

} // namespace orv::check
