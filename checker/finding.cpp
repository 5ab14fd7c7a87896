#include "finding.h"

namespace orv::check {
namespace {

const char* severityName(Severity severity) {
    return severity == Severity::error ? "error" : "warning";
}

} // namespace

std::string formatFinding(const Finding& f) {
    // Appended piece by piece: GCC 12 warns, wrongly, about "literal" + string here.
    std::string text = f.file;
    if (f.line > 0) {
        text += ':';
        text += std::to_string(f.line);
    }
    text += ": ";
    text += severityName(f.severity);
    text += ": ";
    text += f.message;
    return text;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace orv::check
