#include "core/colour.h"

#include <algorithm>
#include <cstdint>

namespace orv {

int colourValue(int red, int green, int blue) {
    const auto byte = [](int component) { return std::clamp(component, 0, 255); };
    return byte(red) + 256 * byte(green) + 65536 * byte(blue);
}

int colourValue(const ColourComponents& colour) {
    return colourValue(colour.red, colour.green, colour.blue);
}

ColourComponents splitColour(int packed) {
    // Through an unsigned value, the remainders are those of a floor division,
    // which keeps every component in 0..255 for negative values too.
    const auto bits = static_cast<std::uint32_t>(packed);
    return {static_cast<int>(bits % 256), static_cast<int>((bits / 256) % 256),
            static_cast<int>((bits / 65536) % 256)};
}

} // namespace orv
