/*
 * Words what a button's command would do, without doing it. The form of the command picks the
 * sentence and names the place; for the three path forms a TargetKind, which targetKind can work
 * out beforehand from the path, picks the verb.
 */
#include "show/command_sentence.h"

#include "core/file_names.h"
#include "show/command_form.h"

namespace orv {
namespace {

bool endsWithSeparator(const std::string& path) {
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

// The last name of a path, after its last "\", "/" or drive colon.
std::string lastName(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool namesProgram(const std::string& path) {
    const std::string name = foldNameCase(lastName(path));
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    // The text after the last dot decides: "setup.exe.txt" gives "txt", a document. The name is
    // already folded, so "SETUP.EXE" matches "exe".
    const std::string extension = name.substr(dot + 1);
    for (const char* program : {"exe", "com", "bat", "cmd", "pif"})
        if (extension == program)
            return true;
    return false;
}

std::string action(const std::string& target, const std::string& argument, TargetKind kind) {
    switch (kind) {
    case TargetKind::directory:
        return "Would open the directory " + target + " in the file explorer";
    case TargetKind::program:
        return "Would start " + target +
               (argument.empty() ? std::string() : " with the argument " + argument);
    case TargetKind::document:
        break;
    }
    return "Would open " + target;
}

} // namespace

TargetKind targetKind(const std::string& path, bool foundAsDirectory) {
    if (foundAsDirectory || endsWithSeparator(path))
        return TargetKind::directory;
    // "C:\windows" has no dot in its last name and becomes a directory, while "\windows" is a CD
    // path, skips this test and ends up as a document unless it was found on disk as a directory.
    if (check::commandForm(path) == check::CommandForm::drivePath &&
        lastName(path).find('.') == std::string::npos)
        return TargetKind::directory;
    return namesProgram(path) ? TargetKind::program : TargetKind::document;
}

std::string commandSentence(const std::string& command, const std::string& argument,
                            TargetKind kind) {
    using check::CommandForm;
    switch (check::commandForm(command)) {
    case CommandForm::exitButton:
        return "Would close the menu";
    case CommandForm::subMenu:
        return "Would open the menu " + command;
    case CommandForm::webAddress:
        return "Would open " + command + " in the browser";
    case CommandForm::cdPath:
        return action(command, argument, kind) + ", on the CD";
    case CommandForm::drivePath:
        return action(command, argument, kind) + ", on drive " + command.substr(0, 2) +
               " of the user's machine";
    case CommandForm::programFile:
        // Drops the leading "%". A directory is worded as a document here, so "%docs\" gives
        // "Would open docs\, in the player's own directory".
        return action(command.substr(1), argument,
                      kind == TargetKind::directory ? TargetKind::document : kind) +
               ", in the player's own directory";
    }
    return {};
}

} // namespace orv
