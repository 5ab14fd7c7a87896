#pragma once

namespace orv {

// Every window of both programs looks like the classic desktop programs that
// the menus are made for: Qt's built-in "Windows" style and its grey palette.
// The controls' places were chosen for that look; other styles start a
// frame's contents lower, so that the first control inside a frame would
// stand on the frame's line. Every window also takes one face, classicFace():
// the message boxes, the file dialogs and the windows that name no face of
// their own would otherwise take the desktop's, and the buttons of the canvas
// and the test run stand for the player's, which the player draws in that
// face. Needs a QApplication.
void useClassicStyle();

} // namespace orv
