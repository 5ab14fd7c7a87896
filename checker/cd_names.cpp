#include "cd_names.h"

#include "file_names.h"

#include <filesystem>
#include <system_error>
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

// Characters of a UTF-8 name, so that "é" counts as one.
std::size_t characterCount(const std::string& name) {
    std::size_t count = 0;
    for (const char c : name)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

std::vector<std::string> cdPathNames(const std::string& command) {
    std::vector<std::string> names;
    std::string name;
    for (const char c : command) {
        if (c == '\\' || c == '/') {
            if (!name.empty())
                names.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.empty())
        names.push_back(name);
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
    if (characterCount(name) > kLongestCdName)
        return "is longer than " + std::to_string(kLongestCdName) + " characters";
    return std::nullopt;
}

NameLookup lookUpName(const std::string& directory, const std::string& name) {
    NameLookup lookup;
    const std::optional<std::string> onDisk = findFileName(directory, name);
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

NameLookup lookUpCdPath(const std::string& root, const std::string& command) {
    NameLookup result;
    result.found = true;
    result.isDirectory = true;
    std::vector<std::string> stack; // names on disk below the root
    for (const std::string& name : cdPathNames(command)) {
        if (name == ".")
            continue;
        if (name == "..") {
            if (!stack.empty())
                stack.pop_back();
            continue;
        }
        std::string directory = root;
        for (const std::string& part : stack)
            directory = pathInDirectory(directory, part);
        if (!result.isDirectory)
            return {};
        const NameLookup step = lookUpName(directory, name);
        if (!step.found)
            return {};
        result.otherCase = result.otherCase || step.otherCase;
        result.isDirectory = step.isDirectory;
        stack.push_back(step.onDisk);
    }
    const bool wantsDirectory = namesDirectory(command);
    if (wantsDirectory && !result.isDirectory)
        return {};
    for (const std::string& part : stack)
        result.onDisk += "\\" + part;
    if (wantsDirectory || stack.empty())
        result.onDisk += "\\";
    return result;
}

} // namespace orv::check
