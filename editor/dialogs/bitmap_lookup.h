#pragma once

#include <optional>
#include <string>

namespace orv {

// The first bitmap of a directory, as the pattern "*.BMP" finds it: the
// regular file (or link to one) whose name ends in ".bmp" in any letter case,
// letters folded as the directory lookups fold them. Of several, the first in
// byte order, so that the answer is the same every time. Nothing when there
// is none or the directory cannot be listed. The name has no path.
std::optional<std::string> firstBitmapName(const std::string& directory);

} // namespace orv
