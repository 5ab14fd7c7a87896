#include "disc/autorun_file.h"

#include "checker/cd_names.h"
#include "core/file_names.h"
#include "core/windows1252.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace orv::disc {
namespace {

using check::Finding;
using check::quoted;
using check::Severity;

namespace fs = std::filesystem;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The file part of a value: Windows takes what stands in quotes, else the
// text up to the first blank (arguments follow it), and an icon's value may
// end in ",index".
std::string fileOfValue(const std::string& value, bool isIcon) {
    std::string file;
    if (!value.empty() && value[0] == '"') {
        const auto end = value.find('"', 1);
        file = value.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    } else {
        file = isIcon ? value : value.substr(0, value.find_first_of(" \t"));
    }
    if (isIcon) {
        const auto comma = file.rfind(',');
        if (comma != std::string::npos &&
            file.find_first_not_of("-0123456789", comma + 1) == std::string::npos)
            file = trimmed(file.substr(0, comma));
    }
    return file;
}

bool namesFileUnderRoot(const std::string& cdRoot, const std::string& file) {
    if (file.empty())
        return false;
    DirectoryIndex names;
    const check::NameLookup lookup = check::lookUpCdPath(names, cdRoot, "\\" + file);
    return lookup.found && !lookup.isDirectory;
}

std::optional<std::string> foundAutorunName(const std::string& cdRoot) {
    const std::optional<std::string> name = findFileName(cdRoot, "autorun.inf");
    std::error_code error;
    if (!name || !fs::is_regular_file(pathInDirectory(cdRoot, *name), error))
        return std::nullopt;
    return name;
}

} // namespace

bool hasAutorunFile(const std::string& cdRoot) {
    return foundAutorunName(cdRoot).has_value();
}

std::vector<Finding> checkAutorunText(const std::string& cdRoot, const std::string& displayName,
                                      const std::string& bytes) {
    std::vector<Finding> findings;
    const std::string text = windows1252ToUtf8(bytes);
    bool inSection = false;
    bool sawSection = false;
    bool sawOpen = false;
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line = trimmed(line);
        if (!line.empty() && line[0] == '[') {
            inSection = foldNameCase(line) == "[autorun]";
            sawSection = sawSection || inSection;
            continue;
        }
        const auto equals = line.find('=');
        if (!inSection || equals == std::string::npos)
            continue;
        const std::string key = foldNameCase(trimmed(line.substr(0, equals)));
        const std::string value = trimmed(line.substr(equals + 1));
        if (key != "open" && key != "icon")
            continue;
        const bool isIcon = key == "icon";
        sawOpen = sawOpen || !isIcon;
        if (!namesFileUnderRoot(cdRoot, fileOfValue(value, isIcon)))
            findings.push_back({displayName, lineNumber,
                                isIcon ? Severity::warning : Severity::error,
                                quoted(key + "=" + value) + " names no file under the CD root"});
    }
    if (!sawSection)
        findings.push_back({displayName, 0, Severity::warning,
                            "has no \"[autorun]\" section: the disc will not start by itself"});
    else if (!sawOpen)
        findings.push_back({displayName, 0, Severity::warning,
                            "\"[autorun]\" has no \"open=\" line: the disc will not start by "
                            "itself"});
    return findings;
}

std::vector<Finding> checkAutorun(const std::string& cdRoot) {
    const std::optional<std::string> name = foundAutorunName(cdRoot);
    if (!name)
        return {{pathInDirectory(cdRoot, "autorun.inf"), 0, Severity::warning,
                 "the CD root holds no \"autorun.inf\": the disc will not start by itself "
                 "(--autorun PLAYER writes one into the image)"}};
    const std::string path = pathInDirectory(cdRoot, *name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || size > kLargestFileRead || !in)
        return {{path, 0, Severity::warning, "cannot be read"}};
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return checkAutorunText(cdRoot, path, bytes);
}

std::optional<std::string> autorunTextFor(const std::string& cdRoot, const std::string& player) {
    std::error_code error;
    const fs::path root = fs::weakly_canonical(fs::absolute(cdRoot), error);
    const fs::path file = fs::weakly_canonical(fs::absolute(player), error);
    if (error || !fs::is_regular_file(file, error))
        return std::nullopt;
    const fs::path relative = file.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;

    const auto windowsPath = [](const fs::path& path) {
        std::string joined;
        // Appended piece by piece: GCC 12 warns, wrongly, about "literal" + string here.
        for (const fs::path& part : path) {
            if (!joined.empty())
                joined += '\\';
            joined += part.string();
        }
        return joined;
    };
    std::string text = "[autorun]\r\nopen=" + windowsPath(relative) + "\r\n";
    std::set<std::string> icons;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code statusError;
        if (name.size() > 4 && foldNameCase(name.substr(name.size() - 4)) == ".ico" &&
            fs::is_regular_file(entry->path(), statusError))
            icons.insert(name);
    }
    if (!icons.empty())
        text += "icon=" + windowsPath(relative.parent_path() / *icons.begin()) + "\r\n";
    std::string bytes;
    if (!utf8ToWindows1252(text, bytes).ok)
        return std::nullopt;
    return bytes;
}

} // namespace orv::disc
