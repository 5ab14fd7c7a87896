#pragma once

#include <string>

namespace orv {

// The text of the Information frame: eight paragraphs, each ending in CR LF,
// the first seven followed by an empty line.
const std::string& informationText();

} // namespace orv
