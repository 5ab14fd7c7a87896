#include "player/frame_pacer.h"

#include <mmsystem.h>

namespace orv::win {
namespace {

// Milliseconds from the performance counter, finer than the system tick.
ULONGLONG milliseconds() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<ULONGLONG>(count.QuadPart / (frequency.QuadPart / 1000));
}

} // namespace

// A 1 ms timer resolution for the time of the animation only: the default
// tick of about 15 ms is longer than a frame.
FramePacer::FramePacer(std::function<void(MSG&)> dispatch) : m_dispatch(std::move(dispatch)) {
    timeBeginPeriod(1);
}

FramePacer::~FramePacer() {
    timeEndPeriod(1);
}

bool FramePacer::pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        m_dispatch(message);
    }
    return true;
}

bool FramePacer::waitForNextFrame() {
    const ULONGLONG now = milliseconds();
    if (!m_started || now > m_nextDue + kFrameMilliseconds) {
        m_started = true;
        m_nextDue = now;
    }
    m_nextDue += kFrameMilliseconds;
    if (!pump())
        return false;
    for (ULONGLONG at = milliseconds(); at < m_nextDue; at = milliseconds()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(m_nextDue - at),
                                  QS_ALLINPUT);
        if (!pump())
            return false;
    }
    return true;
}

} // namespace orv::win
