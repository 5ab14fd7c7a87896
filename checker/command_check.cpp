/*
 * Checks what a menu button's command points to and reports what would keep it from working.
 * checkCommand sorts the command by its form and passes it to the check for that form: a path
 * under the CD root, a program in the menu directory or a sub-menu is looked up on disk, while
 * drive paths and web addresses are judged by their text alone. Files found for the first two are
 * added to the context's namedFiles, so a check adds to shared state besides its findings. A name
 * that differs from the disk only in letter case is a warning, a missing one an error.
 */
#include "checker/cd_names.h"
#include "checker/menu_check_parts.h"
#include "core/command_syntax.h"
#include "core/file_names.h"
#include "show/command_form.h"

#include <optional>

namespace orv::check {
namespace {

// Warns of the first name of a path that a CD or Windows refuses.
void checkNames(const std::string& what, std::string_view path, int line, MenuFindings& findings) {
    // The visitor returns false at the first bad name, which ends the walk, so one path yields at
    // most one such warning.
    forEachCdPathName(path, [&](std::string_view name) {
        const std::string text(name);
        const auto problem = cdNameProblem(text);
        if (problem)
            findings.warning(line, what + ": the name " + quoted(text) + " " + *problem);
        return !problem;
    });
}

// Where a "\" command that names nothing under the root would find its
// target: the longest tail of its names that does lead somewhere under the
// root, in any letter case. A command built from the whole native path of a
// file on the disc ("\home\a\discs\product\setup\setup.exe") names it
// by such a tail ("\setup\setup.exe").
std::optional<std::string> foundUnderAnotherFolder(DirectoryIndex& index, const std::string& root,
                                                   const std::string& command) {
    // Starts at the second name because the whole command has already failed. Dropping names from
    // the front one by one tries the longest tail first: for "\a\b\setup.exe" it tries
    // "\b\setup.exe", then "\setup.exe". A command of a single name has no shorter tail and gives
    // nothing.
    const std::vector<std::string> names = cdPathNames(command);
    for (std::size_t first = 1; first < names.size(); ++first) {
        std::string tail;
        for (std::size_t i = first; i < names.size(); ++i)
            tail += "\\" + names[i];
        // Joining the names loses a closing separator, and without it a file could answer for a
        // directory.
        if (namesDirectory(command))
            tail += "\\";
        const NameLookup lookup = lookUpCdPath(index, root, tail);
        if (lookup.found)
            return lookup.onDisk;
    }
    return std::nullopt;
}

// `known` is a lookup of this same command that the caller has already made, or null to have it
// made here. The command must begin with its separator, as the first character is cut off unread.
void checkCdPath(const MenuContext& context, const std::string& what, const std::string& command,
                 const NameLookup* known, int line, MenuFindings& findings) {
    checkNames(what, std::string_view(command).substr(1), line, findings);
    const NameLookup lookup = known ? *known : lookUpCdPath(*context.names, context.root, command);
    const std::string kind = namesDirectory(command) ? "directory" : "file";
    if (!lookup.found) {
        std::string message = what + " names no " + kind + " under the CD root";
        // The error stands either way; a match elsewhere only adds a hint to its text.
        if (const auto elsewhere = foundUnderAnotherFolder(*context.names, context.root, command))
            message += "; a " + kind + " of that name is found as " + quoted(*elsewhere);
        findings.error(line, message);
        return;
    }
    // Only files are recorded, not directories. The path is the root followed by the names as they
    // stand on disk, with "\" turned into "/": "\setup\setup.exe" under "/cd" becomes
    // "/cd/setup/setup.exe".
    if (!lookup.isDirectory) {
        std::string path = context.root;
        for (const char c : lookup.onDisk)
            path += c == '\\' ? '/' : c;
        context.namedFiles->insert(path);
    }
    if (lookup.otherCase)
        findings.warning(line, what + " is found only as " + quoted(lookup.onDisk) +
                                   ", in another letter case");
}

void checkProgramFile(const MenuContext& context, const std::string& what,
                      const std::string& command, int line, MenuFindings& findings) {
    // Drops the leading "%", which marks the form and is no part of the file's name.
    const std::string name = command.substr(1);
    if (isBareFileName(name))
        checkNames(what, name, line, findings);
    const NameLookup lookup = lookUpName(*context.names, context.menuDirectory, name);
    if (!lookup.found || lookup.isDirectory) {
        findings.error(line, what + " names no file in the menu directory");
        return;
    }
    context.namedFiles->insert(pathInDirectory(context.menuDirectory, lookup.onDisk));
    // The "%" is put back so that the message shows the command as it could be written in the
    // menu.
    if (lookup.otherCase)
        findings.warning(line, what + " is found only as " + quoted("%" + lookup.onDisk) +
                                   ", in another letter case");
}

void checkSubMenu(const MenuContext& context, const std::string& label, const std::string& command,
                  int line, MenuFindings& findings) {
    // Comes first because a text that fits no other form also ends up here; the message therefore
    // lists the other forms too, not just the mask.
    if (!matchesMenuFileMask(command)) {
        findings.error(line, label + ": " + quoted(command) +
                                 " is no path, web address or \"%\" file, and as a sub-menu "
                                 "it does not fit \"orva*.ini\"");
        return;
    }
    const std::string sub = label + ": sub-menu " + quoted(command);
    if (!isBareFileName(command)) {
        findings.error(line, sub + " holds path information; menus lie in the menu directory");
        return;
    }
    checkNames(sub, command, line, findings);
    std::string onDisk;
    // Returns the end of an error sentence, or an empty string on success, and fills onDisk with
    // the name found. onDisk is compared only on success.
    const std::string problem = context.reachSubMenu(command, onDisk);
    if (!problem.empty())
        findings.error(line, sub + " " + problem);
    else if (onDisk != command)
        findings.warning(line, sub + " is found only as " + check::quoted(onDisk) +
                                   ", in another letter case");
}

} // namespace

// `knownCdPath` matters only for a path under the CD root; the other forms ignore it.
void checkCommand(const MenuContext& context, const std::string& label, const std::string& command,
                  int line, MenuFindings& findings, const NameLookup* knownCdPath) {
    const std::string what = label + ": " + quoted(command);
    // There is no default, so a form added without its own case would pass through here with no
    // finding at all.
    switch (commandForm(command)) {
    case CommandForm::exitButton:
        return;
    case CommandForm::cdPath:
        checkCdPath(context, what, command, knownCdPath, line, findings);
        return;
    case CommandForm::programFile:
        checkProgramFile(context, what, command, line, findings);
        return;
    // Nothing is looked up, as the drive belongs to the user's machine: "D:\setup.exe" is only
    // reported as being on drive D:.
    case CommandForm::drivePath:
        findings.warning(line, what + " is on drive " + command.substr(0, 2) +
                                   ", which the CD cannot guarantee on the user's machine");
        return;
    case CommandForm::webAddress:
        if (!isOpenableWebAddress(command))
            findings.warning(line, what + " is not a web address the browser can open: it must "
                                          "begin with \"http://\", \"https://\" or \"ftp://\" "
                                          "and a host");
        return;
    // Takes the bare label rather than `what`, because checkSubMenu words the command differently
    // in its messages.
    case CommandForm::subMenu:
        checkSubMenu(context, label, command, line, findings);
        return;
    }
}

} // namespace orv::check
