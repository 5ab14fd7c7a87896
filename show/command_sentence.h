#pragma once

#include <string>

namespace orv {

// What a path command points at, as far as the sentence of the test run is
// concerned: the player opens a document, starts a program with the
// argument, or opens a directory in the file explorer.
enum class TargetKind { document, program, directory };

// The kind a path command asks for. A closing "\" (or "/") names a directory,
// and so does a path found on disk as one. A drive path whose last name has
// no extension ("C:\windows") is taken as a directory too, as authors write
// it. A program is a name ending in .exe, .com, .bat, .cmd or .pif, in any
// letter case; anything else is a document.
TargetKind targetKind(const std::string& path, bool foundAsDirectory);

// The sentence the test run shows for a command it does not carry out,
// "Would start \setup\setup.exe with the argument -q, on the CD". The
// argument is named only for a program, since the player hands it on only
// when it starts one. Exit buttons and sub-menus give what the player would
// do with them too, though the test run carries those out itself.
std::string commandSentence(const std::string& command, const std::string& argument,
                            TargetKind kind);

} // namespace orv
