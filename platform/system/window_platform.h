#pragma once

#include <optional>
#include <string>

namespace orv {

// What the environment says about the desktop session, each entry unset
// when its variable is not set.
struct SessionEnvironment {
    std::optional<std::string> qtPlatform;     // QT_QPA_PLATFORM
    std::optional<std::string> waylandDisplay; // WAYLAND_DISPLAY
    std::optional<std::string> sessionType;    // XDG_SESSION_TYPE
    std::optional<std::string> display;        // DISPLAY
};

// The window programs' meaning rests on places on the screen (the panel at
// the left edge, the canvas where the player will stand, "Where?"), and a
// Wayland client cannot place its windows. On a Wayland session they run on
// the session's X server instead: "xcb" when WAYLAND_DISPLAY is set or
// XDG_SESSION_TYPE is "wayland", and an X display is there to run on. A
// platform the user chose (a QT_QPA_PLATFORM that is not empty) is kept.
// Nothing (nullopt) leaves the choice to the toolkit.
std::optional<std::string> chosenWindowPlatform(const SessionEnvironment& environment);

// Reads the environment and sets QT_QPA_PLATFORM to the chosen platform,
// if any. Call it before the application object is made.
void chooseWindowPlatform();

} // namespace orv
