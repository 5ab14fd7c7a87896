#pragma once

#include <string>

namespace orv {

// Copies a regular file to `to`, replacing what is there. The copy is written
// beside the target and renamed over it, so a failure leaves the target as it
// was, and copying a file onto itself keeps it. False when the source cannot
// be read or the target cannot be written (for example a missing directory).
bool copyFileReplacing(const std::string& from, const std::string& to);

} // namespace orv
