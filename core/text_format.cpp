#include "core/text_format.h"

#include <cmath>

namespace orv {
namespace {

constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 72;

} // namespace

std::vector<std::string> sizeChoices() {
    std::vector<std::string> choices;
    for (int size = kSmallestSize; size <= kLargestSize; ++size)
        choices.push_back(std::to_string(size));
    return choices;
}

std::optional<int> sizeChoiceIndexFor(double size) {
    // Compared as a double first, so that no size, however large, is
    // converted to an integer it does not fit.
    const double rounded = std::floor(size + 0.5);
    if (!(rounded >= kSmallestSize && rounded <= kLargestSize))
        return std::nullopt;
    return static_cast<int>(rounded) - kSmallestSize;
}

std::optional<StyleFlags> styleFlags(int styleIndex) {
    switch (styleIndex) {
    case 0:
        return StyleFlags{false, false};
    case 1:
        return StyleFlags{true, false};
    case 2:
        return StyleFlags{false, true};
    case 3:
        return StyleFlags{true, true};
    default:
        return std::nullopt;
    }
}

int styleIndexFor(bool bold, bool italic) {
    return (bold ? 1 : 0) + (italic ? 2 : 0);
}

} // namespace orv
