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

// A text as a window title shows it: at most kLongestWindowTitle characters.
// The window system refuses a title of many megabytes and ends the program;
// the text itself stays whole wherever else it is kept.
inline constexpr qsizetype kLongestWindowTitle = 300;
QString windowTitleText(const std::string& text);

} // namespace orv
