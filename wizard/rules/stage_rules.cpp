/*
 * Supplies the wizard's starting background, its position labels and the main window's place, each
 * computed from the arguments and fixed values alone.
 */
#include "wizard/rules/stage_rules.h"

#include "core/file_names.h"

#include <array>

namespace orv {
namespace {

// Cancel's right edge, and the height of the main window.
constexpr double kCancelRightTwips = 3720 + 1215;
constexpr double kWindowHeightTwips = 5295;

} // namespace

std::optional<std::size_t> chooseDefaultBackground(const std::vector<std::string>& names) {
    if (names.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name shorter than four characters is compared whole and cannot match. For "ocean.bmp"
        // and "Main.bmp" the result is index 1.
        const std::string start = foldNameCase(names[i]).substr(0, 4);
        if (start == "logo" || start == "back" || start == "main")
            return i;
    }
    return 0;
}

std::optional<std::string> positionLabel(int index) {
    static constexpr std::array<const char*, 5> kLabels = {"Middle of Screen", "Top Left Corner",
                                                           "Top Right Corner", "Bottom Left Corner",
                                                           "Bottom Right Corner"};
    // Tested before the cast, since a negative index would turn into a huge unsigned one.
    if (index < 0 || index >= static_cast<int>(kLabels.size()))
        return std::nullopt;
    return kLabels[static_cast<std::size_t>(index)];
}

WizardWindowPlace wizardWindowPlace(double screenWidthTwips, double screenHeightTwips,
                                    int twipsPerPixel) {
    WizardWindowPlace place;
    // At 15 twips per pixel the width is 4935 + 240 = 5175; on a screen 15360 twips wide, left is
    // then 10185 / 4 = 2546.25.
    place.width = kCancelRightTwips + 16.0 * twipsPerPixel;
    place.height = kWindowHeightTwips;
    place.left = (screenWidthTwips - place.width) / 4;
    place.top = (screenHeightTwips - place.height) / 4;
    return place;
}

} // namespace orv
