#pragma once

#include <QString>
#include <string>

class QLineEdit;

namespace orv {

// Multi-line text boxes hand over a line break as a line feed alone, while
// the menus keep it as CR LF, and the menu file drops lone line feeds. Every
// multi-line box converts at this seam, or the author's line breaks are lost
// on saving.

// A model's text for a multi-line box: CR LF and a lone CR each become one
// line feed.
QString boxTextFromModel(const std::string& text);

// A multi-line box's text for the model: every line feed becomes CR LF.
std::string modelTextFromBox(const QString& text);

// Shows a model's text in a one-line box without running the box's change
// handlers; a box that already shows the text is left alone, so its cursor
// stays where the author put it.
void setTextQuietly(QLineEdit* box, const std::string& text);

} // namespace orv
