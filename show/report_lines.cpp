/*
 * Writes a text or a box as one report field; line breaks in a text cannot split its line.
 */
#include "show/report_lines.h"

namespace orv {

std::string reportText(const std::string& text) {
    std::string result;
    for (const char c : text) {
        // Escaping "\" too keeps a written "\n" apart from a line feed.
        if (c == '\\')
            result += "\\\\";
        else if (c == '\r')
            result += "\\r";
        else if (c == '\n')
            result += "\\n";
        else
            result += c;
    }
    return result;
}

std::string reportBox(const PixelBox& box) {
    return std::to_string(box.left) + " " + std::to_string(box.top) + " " +
           std::to_string(box.width) + " " + std::to_string(box.height);
}

} // namespace orv
