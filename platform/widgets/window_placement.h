#pragma once

class QWidget;

namespace orv {

// Shows a top-level window (a dialog about to run modally) centred on the
// primary screen with its frame included. The frame's size is known only
// once the window is shown, so the window is shown first and then moved; a
// dialog keeps the place when it runs modally afterwards.
void showCentredOnScreen(QWidget& window);

} // namespace orv
