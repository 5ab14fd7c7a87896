#pragma once

#include "core/window_layer.h"

#include <string>
#include <vector>

namespace orv {

// What the Open dialog lists: the menu files of the program directory that
// fit "orva*.ini" in any letter case, sorted by name without regard to case,
// and the entry that equals the current menu file exactly (letter case
// included), or -1 when none does.
struct OpenDialogContents {
    std::vector<std::string> names;
    int selected = -1;
};

OpenDialogContents openDialogContents(WindowLayer& layer, const std::string& programDirectory,
                                      const std::string& currentMenuFile);

} // namespace orv
