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

// Pairs of upper and lower case letters that lie side by side, the upper
// one on an even code point or on an odd one.
bool inPairs(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

char32_t foldLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    if (c == 0x178)
        return 0xFF;
    if (c == 0x17F)
        return 's';
    if (c == 0x130)
        return c; // capital I with dot folds to no single letter
    if (inPairs(c, 0x100, 0x137) || inPairs(c, 0x14A, 0x177) || inPairs(c, 0x182, 0x185) ||
        inPairs(c, 0x1A0, 0x1A5) || inPairs(c, 0x1DE, 0x1EF) || inPairs(c, 0x1F8, 0x21F) ||
        inPairs(c, 0x222, 0x233) || inPairs(c, 0x3D8, 0x3EF) || inPairs(c, 0x460, 0x481) ||
        inPairs(c, 0x48A, 0x4BF) || inPairs(c, 0x4D0, 0x52F) || inPairs(c, 0x1E00, 0x1E95) ||
        inPairs(c, 0x1EA0, 0x1EFF))
        return c % 2 == 0 ? c + 1 : c;
    if (inPairs(c, 0x139, 0x148) || inPairs(c, 0x179, 0x17E) || inPairs(c, 0x1CD, 0x1DC) ||
        inPairs(c, 0x4C1, 0x4CE))
        return c % 2 == 1 ? c + 1 : c;
    if (c == 0x386)
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)
        return c + 0x25;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 0x3F;
    if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB))
        return c + 0x20;
    if (c == 0x3C2)
        return 0x3C3; // final sigma
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    if (c == 0x4C0)
        return 0x4CF;
    if (c >= 0x531 && c <= 0x556)
        return c + 0x30;
    if (c >= 0xFF21 && c <= 0xFF3A)
        return c + 0x20;
    return c;
}

} // namespace

std::string foldCdNameCase(const std::string& name) {
    std::string folded;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t start = i;
        const std::int32_t c = readUtf8(name, i);
        if (c < 0) {
            i = start + 1;
            folded += name[start];
            continue;
        }
        appendUtf8(folded, foldLetter(static_cast<char32_t>(c)));
    }
    return folded;
}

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
