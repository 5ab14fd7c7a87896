#include "platform/widgets/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace orv {

void showCentredOnScreen(QWidget& window) {
    // Modal before it is shown, so that the window system learns it as a
    // modal window and a later exec() runs on the window already shown.
    if (window.windowModality() == Qt::NonModal)
        window.setWindowModality(Qt::ApplicationModal);
    window.show();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->geometry().center());
    // Moving a window places its frame's top-left corner.
    window.move(frame.topLeft());
}

void placeFrameBeforeShow(QWidget& window, const QPoint& topLeft) {
    if (QWindow* handle = window.windowHandle()) {
        handle->setFramePosition(topLeft);
        return;
    }
    window.move(topLeft);
}

} // namespace orv
