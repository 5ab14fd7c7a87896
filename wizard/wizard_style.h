#pragma once

namespace orv {

// The wizard looks like the classic desktop programs its menus are made for:
// Qt's built-in "Windows" style and its grey palette for every window of the
// program. Needs a QApplication.
void useWizardStyle();

} // namespace orv
