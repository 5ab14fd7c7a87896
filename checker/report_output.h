#pragma once

#include "checker/menu_set_check.h"

#include <string>

namespace orv::check {

// One line per finding, then a closing line with the counts:
// "Checked 2 menus: 1 error, 0 warnings." (or "Could not check the menu set."
// when its first menu cannot be read).
std::string reportText(const CheckReport& report);

// The same as one JSON document: the findings with file, line (0 for a whole
// file), severity and message, then the counts. Text that is not valid UTF-8
// (a file name from disk) gets the replacement character for each bad byte,
// so the document stays valid, and beside it a field "file_bytes" (or
// "message_bytes") with its exact bytes in hex, so the name can be recovered.
std::string reportJson(const CheckReport& report);

} // namespace orv::check
