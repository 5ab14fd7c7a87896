#include "checker/cd_names.h"

#include "core/file_names.h"
#include "core/utf8_text.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace orv::check {
namespace {

bool isReservedDeviceName(const std::string& name) {
    // Windows keeps these for devices, with any extension and in any case.
    const std::string stem = foldNameCase(name.substr(0, name.find('.')));
    static const char* const reserved[] = {"con", "prn", "aux", "nul"};
    for (const char* device : reserved)
        if (stem == device)
            return true;
    return stem.size() == 4 && (stem.compare(0, 3, "com") == 0 || stem.compare(0, 3, "lpt") == 0) &&
           stem[3] >= '1' && stem[3] <= '9';
}

} // namespace

bool forEachCdPathName(std::string_view command,
                       const std::function<bool(std::string_view name)>& visit) {
    std::size_t start = 0;
    while (start <= command.size()) {
        std::size_t end = command.find_first_of("\\/", start);
        if (end == std::string_view::npos)
            end = command.size();
        if (end > start && !visit(command.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

std::vector<std::string> cdPathNames(const std::string& command) {
    std::vector<std::string> names;
    forEachCdPathName(command, [&names](std::string_view name) {
        names.emplace_back(name);
        return true;
    });
    return names;
}

bool namesDirectory(const std::string& command) {
    return !command.empty() && (command.back() == '\\' || command.back() == '/');
}

std::optional<std::string> cdNameProblem(const std::string& name) {
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20)
            return std::string("holds a control character");
        if (std::string("<>:\"/\\|?*").find(c) != std::string::npos)
            return "holds \"" + std::string(1, c) + "\"";
    }
    if (isReservedDeviceName(name))
        return std::string("is reserved by Windows");
    if (!name.empty() && name.back() == '.')
        return std::string("ends in a dot");
    if (!name.empty() && name.back() == ' ')
        return std::string("ends in a blank");
    if (utf8CharacterCount(name) > kLongestCdName)
        return "is longer than " + std::to_string(kLongestCdName) + " characters";
    return std::nullopt;
}

NameLookup lookUpName(DirectoryIndex& names, const std::string& directory,
                      const std::string& name) {
    NameLookup lookup;
    const std::optional<std::string> onDisk = names.findFileName(directory, name);
    if (!onDisk)
        return lookup;
    std::error_code error;
    const auto status = std::filesystem::status(pathInDirectory(directory, *onDisk), error);
    if (error ||
        !(std::filesystem::is_regular_file(status) || std::filesystem::is_directory(status)))
        return lookup;
    lookup.found = true;
    lookup.onDisk = *onDisk;
    lookup.otherCase = *onDisk != name;
    lookup.isDirectory = std::filesystem::is_directory(status);
    return lookup;
}

NameLookup lookUpCdPath(DirectoryIndex& names, const std::string& root,
                        const std::string& command) {
    // Each name is looked up on disk once per directory it is met in: a
    // command that goes down and up the same names again and again finds
    // them in this tree of the steps it has taken, each step a node under
    // the one it was taken from. The work per name is then a few compares,
    // and the memory grows with the names, not with the path's depth.
    struct Step {
        NameLookup lookup;
        std::size_t parent = 0;
        std::unordered_map<std::string, std::size_t> next; // by the name written
        std::string lastName; // the name last taken from here, and where it led
        std::size_t lastNext = 0;
    };
    std::vector<Step> steps(1);
    steps[0].lookup.isDirectory = true;
    std::size_t at = 0; // the step reached; 0 is the root
    // The directory on disk that a step stands for, the root's path joined
    // with the names on disk of the steps that lead to it.
    const auto directoryOf = [&steps, &root](std::size_t step) {
        std::vector<std::size_t> path;
        for (; step != 0; step = steps[step].parent)
            path.push_back(step);
        std::string directory = root;
        for (auto s = path.rbegin(); s != path.rend(); ++s) {
            if (!directory.empty() && directory.back() != '/')
                directory += '/';
            directory += steps[*s].lookup.onDisk;
        }
        return directory;
    };
    bool otherCase = false;
    const char* const text = command.data();
    const std::size_t size = command.size();
    for (std::size_t start = 0; start <= size;) {
        std::size_t end = start;
        while (end < size && text[end] != '\\' && text[end] != '/')
            ++end;
        const std::size_t length = end - start;
        const char* const name = text + start;
        start = end + 1;
        if (length == 0 || (length == 1 && name[0] == '.'))
            continue;
        if (length == 2 && name[0] == '.' && name[1] == '.') {
            at = steps[at].parent;
            continue;
        }
        if (!steps[at].lookup.isDirectory)
            return {};
        std::size_t step = steps[at].lastNext;
        if (step == 0 || steps[at].lastName.compare(0, std::string::npos, name, length) != 0) {
            std::string written(name, length);
            const auto known = steps[at].next.find(written);
            if (known != steps[at].next.end()) {
                step = known->second;
            } else {
                step = steps.size();
                steps.push_back({lookUpName(names, directoryOf(at), written), at, {}, {}, 0});
                steps[at].next.emplace(written, step);
            }
            steps[at].lastName = std::move(written);
            steps[at].lastNext = step;
        }
        if (!steps[step].lookup.found)
            return {};
        otherCase = otherCase || steps[step].lookup.otherCase;
        at = step;
    }
    const bool wantsDirectory = namesDirectory(command);
    if (wantsDirectory && !steps[at].lookup.isDirectory)
        return {};
    NameLookup result;
    result.found = true;
    result.otherCase = otherCase;
    result.isDirectory = steps[at].lookup.isDirectory;
    std::vector<std::size_t> path;
    for (std::size_t step = at; step != 0; step = steps[step].parent)
        path.push_back(step);
    for (auto step = path.rbegin(); step != path.rend(); ++step)
        result.onDisk += "\\" + steps[*step].lookup.onDisk;
    if (wantsDirectory || path.empty())
        result.onDisk += "\\";
    return result;
}

} // namespace orv::check
