#include "show/command_form.h"

#include "core/file_names.h"

namespace orv::check {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool startsWithFolded(const std::string& text, const std::string& lowerPrefix) {
    return foldNameCase(text.substr(0, lowerPrefix.size())) == lowerPrefix;
}

} // namespace

CommandForm commandForm(const std::string& command) {
    if (command.empty())
        return CommandForm::exitButton;
    if (command[0] == '\\')
        return CommandForm::cdPath;
    if (command[0] == '%')
        return CommandForm::programFile;
    if (command.size() >= 2 && isAsciiLetter(command[0]) && command[1] == ':')
        return CommandForm::drivePath;
    // The editor leaves the slashes of a command alone when it begins with
    // "htt" or "ftp"; other texts with a scheme or "www." are meant as
    // addresses too, even if the browser cannot open them.
    if (startsWithFolded(command, "htt") || startsWithFolded(command, "ftp") ||
        startsWithFolded(command, "www.") || command.find("://") != std::string::npos)
        return CommandForm::webAddress;
    return CommandForm::subMenu;
}

bool isOpenableWebAddress(const std::string& command) {
    std::size_t hostStart = 0;
    for (const char* scheme : {"http://", "https://", "ftp://"})
        if (startsWithFolded(command, scheme))
            hostStart = std::char_traits<char>::length(scheme);
    if (hostStart == 0)
        return false;
    const std::size_t hostEnd = command.find_first_of("/?#", hostStart);
    const std::string host = command.substr(hostStart, hostEnd - hostStart);
    return !host.empty() && host.find_first_of(" \t\\") == std::string::npos;
}

} // namespace orv::check
