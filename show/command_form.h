#pragma once

#include <string>

namespace orv::check {

// The forms a button command takes, as the player tells them apart.
enum class CommandForm {
    exitButton,  // the empty command
    cdPath,      // "\dir\file", "\dir\" or "\": on the CD
    drivePath,   // "C:\windows\notepad.exe": on a drive of the user's machine
    programFile, // "%readme.txt": in the menu directory
    webAddress,  // "http://...", "ftp://...", or text that looks meant as one
    subMenu,     // anything else: the name of another menu file
};

CommandForm commandForm(const std::string& command);

// True for an address the browser can open: "http://", "https://" or
// "ftp://" in any case, followed by a host.
bool isOpenableWebAddress(const std::string& command);

} // namespace orv::check
