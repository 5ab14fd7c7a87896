#pragma once

#include <windows.h>

#include <functional>

namespace orv::win {

// Paces the opening animation's frames at the editor's interval, 9 ms, so
// that a menu arrives on Windows as it does in the editor's preview: each
// wait ends one interval after the previous frame was due, and after a
// longer pause (a message box) the beat starts again from that moment. The
// messages of the window keep running while it waits.
class FramePacer {
  public:
    static constexpr int kFrameMilliseconds = 9;

    // `dispatch` handles one message as the program's message loop does.
    explicit FramePacer(std::function<void(MSG&)> dispatch);
    ~FramePacer();

    // Returns when the next frame is due, having handled the waiting
    // messages at least once; false when the program was asked to quit
    // meanwhile (the request is passed on to the message loop).
    bool waitForNextFrame();

  private:
    bool pump();

    std::function<void(MSG&)> m_dispatch;
    bool m_started = false;
    ULONGLONG m_nextDue = 0;
};

} // namespace orv::win
