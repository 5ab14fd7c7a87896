#pragma once

#include <initializer_list>

class QWidget;

namespace orv {

class MenuTools;

// The keys of the editor's tools, bound on each of `windows` so that they
// work over whichever the author is in: F5 checks the open set, F6 tries the
// open menu as the player would show it, F7 makes the disc image.
void bindToolKeys(MenuTools& tools, std::initializer_list<QWidget*> windows);

} // namespace orv
