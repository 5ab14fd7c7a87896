/*
 * Works out what a click on a menu button leads to, as a ClickPlan, without carrying it out.
 * planClick sorts the command by its form and builds path targets from the places it is given;
 * findCdRoot looks for a CD root by asking its caller about one folder after another on the way
 * up. Paths are handled as text with "\" as the separator.
 */
#include "show/player_click.h"

#include "core/file_names.h"
#include "show/command_form.h"

namespace orv {
namespace {

bool hasDriveLetter(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// "D:" and "D:\" are both the root of drive D; it keeps its "\" so that it
// names the root and not the drive's current folder.
std::string driveRoot(const std::string& path) {
    return path.substr(0, 2) + "\\";
}

} // namespace

// Leaves exactly one "\" at the joint: "D:\" and "\setup\a.exe" give "D:\setup\a.exe". An empty
// folder gives a path that begins with "\".
std::string joinWindowsPath(const std::string& folder, const std::string& rest) {
    std::string joined = folder;
    while (!joined.empty() && joined.back() == '\\')
        joined.pop_back();
    std::size_t start = 0;
    while (start < rest.size() && rest[start] == '\\')
        ++start;
    return joined + "\\" + rest.substr(start);
}

std::string windowsFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    if (slash == std::string::npos)
        return "";
    // The root keeps its "\": "D:\a.txt" gives "D:\", and "D:\" gives itself, which is how
    // findCdRoot's climb knows it has reached the top.
    if (slash == 2 && hasDriveLetter(path))
        return path.substr(0, 3);
    return path.substr(0, slash);
}

std::string replaceCdPlaceholder(const std::string& argument, const std::string& cdRoot) {
    if (!hasDriveLetter(cdRoot))
        return argument;
    const std::string letter = cdRoot.substr(0, 1);
    std::string result;
    std::size_t start = 0;
    // The search runs on the folded copy while the text is cut from the original, so both must
    // have the same byte length.
    const std::string folded = foldNameCase(argument);
    while (true) {
        const std::size_t found = folded.find("%cd%", start);
        if (found == std::string::npos)
            break;
        result += argument.substr(start, found - start) + letter;
        // Skips the four characters of the placeholder. The letter alone takes their place, so
        // with the root "D:\" the argument "%CD%:\data" becomes "D:\data".
        start = found + 4;
    }
    return result + argument.substr(start);
}

std::string findCdRoot(const std::string& playerFolder,
                       const std::function<bool(const std::string& folder)>& holdsAutorun) {
    std::string folder = playerFolder;
    // With a closing "\" left on, the first step up would give the same folder again without it;
    // the size test keeps "D:\" whole.
    while (!folder.empty() && folder.back() == '\\' && folder.size() > 3)
        folder.pop_back();
    while (!folder.empty()) {
        if (holdsAutorun(folder))
            return folder;
        const std::string up = windowsFolderOf(folder);
        if (up.empty() || up == folder)
            break;
        folder = up;
    }
    // With no match on the way up, the root of the player's drive stands in, or the player's
    // folder as given when it has no drive letter.
    return hasDriveLetter(playerFolder) ? driveRoot(playerFolder) : playerFolder;
}

// A slot out of range, such as -1, or one without a description gets the menu's default text.
std::string textUnderPointer(const MenuDefinition& menu, int slot) {
    if (slot >= 0 && slot < menu.buttonCount && slot < kButtonSlots &&
        !menu.buttons[static_cast<std::size_t>(slot)].description.empty())
        return menu.buttons[static_cast<std::size_t>(slot)].description;
    return menu.defaultText;
}

std::string commandFailedMessage(const std::string& command, const std::string& why) {
    return "The command \"" + command + "\" cannot be carried out:\r" + why;
}

ClickPlan planClick(const MenuDefinition& menu, int k, const PlayerPlaces& places) {
    ClickPlan plan;
    if (k < 0 || k >= menu.buttonCount || k >= kButtonSlots)
        return plan;
    const MenuButton& button = menu.buttons[static_cast<std::size_t>(k)];
    plan.endAfter = button.exitOnClick != 0;
    switch (check::commandForm(button.command)) {
    case check::CommandForm::exitButton:
        plan.endAfter = true;
        return plan;
    case check::CommandForm::subMenu:
        plan.kind = ClickPlan::Kind::subMenu;
        plan.target = button.command;
        return plan;
    case check::CommandForm::webAddress:
        if (!check::isOpenableWebAddress(button.command)) {
            plan.kind = ClickPlan::Kind::refuse;
            plan.message =
                commandFailedMessage(button.command, "it is not a web address a browser can open.");
            return plan;
        }
        plan.kind = ClickPlan::Kind::open;
        plan.target = button.command;
        return plan;
    case check::CommandForm::cdPath:
        plan.target = joinWindowsPath(places.cdRoot, button.command);
        break;
    case check::CommandForm::programFile:
        plan.target = joinWindowsPath(places.playerFolder, button.command.substr(1));
        break;
    case check::CommandForm::drivePath:
        // "C:" alone is the root of the drive, not its current folder.
        plan.target = button.command.size() == 2 ? driveRoot(button.command) : button.command;
        break;
    }
    // Only the three path forms get here; the others have returned without an argument or a
    // working folder.
    plan.kind = ClickPlan::Kind::open;
    plan.argument = replaceCdPlaceholder(button.argument, places.cdRoot);
    // A program runs in its own folder, so that it finds the files beside it.
    std::string target = plan.target;
    // Without this, "D:\docs\" would give "D:\docs" as its folder instead of the parent "D:\". The
    // plan's target keeps its closing "\".
    while (target.size() > 3 && target.back() == '\\')
        target.pop_back();
    plan.workingFolder = windowsFolderOf(target);
    return plan;
}

} // namespace orv
