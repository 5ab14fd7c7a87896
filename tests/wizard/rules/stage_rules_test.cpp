/*
 * Checks three rules by calling each with literal values and comparing what it returns: which name
 * in a list becomes the default background, which text belongs to a position number, and where the
 * window goes. No window is created, and screen sizes are passed in as twips.
 */
#include "wizard/rules/stage_rules.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ChooseDefaultBackground, FirstNameStartingWithAKnownWordElseTheFirst) {
    struct Case {
        std::vector<std::string> names;
        std::optional<std::size_t> chosen;
    };
    // Matching ignores case and looks only at the start of a name: "MAIN.BMP" is chosen,
    // "blogo.bmp" is not. An empty list has no index to give.
    const Case cases[] = {
        {{"aardvark.bmp", "Back01.bmp", "logo.bmp"}, 1},
        {{"aardvark.bmp", "zebra.bmp"}, 0},
        {{"x.bmp", "MAIN.BMP", "logo.bmp"}, 1},
        {{"a.bmp", "b.bmp", "Logo2.bmp"}, 2},
        {{"lo.bmp", "bac.bmp", "mai.bmp"}, 0}, // shorter than the words
        {{"a.bmp", "blogo.bmp", "xback.bmp"}, 0},
        {{"only.bmp"}, 0},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.empty() ? std::string("empty") : c.names.front());
        EXPECT_EQ(chooseDefaultBackground(c.names), c.chosen);
    }
}

TEST(PositionLabel, FiveTextsAndNothingElse) {
    EXPECT_EQ(positionLabel(0), "Middle of Screen");
    EXPECT_EQ(positionLabel(1), "Top Left Corner");
    EXPECT_EQ(positionLabel(2), "Top Right Corner");
    EXPECT_EQ(positionLabel(3), "Bottom Left Corner");
    EXPECT_EQ(positionLabel(4), "Bottom Right Corner");
    EXPECT_EQ(positionLabel(5), std::nullopt);
    EXPECT_EQ(positionLabel(-1), std::nullopt);
}

TEST(WizardWindowPlace, AQuarterOfTheFreeSpace) {
    const WizardWindowPlace at15 = wizardWindowPlace(1024 * 15.0, 768 * 15.0, 15);
    EXPECT_DOUBLE_EQ(at15.width, 5175);
    EXPECT_DOUBLE_EQ(at15.height, 5295);
    EXPECT_DOUBLE_EQ(at15.left, (15360 - 5175) / 4.0);
    EXPECT_DOUBLE_EQ(at15.top, (11520 - 5295) / 4.0);
    const WizardWindowPlace at12 = wizardWindowPlace(1000, 800, 12);
    // The width is 4935 twips plus 16 pixels: 192 at 12 twips per pixel, 240 at 15, hence 5175
    // above.
    EXPECT_DOUBLE_EQ(at12.width, 4935 + 192);
    // A screen narrower than the window gives a negative position, here -1031.75; it is not
    // clamped to 0.
    EXPECT_DOUBLE_EQ(at12.left, (1000 - 5127) / 4.0);
    EXPECT_DOUBLE_EQ(at12.top, (800 - 5295) / 4.0);
}

} // namespace
} // namespace orv
