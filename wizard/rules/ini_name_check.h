#pragma once

#include <functional>
#include <string>

namespace orv {

// Poses a yes/no question to the author; true for Yes.
using AskYesNo = std::function<bool(const std::string& question)>;

// The check of the menu file's name when its entry loses the focus. A name
// that does not begin with "orva" (in any case) or does not end in ".ini"
// is questioned, once for each; the author may keep it. Yes to the first
// makes "orva" + its first four characters + ".ini"; Yes to the second adds
// ".ini" to the name as it stands, so that a name such as "orvamenu" keeps
// all the author typed. Returns the name to keep in the entry.
std::string checkIniFileName(const std::string& name, const AskYesNo& ask);

inline constexpr const char* kIniMaskQuestion =
    "Please note that the INI must conform to a \"orva*.ini\" mask for normal submenus. Your "
    "current entry does not conform to this mask, would you like the Wizard to change it?";

} // namespace orv
