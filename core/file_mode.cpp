#include "core/file_mode.h"

#include <fstream>
#include <sstream>
#include <string>

namespace orv {
namespace {

// The only way to learn the mask through the umask call is to set it and set
// it back, and a thread that creates a file in between gets the wrong mode,
// or another thread doing the same keeps the changed mask for good. The
// kernel reports the mask in the process's status file instead, which reading
// does not change.
mode_t readMask() {
    std::ifstream file("/proc/self/status");
    std::ostringstream text;
    text << file.rdbuf();
    return maskFromProcessStatus(text.str()).value_or(077);
}

} // namespace

std::optional<mode_t> maskFromProcessStatus(std::string_view status) {
    constexpr std::string_view key = "Umask:";
    std::size_t at = 0;
    while (at < status.size() && status.compare(at, key.size(), key) != 0) {
        const std::size_t end = status.find('\n', at);
        at = end == std::string_view::npos ? status.size() : end + 1;
    }
    if (at >= status.size())
        return std::nullopt;
    at += key.size();
    while (at < status.size() && (status[at] == ' ' || status[at] == '\t'))
        ++at;
    mode_t mask = 0;
    std::size_t digits = 0;
    for (; at < status.size() && status[at] >= '0' && status[at] <= '7'; ++at, ++digits)
        mask = static_cast<mode_t>(mask * 8 + static_cast<mode_t>(status[at] - '0'));
    // A mask has no more than the four digits of 07777.
    if (digits == 0 || digits > 4 || (at < status.size() && status[at] != '\n'))
        return std::nullopt;
    return mask;
}

mode_t modeForNewFile() {
    // Read at the first file the process creates, once: the initialisation of
    // a static local runs exactly once even when two threads get here at the
    // same time, and the programs never set their mask, so the mask read then
    // is the one they started with.
    static const mode_t mask = readMask();
    return 0666 & ~mask;
}

} // namespace orv
