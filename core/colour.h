#pragma once

namespace orv {

// A text colour as its three components, 0..255 each.
struct ColourComponents {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const ColourComponents&) const = default;
};

// The packed colour red + 256 × green + 65536 × blue (red in the low byte).
// A component outside 0..255 is taken as the nearer end of that range, so the
// result is always a colour and never overflows.
int colourValue(int red, int green, int blue);
int colourValue(const ColourComponents& colour);

// The components of a packed colour: the low byte is red, the next green, the
// one above blue. Bits above those three bytes are ignored, and every
// component is 0..255 for any input, negative ones included.
ColourComponents splitColour(int packed);

} // namespace orv
