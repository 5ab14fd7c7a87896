#pragma once

#include <QtGlobal>

namespace orv {

// Paces an animation's frames at a fixed interval, so that it looks the
// same on every machine: each wait ends one interval after the previous
// frame was due, not after the previous wait returned, so the time spent
// moving and repainting is not added to every frame. The event loop runs
// while it waits (the editor stays responsive; nothing spins), and a wait
// that is already late only yields once.
//
// The interval, 9 ms, makes the longest glide on a 640 x 480 background end
// within three seconds: a glide covers 2 pixels per frame, and the longest
// one on such a background crosses its width, 640 pixels from the right edge
// to a home at the left edge (or from a 500-pixel-wide button's left edge off
// the canvas to a home 140 pixels in): 640 / 2 + 1 = 321 frames, 321 x 9 ms =
// 2.889 s. A glide down its height takes at most 241 frames, 2.169 s; the
// corner fly, 101 frames whatever the distance, 0.909 s; a spill between
// buttons 25 pixels high and 5 apart, 31 frames, 0.279 s.
//
// After a pause longer than one interval (the first frame, or a modal dialog
// opened in the middle of a frame) the beat starts again from that moment,
// so that the frames after it are not rushed to catch up.
class FramePacer {
  public:
    static constexpr int kFrameMilliseconds = 9;

    explicit FramePacer(int intervalMilliseconds = kFrameMilliseconds);

    // Returns when the next frame is due by the program's clock, having run
    // the event loop at least once.
    void waitForNextFrame();

  private:
    int m_interval;
    bool m_started = false;
    qint64 m_nextDue = 0;
};

} // namespace orv
