#include "core/menu_definition.h"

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
    int characters = 0;
    while (start > 0 && characters < 5) {
        --start;
        if ((static_cast<unsigned char>(headerLine[start]) & 0xC0) != 0x80)
            ++characters;
    }
    return headerLine.substr(start);
}

StripPoint stripPosition(int k, double firstLeft, double firstTop, double width, double height,
                         double gap, int orientation) {
    if (orientation == 0)
        return {firstLeft, firstTop + k * (height + gap)};
    return {firstLeft + k * (width + gap), firstTop};
}

StripSize stripExtent(int n, double width, double height, double gap, int orientation) {
    const double along = n > 0 ? (n - 1) * gap : 0;
    if (orientation == 0)
        return {width, n * height + along};
    return {n * width + along, height};
}

} // namespace orv
