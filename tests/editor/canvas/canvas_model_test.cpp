/*
 * Checks the canvas model around the layout pass: what it holds once created, where the text area
 * and its handles go, which text a pointer move shows, and how twips become pixels. Setters such
 * as setTextRect and setTextColour store values; the label, frame and handles take them over when
 * placeTextArea runs or a pointer move changes the text. The fixture's view records the changes
 * the model reports, so tests that count them clear that record first. Many cases sit on a limit:
 * halves, the ends of an integer type, NaN and infinities.
 */
#include "show/geometry.h"
#include "tests/editor/canvas_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace orv::testing {
namespace {

// Uses 12 twips per pixel so that fixed twip sizes can be told from scaled ones. The window, the
// slots and the handles have fixed sizes: 4470 x 3300 is also what the layout tests find at 15
// twips per pixel.
TEST(CreateCanvas, BuildsTheHiddenCanvasAtTheScreensScale) {
    CanvasFixture f(12);
    const CanvasState& s = f.model.state();

    EXPECT_EQ(s.twipsPerPixel, 12);
    EXPECT_FALSE(s.windowShown);
    EXPECT_EQ(s.window.width, 4470);
    EXPECT_EQ(s.window.height, 3300);
    EXPECT_EQ(s.pictureWidthPixels, 269);
    EXPECT_EQ(s.pictureHeightPixels, 221);
    EXPECT_FALSE(s.activeHandle);
    // The slots are created on top of each other at (60, 120) with only slot 0 visible. They
    // spread out into a strip when a layout pass runs.
    for (int k = 0; k < kCanvasSlots; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.slots[k].caption, "Blank Button");
        EXPECT_EQ(s.slots[k].visible, k == 0);
        EXPECT_EQ(s.slots[k].rect.left, 60);
        EXPECT_EQ(s.slots[k].rect.top, 120);
        EXPECT_EQ(s.slots[k].rect.width, 1095);
        EXPECT_EQ(s.slots[k].rect.height, 375);
    }
    for (int i = 0; i < kCanvasHandles; ++i) {
        EXPECT_EQ(s.handles[i].width, 75);
        EXPECT_EQ(s.fills[i].height, 75);
    }
    EXPECT_FALSE(s.labelVisible);
    EXPECT_EQ(s.labelText, "Label1");
}

// The control is drawn from lines given in pixels and multiplied by the twips per pixel, so at 12
// its 32 x 14 pixels become 384 x 168 twips.
TEST(BuildControlLines, ScalesTheFaceAndPutsTheControlAtTheCorner) {
    CanvasFixture f(12);
    const CanvasState& s = f.model.state();
    EXPECT_EQ(s.control.left, 0);
    EXPECT_EQ(s.control.top, 0);
    EXPECT_EQ(s.control.width, 32 * 12);
    EXPECT_EQ(s.control.height, 14 * 12);

    struct Expected {
        int line;
        int x1, y1, x2, y2; // pixels
        ThreeDColour colour;
        int width;
    };
    using C = ThreeDColour;
    const Expected lines[] = {
        {0, 0, 0, 15, 0, C::highlight, 1},      {1, 0, 1, 0, 13, C::highlight, 1},
        {2, 1, 1, 14, 1, C::light, 1},          {3, 1, 1, 1, 12, C::light, 1},
        {4, 14, 1, 14, 13, C::shadow, 1},       {5, 1, 12, 15, 12, C::shadow, 1},
        {6, 15, 0, 15, 14, C::darkShadow, 1},   {7, 0, 13, 15, 13, C::darkShadow, 1},
        {8, 5, 10, 9, 10, C::darkShadow, 2},    {9, 16, 0, 31, 0, C::highlight, 1},
        {10, 16, 1, 16, 13, C::highlight, 1},   {11, 17, 1, 30, 1, C::light, 1},
        {12, 17, 1, 17, 12, C::light, 1},       {13, 30, 1, 30, 13, C::shadow, 1},
        {14, 17, 12, 31, 12, C::shadow, 1},     {15, 31, 0, 31, 14, C::darkShadow, 1},
        {16, 16, 13, 31, 13, C::darkShadow, 1}, {17, 20, 3, 27, 10, C::darkShadow, 1},
        {18, 27, 3, 20, 10, C::darkShadow, 1},  {19, 21, 3, 28, 10, C::darkShadow, 1},
        {20, 26, 3, 19, 10, C::darkShadow, 1},
    };
    for (const auto& e : lines) {
        SCOPED_TRACE(e.line);
        const ControlLine& line = s.controlLines[e.line];
        EXPECT_EQ(line.x1, e.x1 * 12);
        EXPECT_EQ(line.y1, e.y1 * 12);
        EXPECT_EQ(line.x2, e.x2 * 12);
        EXPECT_EQ(line.y2, e.y2 * 12);
        EXPECT_EQ(line.colour, e.colour);
        EXPECT_EQ(line.width, e.width);
    }
    int wide = 0;
    for (const auto& line : s.controlLines)
        wide += line.width != 1 ? 1 : 0;
    EXPECT_EQ(wide, 1);
}

