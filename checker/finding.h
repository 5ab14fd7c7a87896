#pragma once

#include <string>
#include <vector>

namespace orv::check {

enum class Severity { error, warning };

// One fault of a menu set, told as compilers tell theirs so that editors and
// build logs can jump to it. `line` is 0 for a finding about a whole file.
struct Finding {
    std::string file;
    int line = 0;
    Severity severity = Severity::error;
    std::string message;
};

// "file:line: error: message", or "file: warning: message" without a line.
// Control characters in the file name and the message are written as
// escapes (see escapeControls), so that a finding is always one line and a
// name cannot drive the terminal.
std::string formatFinding(const Finding& finding);

// `text` with its control characters as escapes: "\n", "\r" and "\t", the
// other C0 controls and DEL as "\x1b", and the C1 controls (U+0080 to
// U+009F) as "\u009b". Every other byte stays as it is.
std::string escapeControls(const std::string& text);

// "\"text\"": a name or command quoted for a message.
std::string quoted(const std::string& text);

} // namespace orv::check
