#pragma once

class QPoint;
class QWidget;

namespace orv {

// Shows a top-level window (a dialog about to run modally) centred on the
// primary screen with its frame included. The frame's size is known only
// once the window is shown, so the window is shown first and then moved; a
// dialog keeps the place when it runs modally afterwards.
void showCentredOnScreen(QWidget& window);

// Places the frame of the top-level `window`, not yet shown, with its
// top-left corner at `topLeft`, as a move before the first show does. A
// window whose native window exists already (a box that has it as its parent
// was shown first) would take a move as the place of its inside while the
// window system has not yet told its frame, leaving the frame's left and top
// borders off the screen; such a window is placed through its native window,
// frame included.
void placeFrameBeforeShow(QWidget& window, const QPoint& topLeft);

} // namespace orv
