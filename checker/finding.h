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
std::string formatFinding(const Finding& finding);

// "\"text\"": a name or command quoted for a message.
std::string quoted(const std::string& text);

} // namespace orv::check
