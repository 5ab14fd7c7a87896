#pragma once

#include "core/menu_definition.h"
#include "platform/system/random_source.h"
#include "show/geometry.h"

#include <string>
#include <vector>

namespace orv {

// Where the gap preview of "Buttons - Settings" puts sample buttons 2 and 3.
struct GapPreview {
    TwipRect second;
    TwipRect third;
    bool secondVisible = true;
    bool thirdVisible = true;
    bool operator==(const GapPreview&) const = default;
};

// Lays sample buttons 2 and 3 out after `first`, the size of `first` each,
// `gap` pixels apart, below it for orientation 0 and to its right for any
// other value. A button shows only while it lies wholly inside `area` along
// the strip; in a horizontal strip button 2 always shows.
GapPreview gapPreview(int orientation, int gap, const TwipRect& first, const TwipRect& area,
                      int twipsPerPixel);

struct TwipsSize {
    double width = 0;
    double height = 0;
    bool operator==(const TwipsSize&) const = default;
};

// The size stage's sample button for a button of width x height pixels.
TwipsSize sampleSize(int width, int height, int twipsPerPixel);

// The longest caption of entries 1..buttonTotal (entry 0 is never a button
// of the menu), counted in characters as stored, "&" marks included; of
// equal ones the earlier wins. Empty when there are no buttons. A total
// beyond the entries there are is cut to them.
std::string findLongestCaption(const std::vector<MenuButton>& buttonEntries, int buttonTotal);

// The answer to a click on a sample button.
struct SampleClick {
    std::string text;
    int count = 0; // the new sampleClickCount
    bool operator==(const SampleClick&) const = default;
};

// Counts the click and picks its message: a fixed one for clicks 1 to 12
// (the first seeds `random`), and from the thirteenth on one of the last two
// by a draw, the count staying at 12 so that every later click draws again.
SampleClick sampleClickMessage(int sampleClickCount, RandomSource& random);

inline constexpr const char* kLongestCaptionPlaced =
    "The largest caption has now been placed into the sample button.";
inline constexpr const char* kLongestCaptionLabel = "Longest caption is...";
inline constexpr const char* kSearchingLabel = "Searching...";

} // namespace orv
