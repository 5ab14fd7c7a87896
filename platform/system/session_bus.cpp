/*
 * Rewrites two environment variables so that a later bus connection starts no helper.
 * keepSessionBusFromStartingPrograms gathers the environment and the socket, and the two quiet
 * functions decide from plain strings alone. The address is settled first, because the choice of
 * settings backend depends on it.
 */
#include "platform/system/session_bus.h"

#include <cstdlib>
#include <string_view>
#include <sys/stat.h>

namespace orv {
namespace {

// Whether a bus address entry ("transport:key=value,...") may start a
// program when connected to.
bool startsAProgram(std::string_view entry) {
    // Without a colon, find gives npos and the whole entry counts as the transport.
    const std::string_view transport = entry.substr(0, entry.find(':'));
    return transport == "autolaunch" || transport == "unixexec";
}

// A path in a bus address: every byte but the few the address form leaves
// plain is written as %XX.
std::string escapedPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    for (const char c : path) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F too.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= 'a' && byte <= 'z') || c == '-' || c == '_' || c == '/' ||
                           c == '.' || c == '\\' || c == '*';
        if (plain) {
            escaped += c;
        } else {
            escaped += '%';
            // High half first: a space (0x20) becomes "%20" and ";" becomes "%3b", so a path
            // cannot split the address into two entries.
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        }
    }
    return escaped;
}

} // namespace

std::string quietSessionBusAddress(const std::string& address, const std::string& socketPath) {
    std::string kept;
    std::string_view rest = address;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        // Empty entries are dropped too, and the rest keep their order: "autolaunch:;unix:path=/a"
        // leaves "unix:path=/a".
        if (!entry.empty() && !startsAProgram(entry)) {
            if (!kept.empty())
                kept += ';';
            kept += entry;
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    if (!kept.empty())
        return kept;
    if (!socketPath.empty())
        return "unix:path=" + escapedPath(socketPath);
    return "disabled:";
}

std::string quietSettingsBackend(const std::string& address, const std::string& chosenBackend) {
    // Compares with the exact text quietSessionBusAddress returns when nothing is left; the two
    // must change together.
    if (address != "disabled:" || !chosenBackend.empty())
        return "";
    return "memory";
}

void keepSessionBusFromStartingPrograms() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string socketPath;
    // A relative directory is passed over, since its meaning would depend on the current
    // directory.
    if (runtime != nullptr && *runtime == '/') {
        const std::string candidate = std::string(runtime) + "/bus";
        struct stat status {};
        // A plain file or directory named "bus" is not taken, only a socket.
        if (::stat(candidate.c_str(), &status) == 0 && S_ISSOCK(status.st_mode))
            socketPath = candidate;
    }
    const std::string quiet = quietSessionBusAddress(address ? address : "", socketPath);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", quiet.c_str(), 1);
    const char* backend = std::getenv("GSETTINGS_BACKEND");
    const std::string settings = quietSettingsBackend(quiet, backend ? backend : "");
    if (!settings.empty())
        ::setenv("GSETTINGS_BACKEND", settings.c_str(), 1);
}

} // namespace orv
