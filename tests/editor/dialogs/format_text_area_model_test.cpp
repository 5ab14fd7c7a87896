/*
 * Checks the Format Text Area logic without a window, against a started editor and a scripted
 * layer that supplies answers and records what was shown. A FormatTextAreaModel reads the canvas
 * when it is opened, keeps the choices and a live sample to itself, and writes them to the canvas
 * only in confirm(). The tests follow that path: opening, changing controls, asking for a colour
 * component, confirming, leaving without confirming, and placing the window. Each test makes its
 * own fixture, so nothing carries over between them.
 */
#include "editor/dialogs/format_text_area_model.h"
#include "tests/editor/editor_test_fixture.h"

#include <gtest/gtest.h>

namespace orv::testing {
namespace {

using Kind = ScriptedWindowLayer::Kind;

// A started editor whose text area is 9.75-point italic underlined text in
// 10, 20, 30, showing "Hover", with the default text "Welcome" and "here" on
// two lines.
struct FormatFixture : EditorFixture {
    FormatFixture() {
        writeMenu("orvamenu.ini", menuLines(1));
        startEditor();
        canvas().setTextFont(10, false, true, true);
        canvas().setTextColour(10, 20, 30);
        canvas().setDefaultText("Welcome\r\nhere");
        canvas().showText("Hover");
        // Cleared after the setup calls, so that a flag or a shown window found later comes from
        // the dialog under test.
        model->flags().modified = false;
        layer.shown.clear();
    }
    CanvasModel& canvas() { return model->canvas(); }
    FormatTextAreaModel open() { return FormatTextAreaModel(layer, canvas(), model->flags()); }
};

TEST(FormatTextAreaOpen, ReadsTheTextAreaIntoTheControlsAndTheSample) {
    FormatFixture f;
    const FormatTextAreaModel dialog = f.open();
    // The list runs from "4" to "72" in steps of one, so an entry's index is its size less 4. The
    // held 9.75 rounds to 10, and 10 - 4 = 6.
    EXPECT_EQ(dialog.sizeIndex(), std::optional<int>(6)); // "10"
    EXPECT_EQ(dialog.styleIndex(), 2);                    // "Italic"
    EXPECT_TRUE(dialog.underline());
    EXPECT_EQ(dialog.slider(0), 10);
    EXPECT_EQ(dialog.slider(1), 20);
    EXPECT_EQ(dialog.slider(2), 30);
    EXPECT_EQ(dialog.defaultText(), "Welcome\r\nhere");
    const TextSample& sample = dialog.sample();
    EXPECT_EQ(sample.text, "Hover");
    EXPECT_FLOAT_EQ(sample.fontSize, 9.75f);
    EXPECT_FALSE(sample.bold);
    EXPECT_TRUE(sample.italic);
    EXPECT_TRUE(sample.underline);
    EXPECT_EQ(sample.colour, (ColourComponents{10, 20, 30}));
    EXPECT_TRUE(f.layer.shown.empty());
}

TEST(FormatTextAreaOpen, SelectsTheSizeEntryOrNoneAndKeepsTheInitialSample) {
    // The canvas keeps the size the screen gives (whole pixels at 96 dpi):
    // 10 becomes 9.75, 72.5 becomes 72.75.
    struct Case {
        float requested;
        float held;
        std::optional<int> index;
        float sampleSize;
    };
    // The held size, not the requested one, is rounded to find the entry. 4.5 rounds up to 5,
    // index 1, and the sample then takes entry "5" as the screen gives it: 5 * 96 / 72 = 6.67, so
    // 7 pixels, which is 5.25 points. 2.25 and 3.0 fall below the list and 72.75 rounds to 73,
    // above it; these select nothing and the sample stays at its initial 8.25.
    const Case cases[] = {
        {10, 9.75f, 6, 9.75f},   {8.25f, 8.25f, 4, 8.25f}, {4.5f, 4.5f, 1, 5.25f},
        {72, 72, 68, 72},        {2, 2.25f, {}, 8.25f},    {72.5f, 72.75f, {}, 8.25f},
        {3.3f, 3.0f, {}, 8.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        FormatFixture f;
        f.canvas().setTextFont(c.requested, false, false, false);
        ASSERT_FLOAT_EQ(f.canvas().state().font.size, c.held);
        const FormatTextAreaModel dialog = f.open();
        EXPECT_EQ(dialog.sizeIndex(), c.index);
        EXPECT_FLOAT_EQ(dialog.sample().fontSize, c.sampleSize);
    }
}

TEST(FormatTextAreaOpen, ComponentsBeyondTheSlidersShowAtTheNearerEnd) {
    FormatFixture f;
    f.canvas().setTextColour(300, -5, 255);
    const FormatTextAreaModel dialog = f.open();
    EXPECT_EQ(dialog.slider(0), 255);
    EXPECT_EQ(dialog.slider(1), 0);
    EXPECT_EQ(dialog.slider(2), 255);
}

TEST(FormatTextAreaSample, FollowsEveryControlAtOnce) {
    FormatFixture f;
    FormatTextAreaModel dialog = f.open();
    // 14 points are 18.67 pixels at 96 dpi; 19 whole pixels are 14.25 points.
    dialog.chooseSize(10); // "14", which the screen makes 14.25
    EXPECT_EQ(dialog.sizeIndex(), std::optional<int>(10));
    EXPECT_FLOAT_EQ(dialog.sample().fontSize, 14.25f);
    dialog.chooseSize(0); // "4", which the screen makes 3.75
    EXPECT_EQ(dialog.sizeIndex(), std::optional<int>(0));
    EXPECT_FLOAT_EQ(dialog.sample().fontSize, 3.75f);
    // -1 and 69 lie just outside the indexes 0 to 68. They are ignored, not moved to the nearest
    // entry; starting from 10 makes either mistake visible.
    dialog.chooseSize(10);
    dialog.chooseSize(-1);
    dialog.chooseSize(69);
    EXPECT_EQ(dialog.sizeIndex(), std::optional<int>(10));
    EXPECT_FLOAT_EQ(dialog.sample().fontSize, 14.25f);

    // The rows run in order on one dialog. 4 and -1 are no styles, so they must leave the 2 chosen
    // by the row before them; moving the rows changes what they expect.
    const struct {
        int index;
        int selected;
        bool bold;
        bool italic;
    } styles[] = {{0, 0, false, false}, {1, 1, true, false}, {3, 3, true, true},
                  {2, 2, false, true},  {4, 2, false, true}, {-1, 2, false, true}};
    for (const auto& s : styles) {
        SCOPED_TRACE(s.index);
        dialog.chooseStyle(s.index);
        EXPECT_EQ(dialog.styleIndex(), s.selected);
        EXPECT_EQ(dialog.sample().bold, s.bold);
        EXPECT_EQ(dialog.sample().italic, s.italic);
    }

    dialog.setUnderline(false);
    EXPECT_FALSE(dialog.sample().underline);
    // Values stop at the ends of 0 to 255, so 300 becomes 255 and -1 becomes 0, while an index
    // beyond the three sliders is ignored.
    dialog.setSlider(0, 100);
    dialog.setSlider(1, 300);
    dialog.setSlider(2, -1);
    dialog.setSlider(3, 7);
    EXPECT_EQ(dialog.sample().colour, (ColourComponents{100, 255, 0}));
    dialog.setDefaultText("New");
    EXPECT_EQ(dialog.defaultText(), "New");
    // The sample does not follow the default text.
    EXPECT_EQ(dialog.sample().text, "Hover");
}

TEST(FormatTextAreaComponent, ProposesTheCanvasValueAndSetsValidAnswers) {
    struct Case {
        std::string answer;
        int slider;
        bool invalid;
    };
    // An answer is rounded before its range is checked: -0.4 becomes 0 and passes, 255.6 becomes
    // 256 and is refused. Halves go to the even number, so 12.5 gives 12 and 13.5 gives 14. An
    // empty answer leaves the slider at 100 without a message.
    const Case cases[] = {
        {"255", 255, false}, {"0", 0, false},    {"-0.4", 0, false},   {"12.5", 12, false},
        {"13.5", 14, false}, {"", 100, false},   {"255.6", 100, true}, {"256", 100, true},
        {"-1", 100, true},   {"abc", 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        FormatFixture f;
        FormatTextAreaModel dialog = f.open();
        // Moves the slider away from the canvas's 10, so that the proposed value shows which of
        // the two it came from.
        dialog.setSlider(0, 100);
        f.layer.inputs = {c.answer};
        dialog.askComponent(0);
        EXPECT_EQ(f.layer.lastInputDefault, "10"); // the canvas's red, not the slider's 100
        EXPECT_EQ(dialog.slider(0), c.slider);
        EXPECT_EQ(dialog.sample().colour.red, c.slider);
        std::vector<ScriptedWindowLayer::Shown> shown = {
            {Kind::input, "Please enter the Red color value (a integer value between 0 and 255).",
             "Set Color Value", MessageIcon::none}};
        if (c.invalid)
            shown.push_back({Kind::message, "Entry must be a number between 0 and 255.",
                             "Orvanta Menu Editor", MessageIcon::none});
        EXPECT_EQ(f.layer.shown, shown);
    }
}

TEST(FormatTextAreaComponent, EachButtonAsksForItsOwnComponent) {
    const struct {
        int index;
        const char* name;
        const char* proposed;
    } cases[] = {{1, "Green", "20"}, {2, "Blue", "30"}};
    for (const auto& c : cases) {
        FormatFixture f;
        FormatTextAreaModel dialog = f.open();
        f.layer.inputs = {"77"};
        dialog.askComponent(c.index);
        EXPECT_EQ(f.layer.shown.at(0).text, std::string("Please enter the ") + c.name +
                                                " color value (a integer value between 0 and "
                                                "255).");
        EXPECT_EQ(f.layer.lastInputDefault, c.proposed);
        EXPECT_EQ(dialog.slider(c.index), 77);
    }
    // Index 3 has no component, so not even the input box may appear.
    FormatFixture f;
    FormatTextAreaModel dialog = f.open();
    dialog.askComponent(3);
    EXPECT_TRUE(f.layer.shown.empty());
}

TEST(FormatTextAreaConfirm, WritesTheSampleBackAndMarksTheMenuModified) {
    FormatFixture f;
    FormatTextAreaModel dialog = f.open();
    dialog.chooseSize(8); // "12"
    dialog.chooseStyle(1);
    dialog.setUnderline(false);
    dialog.setSlider(0, 255);
    dialog.setSlider(1, 128);
    dialog.setSlider(2, 0);
    dialog.setDefaultText("One\r\nTwo");
    dialog.confirm();

    const CanvasState& s = f.canvas().state();
    EXPECT_FLOAT_EQ(s.font.size, 12);
    EXPECT_TRUE(s.font.bold);
    EXPECT_FALSE(s.font.italic);
    EXPECT_FALSE(s.font.underline);
    EXPECT_EQ(s.textRed, 255);
    EXPECT_EQ(s.textGreen, 128);
    EXPECT_EQ(s.textBlue, 0);
    EXPECT_EQ(s.defaultText, "One\r\nTwo");
    // Confirming also puts the default text in the label, in place of "Hover", and gives it the
    // new colour.
    EXPECT_EQ(s.labelText, "One\r\nTwo");
    EXPECT_TRUE(s.labelVisible);
    EXPECT_EQ(s.labelRed, 255);
    EXPECT_EQ(s.labelGreen, 128);
    EXPECT_EQ(s.labelBlue, 0);
    EXPECT_TRUE(f.model->flags().modified);
    EXPECT_TRUE(f.layer.shown.empty());
}

TEST(FormatTextAreaConfirm, TheSameTextShownAgainStillTakesTheNewColour) {
    FormatFixture f;
    // The label already shows the default text, so confirming does not change its text; the colour
    // must still reach it.
    f.canvas().showText("Welcome\r\nhere");
    FormatTextAreaModel dialog = f.open();
    dialog.setSlider(2, 200);
    dialog.confirm();
    EXPECT_EQ(f.canvas().state().labelText, "Welcome\r\nhere");
    EXPECT_EQ(f.canvas().state().labelBlue, 200);
}

TEST(FormatTextAreaConfirm, ASizeOutsideTheListGivesTheSamplesInitialSize) {
    FormatFixture f;
    // 80 is beyond the last entry, so the dialog opens with no size selected and the sample at
    // 8.25. Confirming writes the sample's size, even though no size was chosen.
    f.canvas().setTextFont(80, false, false, false);
    FormatTextAreaModel dialog = f.open();
    dialog.confirm();
    EXPECT_FLOAT_EQ(f.canvas().state().font.size, 8.25f);
}

TEST(FormatTextAreaCancel, ClosingWithoutOkChangesNothing) {
    FormatFixture f;
    // A copy, so that it keeps the old values whatever happens to the canvas.
    const CanvasState before = f.canvas().state();
    {
        // The inner block destroys the model without confirm(), so its destructor is covered too:
        // it must not write anything back.
        FormatTextAreaModel dialog = f.open();
        dialog.chooseSize(20);
        dialog.chooseStyle(3);
        dialog.setUnderline(false);
        dialog.setSlider(0, 200);
        dialog.setDefaultText("Changed");
    }
    const CanvasState& s = f.canvas().state();
    EXPECT_FLOAT_EQ(s.font.size, before.font.size);
    EXPECT_EQ(s.font.bold, before.font.bold);
    EXPECT_EQ(s.font.italic, before.font.italic);
    EXPECT_EQ(s.font.underline, before.font.underline);
    EXPECT_EQ(s.textRed, 10);
    EXPECT_EQ(s.defaultText, "Welcome\r\nhere");
    EXPECT_EQ(s.labelText, "Hover");
    EXPECT_EQ(s.labelRed, before.labelRed);
    EXPECT_FALSE(f.model->flags().modified);
}

TEST(FormatTextAreaPlace, VerticallyCentredFivePixelsFromTheRightEdge) {
    FormatFixture f;
    FormatTextAreaModel dialog = f.open();
    // Sizes are in twips. With 15 twips to the pixel the 5 pixels are 75, giving 15360 - 5055 - 75
    // = 10230 across and (11520 - 4590) / 2 = 3465 down.
    EXPECT_EQ(dialog.place(5055, 4590),
              (TwipPoint{1024 * 15 - 5055 - 75, (768 * 15 - 4590) / 2.0}));
    // The same dialog must use the new screen. With 12 twips to the pixel the gap is 60: 9600 -
    // 5055 - 60 = 4485, and (7200 - 4590) / 2 = 1305.
    f.layer.screenWidth = 800 * 12;
    f.layer.screenHeight = 600 * 12;
    f.layer.tpp = 12;
    EXPECT_EQ(dialog.place(5055, 4590), (TwipPoint{4485, 1305}));
}

} // namespace
} // namespace orv::testing
