#pragma once

#include "checker/finding.h"
#include "core/file_names.h"
#include "core/menu_file.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orv::check {

// What one menu's check needs from the set around it.
struct MenuContext {
    std::string menuDirectory; // where menus, bitmaps and "%" files lie
    std::string root;          // the CD root for "\" commands
    std::string displayName;   // how findings name the menu file
    // Finds a sub-menu by the name a command gives, reads it if it was not
    // read yet and queues it for its own check. Gives an error text ending a
    // sentence ("names no file in the menu directory"), or "" when it was found.
    std::function<std::string(const std::string& name, std::string& nameOnDisk)> reachSubMenu;
    // Lists each directory once however many names are looked up in it; a
    // set check shares one among all its menus.
    std::shared_ptr<DirectoryIndex> names = std::make_shared<DirectoryIndex>();
    // Collects the files that commands name and that were found.
    std::shared_ptr<std::set<std::string>> namedFiles = std::make_shared<std::set<std::string>>();
};

// Checks one menu that was read: its text, its bitmap and what stands on it,
// each button's command, and where its button list ends. Findings are in
// line order.
std::vector<Finding> checkMenu(const MenuContext& context, const ReadResult& menu);

} // namespace orv::check
