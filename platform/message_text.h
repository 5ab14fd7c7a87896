#pragma once

#include <QString>
#include <string>

namespace orv {

// The models hold text as UTF-8 std::string; the windows hold QString.
QString toQString(const std::string& text);
std::string fromQString(const QString& text);

// A model's message text as a window shows it: the models join lines with a
// carriage return, so CR LF and a lone CR both become one line break.
QString displayText(const std::string& text);

} // namespace orv
