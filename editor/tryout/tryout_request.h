#pragma once

#include <optional>
#include <string>

namespace orv {

// The menu that "Orvedit --try [NAME]" shows: "orvamenu.ini" when no name is
// given. With `nameAsGiven` (a copy working on its own folder, or --set) the
// name is kept exactly as given, and the test run refuses one with path
// information as a missing menu; otherwise an installed editor has taken the
// named file's folder as the set, and only the name part is left.
std::string tryoutMenuName(const std::optional<std::string>& given, bool nameAsGiven);

} // namespace orv
