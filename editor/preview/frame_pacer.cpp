#include "editor/preview/frame_pacer.h"

#include "platform/system/clock.h"

namespace orv {

FramePacer::FramePacer(int intervalMilliseconds) : m_interval(intervalMilliseconds) {}

void FramePacer::waitForNextFrame() {
    Clock& time = programClock();
    const qint64 now = time.now();
    // A clock put in place since the last frame starts the beat afresh too.
    if (!m_started || now > m_nextDue + m_interval || now < m_nextDue - m_interval) {
        m_started = true;
        m_nextDue = now;
    }
    m_nextDue += m_interval;
    time.waitUntil(m_nextDue);
}

} // namespace orv
