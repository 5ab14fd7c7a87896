#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace orv {

// Where the frame of a box that belongs to a window stands: centred on the
// window's frame, as a box usually stands. A box wider than a window at the
// screen's edge (the editor's panel) would be pushed back onto the screen
// over that window and hide it; it stands beside the window instead, on the
// side with more room, level with the window's middle. Every place is kept
// on `screen` as far as the box fits on it.
QPoint boxPlaceOverWindow(const QRect& windowFrame, const QSize& boxFrame, const QRect& screen);

// Moves the top-level `window` there over its parent's window, on the
// parent's screen; does nothing for a window without a parent. Its frame is
// taken as it stands, which before the first show is the window alone.
void placeOverParent(QWidget& window);

} // namespace orv
