/*
 * Answers file listings for the scripted layer from its in-memory set of paths, without touching
 * the disk.
 */
#include "tests/support/scripted_window_layer.h"

#include <cctype>

namespace orv::testing {
namespace {

// Ignores case; `?` takes one character. A `*` either ends here or takes one more character and
// tries again, so "*.BMP" matches "a.bmp".
bool matches(const char* pattern, const char* name) {
    if (*pattern == '\0')
        return *name == '\0';
    if (*pattern == '*')
        return matches(pattern + 1, name) || (*name != '\0' && matches(pattern, name + 1));
    if (*name == '\0')
        return false;
    if (*pattern != '?' && std::tolower(static_cast<unsigned char>(*pattern)) !=
                               std::tolower(static_cast<unsigned char>(*name)))
        return false;
    return matches(pattern + 1, name + 1);
}

} // namespace

std::vector<std::string> ScriptedWindowLayer::listFiles(const std::string& directory,
                                                        const std::string& pattern) {
    std::vector<std::string> names;
    // The slash keeps "dir" from matching "dir2/a"; `directory` must come without one at its end.
    const std::string prefix = directory + "/";
    for (const auto& path : files) {
        if (path.rfind(prefix, 0) != 0)
            continue;
        const std::string name = path.substr(prefix.size());
        if (name.find('/') == std::string::npos && matches(pattern.c_str(), name.c_str()))
            names.push_back(name);
    }
    // In the set's sorted order.
    return names;
}

} // namespace orv::testing
