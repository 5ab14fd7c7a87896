/*
 * An event filter on the window waits for its first paint event, lets that event go on, and ends
 * the process from a zero-delay timer.
 */
#include "platform/widgets/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace orv {
namespace {

class FirstPaintWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // After the whole repaint, children included, has been flushed.
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                // Runs no destructors or exit handlers and need not flush streams, hence the
                // fflush before it.
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool m_seen = false;
};

} // namespace

void exitAfterFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("ORV_EXIT_AFTER_FIRST_PAINT"))
        return;
    // The window is the filter's parent, so it deletes the filter.
    window.installEventFilter(new FirstPaintWatch(&window));
}

} // namespace orv
