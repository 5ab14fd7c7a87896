#include "frame_pacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace orv {

FramePacer::FramePacer(int intervalMilliseconds) : m_interval(intervalMilliseconds) {}

void FramePacer::waitForNextFrame() {
    if (!m_clock.isValid() || m_clock.elapsed() > m_nextDue + m_interval) {
        m_clock.start();
        m_nextDue = 0;
    }
    m_nextDue += m_interval;
    const qint64 wait = m_nextDue - m_clock.elapsed();
    if (wait <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(wait));
    loop.exec();
}

} // namespace orv
