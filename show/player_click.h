#pragma once

#include "core/menu_definition.h"

#include <functional>
#include <string>

namespace orv {

// Where the player finds what a command names, as Windows paths: its own
// folder (the program directory, where menus and "%" files lie) and the CD
// root ("\" commands). Neither ends in "\" unless it is a drive's root ("D:\").
struct PlayerPlaces {
    std::string playerFolder;
    std::string cdRoot;
};

// What the player does for a click on a button, worked out without touching
// the system so that the window only carries it out.
struct ClickPlan {
    enum class Kind {
        nothing, // an exit button: nothing to run
        subMenu, // show the menu `target` (a name in the player's folder) in the same window
        open,    // hand `target` to the shell: a document, program, directory or address
        refuse,  // the command cannot be carried out; `message` says why
    };
    Kind kind = Kind::nothing;
    std::string target;
    std::string argument;      // for a program, with the CD placeholder replaced
    std::string workingFolder; // the folder the target lies in; empty for an address
    std::string message;       // for refuse
    bool endAfter = false;     // the player ends once the command is carried out
};

// The plan for button `k` of `menu`: an exit button or one that exits on
// click ends the player after its command; "\" paths lie under the CD root,
// "%" names in the player's folder, drive paths stand as written; a web
// address the browser cannot open is refused with a message naming it.
ClickPlan planClick(const MenuDefinition& menu, int k, const PlayerPlaces& places);

// The argument with every "%CD%" (in any letter case) replaced by the CD
// root's drive letter, without its colon. A CD root without a drive letter
// (a network folder) leaves the argument as it is.
std::string replaceCdPlaceholder(const std::string& argument, const std::string& cdRoot);

// `folder` and `rest` joined by one "\", whether or not `folder` ends in one
// or `rest` begins with one.
std::string joinWindowsPath(const std::string& folder, const std::string& rest);

// The folder part of a Windows path ("C:\a\b.exe" -> "C:\a", "C:\b.exe" ->
// "C:\"); the empty text for a path without "\".
std::string windowsFolderOf(const std::string& path);

// The CD root seen from the player's folder: the nearest folder from it
// upwards for which `holdsAutorun` says yes, else the root of its drive.
std::string findCdRoot(const std::string& playerFolder,
                       const std::function<bool(const std::string& folder)>& holdsAutorun);

// The text area's text while the pointer is over button `slot` of `menu`:
// its description, or the default text when it has none; the default text
// for any other slot (-1: the background, the text area or the control).
std::string textUnderPointer(const MenuDefinition& menu, int slot);

// The message box text for a command the system could not carry out.
std::string commandFailedMessage(const std::string& command, const std::string& why);

} // namespace orv
