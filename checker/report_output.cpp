/*
 * Writes a finished CheckReport as plain text or as one JSON document, without changing it. Both
 * forms take their totals from the findings themselves, through countOf. The JSON form must stay
 * valid UTF-8 even when a file name is not, so utf8Length judges each sequence: jsonString
 * replaces what it rejects, and bytesField adds the exact bytes beside it.
 */
#include "checker/report_output.h"

#include <algorithm>
#include <cstdio>

namespace orv::check {
namespace {

// Length of the valid UTF-8 sequence at `i`, or 0 when the byte there does
// not start one.
std::size_t utf8Length(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    // These bounds are for the second byte only; later bytes may be anything from 0x80 to 0xBF.
    unsigned int low = 0x80;
    unsigned int high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0, a second byte below 0xA0 would spell a character that fits in two bytes;
        // after 0xED, one above 0x9F would give a surrogate. UTF-8 allows neither.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // Likewise 0xF0 with less than 0x90 would fit in three bytes, and 0xF4 with more than 0x8F
        // would pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test must come first: it keeps the reads of the later bytes inside the text when
    // a sequence is cut off at the end.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = utf8Length(text, i);
        // Moves on by a single byte, so that a good character right after a bad byte is kept. A
        // text ending in the cut-off sequence E2 82 gets two replacement characters.
        if (length == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
    return out + "\"";
}

bool isValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8Length(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// `, "<field>_bytes": "<hex>"` for a text that is not valid UTF-8: its bytes
// exactly, two lowercase hex digits each, so that a file name is never lost
// to the replacement characters of its readable form.
std::string bytesField(const char* field, const std::string& text) {
    // A valid text loses nothing in jsonString, so it gets no extra field.
    if (isValidUtf8(text))
        return "";
    static const char digits[] = "0123456789abcdef";
    std::string out = ", \"" + std::string(field) + "_bytes\": \"";
    for (const char c : text) {
        // The cast comes before the shift because char may be signed, and a negative value would
        // index outside the digits. The byte 0xE9 gives "e9".
        out += digits[static_cast<unsigned char>(c) >> 4];
        out += digits[static_cast<unsigned char>(c) & 15];
    }
    return out + "\"";
}

std::string plural(long long n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

long long countOf(const CheckReport& report, Severity severity) {
    return std::count_if(report.findings.begin(), report.findings.end(),
                         [severity](const Finding& f) { return f.severity == severity; });
}

} // namespace

std::string reportText(const CheckReport& report) {
    std::string out;
    for (const Finding& f : report.findings)
        out += formatFinding(f) + "\n";
    // The findings above already tell why the first menu failed; counts would suggest that a check
    // took place.
    if (report.setUnreadable)
        return out + "Could not check the menu set.\n";
    return out + "Checked " + plural(report.menusChecked, "menu") + ": " +
           plural(countOf(report, Severity::error), "error") + ", " +
           plural(countOf(report, Severity::warning), "warning") + ".\n";
}

std::string reportJson(const CheckReport& report) {
    std::string out = "{\"menus\": " + std::to_string(report.menusChecked) + ", \"findings\": [";
    for (std::size_t i = 0; i < report.findings.size(); ++i) {
        const Finding& f = report.findings[i];
        // The comma goes before each finding but the first, since JSON allows none after the last.
        out += i == 0 ? "\n  " : ",\n  ";
        out += "{\"file\": " + jsonString(f.file) + bytesField("file", f.file) +
               ", \"line\": " + std::to_string(f.line) + ", \"severity\": \"" +
               (f.severity == Severity::error ? "error" : "warning") +
               "\", \"message\": " + jsonString(f.message) + bytesField("message", f.message) + "}";
    }
    // An empty list closes on the same line, as "[]".
    out += report.findings.empty() ? "]" : "\n]";
    return out + ", \"errors\": " + std::to_string(countOf(report, Severity::error)) +
           ", \"warnings\": " + std::to_string(countOf(report, Severity::warning)) + "}\n";
}

} // namespace orv::check
