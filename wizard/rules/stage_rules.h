#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orv {

// The background a new menu starts with, from the bitmap names of a
// directory in list order: the first whose first four characters, in lower
// case, are "logo", "back" or "main", else the first name; nothing for an
// empty list.
std::optional<std::size_t> chooseDefaultBackground(const std::vector<std::string>& names);

// The text under the drawn monitor for location option 0..4; nothing for any
// other index, so the label keeps its text.
std::optional<std::string> positionLabel(int index);

// Where the main window stands, in twips: its outer width reaches 16 pixels
// past the Cancel button, and it stands at a quarter of the free screen space
// on both axes (not in the middle). Negative when the screen is smaller.
struct WizardWindowPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
WizardWindowPlace wizardWindowPlace(double screenWidthTwips, double screenHeightTwips,
                                    int twipsPerPixel);

} // namespace orv
