#include "platform/system/window_platform.h"

#include <QtGlobal>

namespace orv {
namespace {

bool isSet(const std::optional<std::string>& value) {
    return value && !value->empty();
}

std::optional<std::string> readVariable(const char* name) {
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name).toStdString();
}

} // namespace

std::optional<std::string> chosenWindowPlatform(const SessionEnvironment& environment) {
    if (isSet(environment.qtPlatform))
        return std::nullopt;
    const bool wayland = isSet(environment.waylandDisplay) ||
                         (environment.sessionType && *environment.sessionType == "wayland");
    // Without an X display the X platform could not start at all; a window
    // that cannot be placed is better than none.
    if (!wayland || !isSet(environment.display))
        return std::nullopt;
    return std::string("xcb");
}

void chooseWindowPlatform() {
    const SessionEnvironment environment{readVariable("QT_QPA_PLATFORM"),
                                         readVariable("WAYLAND_DISPLAY"),
                                         readVariable("XDG_SESSION_TYPE"), readVariable("DISPLAY")};
    if (const auto platform = chosenWindowPlatform(environment))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
}

} // namespace orv
