/*
 * Checks the colour picker without a window: the twip layout as a table of cases, and the model's
 * two steps, pointerMoved, which changes the swatch only, and pick, which writes the colour to the
 * canvas and marks the menu modified. PickerFixture gives the model tests an editor in a known
 * state.
 */
#include "core/colour.h"
#include "editor/dialogs/colour_picker_model.h"
#include "tests/editor/editor_test_fixture.h"

#include <gtest/gtest.h>

namespace orv::testing {
namespace {

TEST(ColourPickerLayout, NeverNarrowerThanTheInstructionAndNotClipped) {
    struct Case {
        const char* name;
        int width;
        int height;
        int tpp;
        double frameWidth;
        double frameHeight;
        PickerLayout layout;
    };
    // The layout lists outer width, outer height and the top of the row under the picture. For 100
    // x 50 at 15 twips, 1500 is raised to 4455, the row starts at 750 + 120 = 870, and the height
    // is 750 + 675 = 1425.
    const Case cases[] = {
        {"narrow", 100, 50, 15, 0, 0, {4455, 1425, 870}},
        {"exactly as wide as the text", 297, 50, 15, 0, 0, {4455, 1425, 870}},
        {"one pixel wider", 298, 50, 15, 0, 0, {4470, 1425, 870}},
        {"wide", 640, 480, 15, 0, 0, {9600, 7875, 7320}},
        {"wide with a frame", 640, 480, 15, 120, 450, {9720, 8325, 7320}},
        // The label's edge is compared with the outer width.
        {"narrow with a frame", 290, 50, 15, 120, 450, {4470, 1875, 870}},
        {"narrow at 12 twips", 300, 40, 12, 0, 0, {4455, 1119, 576}},
        {"larger than the screen", 2000, 1500, 15, 0, 0, {30000, 23175, 22620}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colourPickerLayout(c.width, c.height, c.tpp, c.frameWidth, c.frameHeight),
                  c.layout);
    }
}

struct PickerFixture : EditorFixture {
    PickerFixture() {
        writeMenu("orvamenu.ini", menuLines(1));
        startEditor();
        model->canvas().setTextColour(1, 2, 3);
        model->canvas().placeTextArea();
        // Cleared last, since the setup itself may set it; only a pick should raise it afterwards.
        model->flags().modified = false;
    }
};

TEST(ColourPicker, TheSwatchFollowsThePointer) {
    PickerFixture f;
    ColourPickerModel picker(f.model->canvas(), f.model->flags());
    EXPECT_EQ(picker.swatch(), std::nullopt);
    picker.pointerMoved(0x0080FF);
    EXPECT_EQ(picker.swatch(), std::optional<int>(0x0080FF));
    picker.pointerMoved(0x7F123456); // bits above the three bytes are no colour
    EXPECT_EQ(picker.swatch(), std::optional<int>(0x123456));
    // Moving picks nothing.
    EXPECT_EQ(f.model->canvas().state().textRed, 1);
    EXPECT_FALSE(picker.picked());
    EXPECT_FALSE(f.model->flags().modified);
}

TEST(ColourPicker, APickSetsTheComponentsAppliesThemAndMarksTheMenuModified) {
    struct Case {
        int packed;
        int red;
        int green;
        int blue;
    };
    // Red is the lowest byte: 255 + 128 * 256 is red 255, green 128. The case 1, 2, 3 equals the
    // fixture's own colour and must still mark the menu modified.
    const Case cases[] = {
        {0xFFFFFF, 255, 255, 255},
        {0, 0, 0, 0},
        {255 + 128 * 256, 255, 128, 0},
        {0x030201, 1, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packed);
        // A fresh editor per case, so that a flag set by one pick cannot pass the next case.
        PickerFixture f;
        ColourPickerModel picker(f.model->canvas(), f.model->flags());
        picker.pick(c.packed);
        const CanvasState& s = f.model->canvas().state();
        EXPECT_EQ((ColourComponents{s.textRed, s.textGreen, s.textBlue}),
                  (ColourComponents{c.red, c.green, c.blue}));
        EXPECT_EQ((ColourComponents{s.labelRed, s.labelGreen, s.labelBlue}),
                  (ColourComponents{c.red, c.green, c.blue}));
        EXPECT_TRUE(picker.picked());
        EXPECT_TRUE(f.model->flags().modified);
    }
}

} // namespace
} // namespace orv::testing
