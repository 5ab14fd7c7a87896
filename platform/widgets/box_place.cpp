/*
 * Works out where a box stands over its owner's window and moves it there. boxPlaceOverWindow is
 * plain geometry on rectangles, and placeOverParent supplies them from the live widgets.
 */
#include "platform/widgets/box_place.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orv {
namespace {

// The box's left or top edge kept within [low, high - extent]; a box larger
// than the room starts at `low`.
int keptWithin(int start, int extent, int low, int high) {
    // The outer max lets `low` win: an extent of 1200 in 0 to 1000 gives min(start, -200), then 0.
    return std::max(low, std::min(start, high - extent));
}

} // namespace

QPoint boxPlaceOverWindow(const QRect& windowFrame, const QSize& boxFrame, const QRect& screen) {
    QRect centred(QPoint(), boxFrame);
    centred.moveCenter(windowFrame.center());
    // Summed because QRect::right() and bottom() lie one pixel inside the true edge.
    const int screenRight = screen.left() + screen.width();
    const int screenBottom = screen.top() + screen.height();
    const int top = keptWithin(centred.top(), boxFrame.height(), screen.top(), screenBottom);
    if (centred.left() >= screen.left() && centred.left() + boxFrame.width() <= screenRight)
        return {centred.left(), top};
    const int windowRight = windowFrame.left() + windowFrame.width();
    const int roomRight = screenRight - windowRight;
    const int roomLeft = windowFrame.left() - screen.left();
    // With a screen 1000 wide, a window at 0 of width 200 and a box of 400, centring gives -100,
    // so the box goes to 200. Equal room favours the right.
    const int left = roomRight >= roomLeft ? windowRight : windowFrame.left() - boxFrame.width();
    return {keptWithin(left, boxFrame.width(), screen.left(), screenRight), top};
}

void placeOverParent(QWidget& window) {
    const QWidget* parent = window.parentWidget();
    if (parent == nullptr)
        return;
    const QWidget* owner = parent->window();
    const QScreen* screen = owner->screen();
    if (screen == nullptr)
        return;
    window.move(boxPlaceOverWindow(owner->frameGeometry(), window.frameGeometry().size(),
                                   screen->availableGeometry()));
}

} // namespace orv
