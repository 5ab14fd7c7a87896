#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// The text area's format as both programs edit it: a size from a list of
// whole points, one of four style options, underline and a colour.

// The size list: "4", "5", ... "72". Entry i is the number i + 4.
std::vector<std::string> sizeChoices();

// The entry of the size list for a stored size. Sizes are rounded with halves
// going up (9.75 gives "10", 4.5 gives "5"). Nothing for a size that rounds
// outside 4..72, and for a size that is not a finite number.
std::optional<int> sizeChoiceIndexFor(double size);

struct StyleFlags {
    bool bold = false;
    bool italic = false;
    bool operator==(const StyleFlags&) const = default;
};

// The captions of the four style options, index 0..3.
inline constexpr std::array<const char*, 4> kStyleCaptions{"Normal", "Bold", "Italic", "Both"};

// Bold and italic of style option 0..3; nothing for any other index, so that
// the caller keeps the flags it has.
std::optional<StyleFlags> styleFlags(int styleIndex);

// The style option for a pair of flags: 0 neither, 1 bold, 2 italic, 3 both.
int styleIndexFor(bool bold, bool italic);

} // namespace orv
