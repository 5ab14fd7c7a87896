#pragma once

#include <functional>
#include <string>
#include <utility>

namespace orv {

// A flag that tells one listener when its value changes, so that a window can
// follow it while it is open instead of showing what it was when it opened.
// It reads and assigns as a bool. A copy starts without a listener.
class WatchedFlag {
  public:
    WatchedFlag(bool value = false) : m_value(value) {}
    WatchedFlag(const WatchedFlag& other) : m_value(other.m_value) {}
    WatchedFlag& operator=(const WatchedFlag& other) { return *this = other.m_value; }
    WatchedFlag& operator=(bool value) {
        if (value != m_value) {
            m_value = value;
            if (m_changed)
                m_changed(value);
        }
        return *this;
    }
    operator bool() const { return m_value; }
    // Replaces the listener; an empty one ends the telling.
    void onChange(std::function<void(bool)> changed) { m_changed = std::move(changed); }

  private:
    bool m_value;
    std::function<void(bool)> m_changed;
};

// The three flags that the editor's parts share.
struct EditorFlags {
    // Set during start-up and while a menu file is read; the layout pass and
    // the animation preview then do nothing.
    bool loadingInProgress = true;
    // The next layout pass that finds the background file loads it.
    bool backgroundReloadPending = false;
    // The menu has changes that are not saved.
    WatchedFlag modified = false;
};

// What the layout pass reads from the settings panel. The panel owns it and
// keeps it equal to what its controls show.
struct LayoutSettings {
    int buttonCount = 1;     // 1..20
    int buttonGap = 5;       // pixels
    int buttonWidth = 100;   // pixels
    int buttonHeight = 25;   // pixels
    int orientation = 0;     // 0 vertical, anything else horizontal
    int windowPosition = -1; // the selected position option 0..4, -1 when none is on
    std::string bitmapName = "logo.bmp";
};

} // namespace orv
