#include "checker/finding.h"

#include <cstdio>

namespace orv::check {
namespace {

const char* severityName(Severity severity) {
    return severity == Severity::error ? "error" : "warning";
}

} // namespace

namespace {

// Whether the byte at `i` begins a control character: a C0 control, DEL,
// or the lead byte of a C1 control in UTF-8.
bool startsControl(const unsigned char* bytes, std::size_t i, std::size_t size) {
    const unsigned char c = bytes[i];
    return c < 0x20 || c == 0x7F ||
           (c == 0xC2 && i + 1 < size && bytes[i + 1] >= 0x80 && bytes[i + 1] <= 0x9F);
}

} // namespace

std::string escapeControls(const std::string& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::string out;
    out.reserve(size);
    std::size_t plain = 0; // where the bytes not yet copied begin
    for (std::size_t i = 0; i < size; ++i) {
        if (!startsControl(bytes, i, size))
            continue;
        out.append(text, plain, i - plain);
        char escape[8];
        const unsigned char c = bytes[i];
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == 0xC2) {
            std::snprintf(escape, sizeof escape, "\\u%04x", bytes[++i]);
            out += escape;
        } else {
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        }
        plain = i + 1;
    }
    out.append(text, plain, size - plain);
    return out;
}

std::string formatFinding(const Finding& f) {
    // Appended piece by piece: GCC 12 warns, wrongly, about "literal" + string here.
    std::string text = escapeControls(f.file);
    if (f.line > 0) {
        text += ':';
        text += std::to_string(f.line);
    }
    text += ": ";
    text += severityName(f.severity);
    text += ": ";
    text += escapeControls(f.message);
    return text;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace orv::check
