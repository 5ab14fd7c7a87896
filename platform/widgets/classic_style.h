#pragma once

namespace orv {

// Every window of both programs looks like the classic desktop programs that
// the menus are made for: Qt's built-in "Windows" style and its grey palette.
// The controls' places were chosen for that look; other styles start a
// frame's contents lower, so that the first control inside a frame would
// stand on the frame's line. Needs a QApplication.
void useClassicStyle();

} // namespace orv
