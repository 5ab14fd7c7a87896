#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orv {

// The menu that "Orvedit --try [NAME]" asks to try. `arguments` are the
// program's, its own name first. Nothing when the first argument is not
// "--try" (the editor then starts as usual); else NAME exactly as given, or
// "orvamenu.ini" when no name follows. The name is not cut to its name part:
// the test run refuses a name with path information as a missing menu.
std::optional<std::string> tryoutMenuName(const std::vector<std::string>& arguments);

} // namespace orv
