#pragma once

#include "checker/menu_set_check.h"
#include "core/menu_file.h"

#include <atomic>
#include <string>
#include <vector>

namespace orv {

// One line of the findings window: a finding in the checker's own form, or
// the closing line with the counts. `slot` is the button of the open menu
// that the finding is about, -1 for any other line.
struct FindingRow {
    std::string text;
    int slot = -1;
    bool operator==(const FindingRow&) const = default;
};

// The button whose record holds line `line` of a menu file, or -1 when the
// line lies outside every button record.
int slotOfLine(const MenuFileLines& lines, int line);

// Checks the menu set in `directory` as it stands on disk, from its first
// menu "orvamenu.ini" as the player starts, or from `openMenu` when there is
// no readable first menu (the line that says so stays first), looking up
// "\" commands under `cdRoot` (the directory itself when empty). Gives the
// checker's lines, each finding about a button of `openMenu` carrying the
// button's slot. Safe to run off the window thread: it counts the menus it
// has checked into `menusDone` and, once `stop` is set, ends early and
// gives no lines.
std::vector<FindingRow> checkOpenSet(const std::string& directory, const std::string& openMenu,
                                     const std::string& cdRoot = "",
                                     const std::atomic<bool>* stop = nullptr,
                                     std::atomic<int>* menusDone = nullptr);

// The lines of the findings window for a report of the set in `directory`:
// each finding in the checker's form, those about a button of `openMenu` (as
// saved) carrying the button's slot, then the checker's closing line.
std::vector<FindingRow> findingRows(const check::CheckReport& report, const std::string& directory,
                                    const std::string& openMenu);

} // namespace orv
