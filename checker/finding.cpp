#include "finding.h"

namespace orv::check {
namespace {

const char* severityName(Severity severity) {
    return severity == Severity::error ? "error" : "warning";
}

} // namespace

std::string formatFinding(const Finding& f) {
    std::string text = f.file;
    if (f.line > 0)
        text += ":" + std::to_string(f.line);
    return text + ": " + severityName(f.severity) + ": " + f.message;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace orv::check
