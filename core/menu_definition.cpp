/*
 * Packs a text with line breaks into one line and unpacks it again, using a marker character for
 * the break, and cuts the version from the end of a menu file's header line.
 */
#include "core/menu_definition.h"
#include "core/utf8_text.h"

namespace orv {
namespace {
const std::string kMarker = "\xC2\xB6"; // "¶" in UTF-8
}

std::string encodeLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\r')
            out += kMarker;
        else if (c != '\n')
            out.push_back(c);
    }
    return out;
}

std::string decodeLineBreaks(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        if (line.compare(i, kMarker.size(), kMarker) == 0) {
            out += "\r\n";
            i += kMarker.size();
        } else {
            out.push_back(line[i++]);
        }
    }
    return out;
}

std::string formatVersion(const std::string& headerLine) {
    // Count characters, not bytes: a continuation byte of UTF-8 starts no character.
    std::size_t start = headerLine.size();
    // A header that ends in "Version: 4.1.0" gives "4.1.0", the form in which the reader compares
    // it with the old versions.
    int characters = 0;
    while (start > 0 && characters < 5) {
        --start;
        if (!isUtf8Continuation(headerLine[start]))
            ++characters;
    }
    return headerLine.substr(start);
}

} // namespace orv
