#pragma once

#include "show/geometry.h"

#include <string>

namespace orv {

// The player's test build reports what it shows, a line for each thing, and
// the player tests work out from the menu file the lines it should report.
// Both write the lines' parts with these, so that the two cannot drift apart.

// A text on one line of the report: "\" "\r" "\n" written as escapes.
std::string reportText(const std::string& text);

// A box as "left top width height".
std::string reportBox(const PixelBox& box);

} // namespace orv