// A text rectangle and the handle corners it must give. The corners run clockwise from the top
// left, so odd numbers are the middles of the sides: 1 top, 3 right, 5 bottom, 7 left.
struct HandleCase {
    const char* name;
    int tpp;
    double left, top, right, bottom;
    // Expected handle corners, 0..7.
    double corners[8][2];
};

// A handle sits two pixels up and left of its point, which is 30 twips at 15 per pixel. For 300 to
// 1800 the top middle is at (300 + 1800) / 2 - 30 = 1020. Only the X of the top and bottom middles
// is rounded, halves to even: 10.25 to 100.75 gives 25.5, stored as 26. Corners and the Y of the
// side middles keep their fractions.
TEST(PlaceTextArea, PutsHandlesOnCornersAndMidpoints) {
    const HandleCase cases[] = {
        {"15 twips per pixel",
         15,
         300,
         150,
         1800,
         900,
         {{270, 120},
          {1020, 120},
          {1770, 120},
          {1770, 495},
          {1770, 870},
          {1020, 870},
          {270, 870},
          {270, 495}}},
        // The handles stay 75 twips square; their offset is 24 twips.
        {"12 twips per pixel",
         12,
         240,
         120,
         1440,
         720,
         {{216, 96},
          {816, 96},
          {1416, 96},
          {1416, 396},
          {1416, 696},
          {816, 696},
          {216, 696},
          {216, 396}}},
        // X = 22.5 - 30 rounds to the even -8; Y = -7.5 is not rounded.
        {"halves",
         15,
         0,
         0,
         45,
         45,
         {{-30, -30},
          {-8, -30},
          {15, -30},
          {15, -7.5},
          {15, 15},
          {-8, 15},
          {-30, 15},
          {-30, -7.5}}},
        {"halves upwards",
         15,
         0,
         0,
         47,
         47,
         {{-30, -30},
          {-6, -30},
          {17, -30},
          {17, -6.5},
          {17, 17},
          {-6, 17},
          {-30, 17},
          {-30, -6.5}}},
        {"fractional edges",
         15,
         10.25,
         0,
         100.75,
         60,
         {{-19.75, -30},
          {26, -30},
          {70.75, -30},
          {70.75, 0},
          {70.75, 30},
          {26, 30},
          {-19.75, 30},
          {-19.75, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasFixture f(c.tpp);
        f.model.setTextRect(c.left, c.top, c.right, c.bottom);
        f.model.placeTextArea();
        const CanvasState& s = f.model.state();
        for (int i = 0; i < kCanvasHandles; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(s.handles[i].left, c.corners[i][0]);
            EXPECT_EQ(s.handles[i].top, c.corners[i][1]);
            EXPECT_EQ(s.handles[i].width, 75);
            EXPECT_EQ(s.handles[i].height, 75);
            // Each fill must follow its handle, or the handle's outline and inside would come
            // apart.
            EXPECT_EQ(s.fills[i].left, c.corners[i][0]);
            EXPECT_EQ(s.fills[i].top, c.corners[i][1]);
        }
        EXPECT_EQ(s.label.left, c.left);
        EXPECT_EQ(s.label.top, c.top);
        EXPECT_EQ(s.label.width, c.right - c.left);
        EXPECT_EQ(s.label.height, c.bottom - c.top);
        EXPECT_EQ(s.frame.left, c.left);
        EXPECT_EQ(s.frame.height, c.bottom - c.top);
        // Placing does not show anything: the label, the handles and the frame stay hidden.
        EXPECT_FALSE(s.labelVisible);
        EXPECT_FALSE(s.handlesVisible);
        EXPECT_FALSE(s.frameVisible);
    }
}

// A right edge left of the left one, a bottom above the top, or a NaN edge gives no usable size.
// The label and frame then keep their last good rectangle, while the handles still go where the
// new edges put them.
TEST(PlaceTextArea, AnInvertedRectangleMovesOnlyTheHandles) {
    struct Case {
        const char* name;
        double left, top, right, bottom;
    };
    const Case cases[] = {
        {"right left of left", 900, 150, 300, 600},
        {"bottom above top", 300, 600, 900, 150},
        {"not a number", 300, 150, std::numeric_limits<double>::quiet_NaN(), 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasFixture f;
        // A valid rectangle first, so that there is a known place and a size of 300 x 300 for the
        // label and frame to keep.
        f.model.setTextRect(30, 45, 330, 345);
        f.model.placeTextArea();
        f.model.setTextRect(c.left, c.top, c.right, c.bottom);
        f.model.placeTextArea();
        const CanvasState& s = f.model.state();
        EXPECT_EQ(s.label.left, 30);
        EXPECT_EQ(s.label.top, 45);
        EXPECT_EQ(s.label.width, 300);
        EXPECT_EQ(s.label.height, 300);
        EXPECT_EQ(s.frame.left, 30);
        EXPECT_EQ(s.frame.width, 300);
        // The handle takes the new edge less 30 twips, so a left of 900 gives 870 although the
        // label stays at 30.
        EXPECT_EQ(s.handle(SizingHandle::topLeft).left, c.left - 30);
        EXPECT_EQ(s.handle(SizingHandle::topLeft).top, c.top - 30);
        EXPECT_EQ(s.fills[handleIndex(SizingHandle::topLeft)].left, c.left - 30);
    }
    // A middle handle whose place cannot be computed goes to 0.
    CanvasFixture f;
    // A NaN right edge makes the middle NaN as well, and 1e300 further down gives a middle far
    // beyond a 32-bit integer. Both end at 0.
    f.model.setTextRect(0, 0, std::numeric_limits<double>::quiet_NaN(), 60);
    f.model.placeTextArea();
    EXPECT_EQ(f.model.state().handle(SizingHandle::top).left, 0);
    f.model.setTextRect(0, 0, 1e300, 60);
    f.model.placeTextArea();
    EXPECT_EQ(f.model.state().handle(SizingHandle::bottom).left, 0);
}

// The rounded X of a middle handle must fit a 32-bit signed integer, or it becomes 0. Rounding
// comes first: 2147483647.5 rounds up to 2147483648 and is refused, while -2147483648.5 rounds to
// -2147483648 and is kept.
TEST(PlaceTextArea, MiddleHandlesKeepEveryPlaceOfA32BitInteger) {
    struct Case {
        double middle; // the middle of the text area, handle offset included
        double handleLeft;
    };
    const Case cases[] = {
        {2147483647.0, 2147483647.0},
        {2147483646.5, 2147483646.0}, // to the nearest even
        {2147483647.5, 0},
        {2147483648.0, 0},
        {-2147483648.0, -2147483648.0},
        {-2147483648.5, -2147483648.0},
        {-2147483649.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.middle);
        CanvasFixture f;
        // With the left edge at 0, a right edge of 2 * (middle + offset) undoes the halving and
        // the offset, so the value to be rounded is the one in the table. Negative rows give an
        // inverted rectangle, which still moves the handles.
        const double offset = 2.0 * f.model.state().twipsPerPixel;
        // The handles sit at the middle of left and right, less the offset.
        f.model.setTextRect(0, 0, 2 * (c.middle + offset), 60);
        f.model.placeTextArea();
        EXPECT_EQ(f.model.state().handle(SizingHandle::top).left, c.handleLeft);
        EXPECT_EQ(f.model.state().handle(SizingHandle::bottom).left, c.handleLeft);
    }
}

// Components above 255 are cut to 255 one by one, but a negative one refuses the whole colour:
// after (-1, 5, 5) the label keeps its green of 20 and does not take 5.
TEST(PlaceTextArea, AppliesTheColourWithComponentsAbove255As255) {
    struct Case {
        int red, green, blue;
        int labelRed, labelGreen, labelBlue;
    };
    // The label starts from (10, 20, 30).
    const Case cases[] = {
        {0, 128, 255, 0, 128, 255},
        {256, 300, 99999, 255, 255, 255},
        {-1, 5, 5, 10, 20, 30}, // refused: the colour stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.red);
        CanvasFixture f;
        f.model.setTextColour(10, 20, 30);
        // Puts the starting colour on the label, so a refused colour has something to fall back
        // to.
        f.model.placeTextArea();
        f.model.setTextColour(c.red, c.green, c.blue);
        f.model.placeTextArea();
        const CanvasState& s = f.model.state();
        EXPECT_EQ(s.labelRed, c.labelRed);
        EXPECT_EQ(s.labelGreen, c.labelGreen);
        EXPECT_EQ(s.labelBlue, c.labelBlue);
        // Here the value is neither cut nor refused: 256 and -1 are stored as given.
        EXPECT_EQ(s.textRed, c.red); // the colour as set is kept for a save
    }
}

// A pointer move reports a change of the text area only when the text differs from what is shown.
// Five moves over the same button therefore count once, and moving off it adds one more.
TEST(ShowText, ChangesTheTextOnceForRepeatedMoves) {
    CanvasFixture f;
    f.buttons[2].description = "Opens the &manual";
    f.model.setDefaultText("Welcome\r\nPick one");
    f.model.setTextRect(300, 150, 1800, 900);
    f.view.changes.clear();
    using Kind = CanvasModel::PointerTarget::Kind;

    for (int i = 0; i < 5; ++i)
        f.model.pointerMoved({Kind::button, 2});
    EXPECT_EQ(f.model.state().labelText, "Opens the &manual");
    EXPECT_TRUE(f.model.state().labelVisible);
    // setTextRect alone did not move the label; it took the width 1800 - 300 = 1500 when the text
    // changed.
    EXPECT_EQ(f.model.state().label.width, 1500); // placed with the change
    EXPECT_EQ(f.view.count(CanvasPart::textArea), 1);

    for (int i = 0; i < 3; ++i)
        f.model.pointerMoved({Kind::background, -1});
    f.model.pointerMoved({Kind::textArea, -1});
    f.model.pointerMoved({Kind::button, 0}); // no description
    EXPECT_EQ(f.model.state().labelText, "Welcome\r\nPick one");
    // Still 2 in total: the background, the text area and a button without a description all lead
    // to the same default text.
    EXPECT_EQ(f.view.count(CanvasPart::textArea), 2);
}

// hoverText picks the text for a target: a button's own description if it has one, otherwise the
// default text. Button numbers outside 0 to 19 must fall back as well and not read past the array.
TEST(HoverText, DescriptionOrDefaultText) {
    struct Case {
        const char* name;
        CanvasModel::PointerTarget target;
        const char* text;
    };
    using Kind = CanvasModel::PointerTarget::Kind;
    const Case cases[] = {
        {"background", {Kind::background, -1}, "Default & more"},
        {"text area", {Kind::textArea, -1}, "Default & more"},
        {"button with a description", {Kind::button, 19}, "Last\r\nbutton"},
        {"button with an empty description", {Kind::button, 3}, "Default & more"},
        {"no such button", {Kind::button, 20}, "Default & more"},
        {"no such button below", {Kind::button, -1}, "Default & more"},
    };
    CanvasFixture f;
    f.buttons[19].description = "Last\r\nbutton";
    f.model.setDefaultText("Default & more");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.model.hoverText(c.target), c.text);
    }
}

// The label is created with the text Label1, so even an empty default is a change, and the label
// becomes visible with nothing in it.
TEST(ShowText, AnEmptyDefaultTextStillShowsThePlacedLabel) {
    CanvasFixture f;
    f.model.pointerMoved({CanvasModel::PointerTarget::Kind::background, -1});
    EXPECT_EQ(f.model.state().labelText, "");
    EXPECT_TRUE(f.model.state().labelVisible);
}

// Covers three things: the font size is kept as 9.75 when 10 is asked for, the slot setters ignore
// numbers out of range, and a model without a view can still load a background.
TEST(CanvasSetters, KeepTheRealFontSizeAndIgnoreSlotsOutOfRange) {
    CanvasFixture f;
    f.model.setTextFont(10, true, false, true);
    EXPECT_EQ(f.model.state().font.size, 9.75f);
    EXPECT_TRUE(f.model.state().font.bold);
    EXPECT_FALSE(f.model.state().font.italic);
    EXPECT_TRUE(f.model.state().font.underline);

    // Every slot setter leaves a slot number outside 0..19 alone.
    const std::function<void(CanvasModel&, int)> setters[] = {
        [](CanvasModel& m, int slot) { m.setCaption(slot, "x"); },
        [](CanvasModel& m, int slot) { m.setSlotPlace(slot, 30, 40); },
        [](CanvasModel& m, int slot) { m.showSlot(slot); },
        [](CanvasModel& m, int slot) { m.moveSlot(slot, 15, 15); },
    };
    for (const auto& set : setters) {
        // The two numbers just past the end and the one just before the start. An empty change
        // record shows that the setter did not report anything for them.
        for (const int slot : {kCanvasSlots, kCanvasSlots + 1, -1}) {
            SCOPED_TRACE(slot);
            f.view.changes.clear();
            set(f.model, slot);
            EXPECT_TRUE(f.view.changes.empty());
        }
    }
    f.model.setCaption(7, "&Help");
    EXPECT_EQ(f.model.state().slots[7].caption, "&Help");
    // The counterpart to the loop above: a valid slot does report, exactly once and with its own
    // number, so the empty records there mean something.
    ASSERT_EQ(f.view.changes.size(), 1u);
    EXPECT_EQ(f.view.changes[0], std::make_pair(CanvasPart::slot, 7));

    // Without a view, a background is measured through the window layer.
    ScriptedWindowLayer layer;
    // Flags set after the model is built still reach it, so it works on these objects and not on
    // copies. They are declared before it and so outlive it.
    EditorFlags flags;
    LayoutSettings settings;
    std::array<MenuButton, kButtonSlots> buttons;
    CanvasModel model(layer, "/prog", flags, settings, buttons);
    model.createCanvas();
    // While this flag is set, layoutCanvas returns without doing anything.
    flags.loadingInProgress = false;
    flags.backgroundReloadPending = true;
    layer.files.insert("/prog/logo.bmp");
    layer.pictures["/prog/logo.bmp"] = {100, 80};
    model.layoutCanvas();
    // The picture of 100 x 80 pixels at 15 twips per pixel gives 1500 x 1200, so the size did come
    // from the layer.
    EXPECT_EQ(model.state().window.width, 1500);
    EXPECT_EQ(model.state().window.height, 1200);
}

// Both functions divide twips by twips per pixel and round halves to even: 22.5 / 15 = 1.5 gives
// 2, and 7.5 / 15 = 0.5 gives 0. Results stop at kMaxPixels, and NaN gives 0. A position may be
// negative, down to -kMaxPixels, but an extent stops at 0, so -22.5 gives -2 and 0. With 0 twips
// per pixel the value passes through undivided, 30 staying 30.
TEST(PixelGeometry, RoundsAndClampsWithoutWrapping) {
    struct Case {
        double twips;
        int tpp;
        int position;
        int extent;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {15, 15, 1, 1},
        {22.5, 15, 2, 2}, // 1.5
        {7.5, 15, 0, 0},  // 0.5
        {37.5, 15, 2, 2}, // 2.5
        {-22.5, 15, -2, 0},
        {75, 12, 6, 6}, // 6.25
        {1e300, 15, kMaxPixels, kMaxPixels},
        {-1e300, 15, -kMaxPixels, 0},
        {inf, 15, kMaxPixels, kMaxPixels},
        {-inf, 15, -kMaxPixels, 0},
        {nan, 15, 0, 0},
        {30, 0, 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(pixelPosition(c.twips, c.tpp), c.position);
        EXPECT_EQ(pixelExtent(c.twips, c.tpp), c.extent);
    }
}

} // namespace
} // namespace orv::testing
