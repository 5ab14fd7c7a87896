#include "core/command_syntax.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <string_view>

namespace orv {
namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The first `n` bytes of `text`, lower-cased. Only ASCII letters fold, and
// every word these are compared with is ASCII, so comparing bytes gives the
// same answer as comparing characters.
std::string lowerPrefix(std::string_view text, std::size_t n) {
    std::string out(text.substr(0, n));
    std::transform(out.begin(), out.end(), out.begin(), asciiLower);
    return out;
}

std::string lowerSuffix(std::string_view text, std::size_t n) {
    std::string out(text.substr(text.size() - std::min(n, text.size())));
    std::transform(out.begin(), out.end(), out.begin(), asciiLower);
    return out;
}

// Drops the first `n` characters of UTF-8 text. A drive letter is one byte,
// but a directory that begins otherwise must not be cut inside a character.
std::string dropLeadingCharacters(const std::string& text, int n) {
    std::size_t at = 0;
    for (int dropped = 0; dropped < n && at < text.size(); ++dropped) {
        ++at;
        while (at < text.size() && isUtf8Continuation(text[at]))
            ++at;
    }
    return text.substr(at);
}

std::string withoutClosingBackslash(const std::string& directory) {
    if (!directory.empty() && directory.back() == '\\')
        return directory.substr(0, directory.size() - 1);
    return directory;
}

std::string forTarget(const std::string& path, CommandTarget target) {
    return target == CommandTarget::cd ? dropLeadingCharacters(path, 2) : path;
}

} // namespace

std::string normaliseCommandSlashes(const std::string& command) {
    const std::string head = lowerPrefix(command, 3);
    if (head == "htt" || head == "ftp")
        return command;
    std::string out = command;
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

bool lacksLeadingBackslash(const std::string& command) {
    return !command.empty() && command.front() != '\\';
}

bool matchesMenuFileMask(const std::string& name) {
    return lowerPrefix(name, 4) == "orva" && lowerSuffix(name, 4) == ".ini";
}

std::string buildFileCommand(const std::string& directory, const std::string& fileName,
                             CommandTarget target) {
    return forTarget(withoutClosingBackslash(directory) + "\\" + fileName, target);
}

std::string buildDirectoryCommand(const std::string& directory, CommandTarget target) {
    return forTarget(withoutClosingBackslash(directory) + "\\", target);
}

SwitchedCommand switchCommandTarget(const std::string& command, CommandTarget target) {
    const std::string head = lowerPrefix(command, 4);
    if (command.empty() || head == "http" || head == "orva")
        return {command, true};
    if (target == CommandTarget::driveC) {
        if (command.front() == '\\')
            return {"C:" + command, true};
        return {command, false};
    }
    if (lowerPrefix(command, 2) == "c:")
        return {command.substr(2), true};
    return {command, false};
}

} // namespace orv
