/*
 * Runs layoutCanvas on a canvas fixture and compares the canvas state, the flags and the counted
 * yields with values worked out by hand. A test sets the settings, the flags and the files the
 * scripted layer has, runs one or more passes, then reads the result through state(). Passes on
 * one fixture share state: the reload flag, the loaded picture and the slots carry over, so the
 * order of calls inside a test matters. Expected positions are in twips, 15 to the pixel, while
 * the settings give button sizes and gaps in pixels.
 */
#include "tests/editor/canvas_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv::testing {
namespace {

// One strip and where its last button must end up. The count has to be at least 1, because the
// test reads slot count-1. The inputs are in pixels and the expected values in twips.
struct StripCase {
    const char* name;
    int count;
    int gap;
    int width;
    int height;
    int orientation;
    // Slot count-1 in twips, first button at (60, 120).
    double lastLeft;
    // Also the expected home top, so a case must keep it within 16 bits; the largest here is 120 +
    // 19 * 450 = 8670.
    double lastTop;
    // Its home: a left beyond 16 bits keeps the home it had (0).
    int lastHomeLeft;
    // The whole strip in twips.
    double extentWidth;
    // Gaps count only between buttons: twenty of 25 pixels with gap 5 give (20 * 25 + 19 * 5) * 15
    // = 8925.
    double extentHeight;
};

// Each visible slot is compared with stripSlot, and the last one also with numbers written out in
// the table. The second check matters because an error inside stripSlot itself could otherwise
// agree with the layout and go unnoticed.
TEST(LayoutCanvas, LaysTheStripOutFromTheFirstButton) {
    const StripCase cases[] = {
        {"one button", 1, 5, 100, 25, 0, 60, 120, 60, 1500, 375},
        {"twenty, vertical", 20, 5, 100, 25, 0, 60, 120 + 19 * (25 + 5) * 15, 60, 1500, 8925},
        {"gap 0, buttons touch", 20, 0, 100, 25, 0, 60, 120 + 19 * 25 * 15, 60, 1500, 7500},
        {"horizontal", 4, 10, 80, 30, 1, 60 + 3 * (80 + 10) * 15, 120, 60 + 3 * (80 + 10) * 15,
         5250, 450},
        {"any other orientation is horizontal", 4, 10, 80, 30, 2, 60 + 3 * (80 + 10) * 15, 120,
         60 + 3 * (80 + 10) * 15, 5250, 450},
        {"a strip past the canvas edge", 20, 100, 500, 100, 1, 60 + 19 * 600 * 15, 120, 0, 178500,
         1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasFixture f;
        f.addPicture("logo.bmp", 400, 300);
        // Makes the pass load the picture, which adds the yield after loading to the count
        // expected below.
        f.flags.backgroundReloadPending = true;
        f.settings = {c.count, c.gap, c.width, c.height, c.orientation, 0, "logo.bmp"};
        f.model.layoutCanvas();

        const auto& slots = f.model.state().slots;
        for (int k = 0; k < kCanvasSlots; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(slots[k].visible, k < c.count);
            if (k >= c.count)
                continue;
            // stripSlot works in twips, so the sizes and the gap are multiplied by 15 before the
            // call.
            const TwipRect expected = stripSlot(k, {60, 120, c.width * 15.0, c.height * 15.0},
                                                c.gap * 15.0, c.orientation);
            EXPECT_EQ(slots[k].rect.left, expected.left);
            EXPECT_EQ(slots[k].rect.top, expected.top);
            EXPECT_EQ(slots[k].rect.width, c.width * 15.0);
            EXPECT_EQ(slots[k].rect.height, c.height * 15.0);
        }
        const ButtonSlot& last = slots[c.count - 1];
        EXPECT_EQ(last.rect.left, c.lastLeft);
        EXPECT_EQ(last.rect.top, c.lastTop);
        // In the widest case the left is 60 + 19 * 600 * 15 = 171060, beyond 32767. The slot is
        // still placed there, but its home left stays 0.
        EXPECT_EQ(last.homeLeft, c.lastHomeLeft);
        EXPECT_EQ(last.homeTop, c.lastTop);
        // Once at the start, once after loading, once before showing each
        // slot from slot 1 on.
        EXPECT_EQ(f.layer.yields, 2 + (c.count - 1));
        EXPECT_TRUE(f.flags.modified);
        EXPECT_TRUE(f.model.state().windowShown);
        const StripSize extent = f.model.stripExtent();
        EXPECT_EQ(extent.width, c.extentWidth);
        EXPECT_EQ(extent.height, c.extentHeight);
    }
}

// Lowering the button count only hides the surplus slots. Slot 4 is laid out in a strip of five,
// then the count drops to 2 and the width changes; the slot must keep its caption and its old
// rectangle, not take the new width.
TEST(LayoutCanvas, HiddenSlotsKeepTheirPlaceAndCaption) {
    CanvasFixture f;
    f.settings.buttonCount = 5;
    f.flags.backgroundReloadPending = true; // no background file: laid out over the placeholder
    f.model.setCaption(4, "&Quit");
    f.model.layoutCanvas();
    // A copy, not a reference, so that it still holds the first pass's rectangle after the second
    // one.
    const TwipRect before = f.model.state().slots[4].rect;

    f.settings.buttonCount = 2;
    f.settings.buttonWidth = 300;
    f.model.layoutCanvas();

    const ButtonSlot& hidden = f.model.state().slots[4];
    EXPECT_FALSE(hidden.visible);
    EXPECT_EQ(hidden.caption, "&Quit");
    EXPECT_EQ(hidden.rect.left, before.left);
    EXPECT_EQ(hidden.rect.top, before.top);
    EXPECT_EQ(hidden.rect.width, before.width);
    // Shows that the second pass did use the new width, so slot 4 kept its size because it was
    // hidden and not because nothing ran.
    EXPECT_EQ(f.model.state().slots[1].rect.width, 300 * 15.0);
}

// With loadingInProgress set, the pass returns before its first yield and leaves the state as
// createCanvas made it. Everything else is set up for a full pass, so the loading flag alone can
// be what stops it.
TEST(LayoutCanvas, DoesNothingWhileLoading) {
    CanvasFixture f;
    f.addPicture("logo.bmp", 400, 300);
    f.flags.backgroundReloadPending = true;
    f.flags.loadingInProgress = true;
    f.settings.buttonCount = 20;
    f.view.changes.clear();

    f.model.layoutCanvas();

    const CanvasState& s = f.model.state();
    EXPECT_FALSE(f.flags.modified);
    // The request survives the skipped pass, so a pass after loading can still fetch the picture.
    EXPECT_TRUE(f.flags.backgroundReloadPending);
    EXPECT_EQ(f.layer.yields, 0);
    EXPECT_TRUE(f.view.loads.empty());
    EXPECT_TRUE(f.view.changes.empty());
    EXPECT_FALSE(s.windowShown);
    EXPECT_EQ(s.window.width, 4470);
    EXPECT_EQ(s.slots[0].rect.width, 1095);
    EXPECT_FALSE(s.slots[1].visible);
}

// A missing file with the reload flag already set does not hide the buttons: the strip is laid out
// over the placeholder at its created size of 4470 x 3300 twips. The flag stays set, so the
// picture is loaded if the file turns up before a later pass.
TEST(LayoutCanvas, MissingFromTheStartLaysOutOverThePlaceholder) {
    CanvasFixture f;
    f.flags.backgroundReloadPending = true;
    f.settings.buttonCount = 3;
    f.model.layoutCanvas();

    const CanvasState& s = f.model.state();
    EXPECT_TRUE(s.backgroundPath.empty());
    EXPECT_EQ(s.window.width, 4470);
    EXPECT_EQ(s.window.height, 3300);
    EXPECT_TRUE(s.slots[2].visible);
    EXPECT_TRUE(f.flags.backgroundReloadPending);
    EXPECT_TRUE(f.flags.modified);
    EXPECT_TRUE(f.view.loads.empty());
}

// One pass after another, with the bitmap name and the result of each.
struct PassStep {
    const char* bitmapName;
    bool visibleAfter; // slots 0..n-1
    // Nothing resets this flag between steps, so the value after one step is the input of the
    // next.
    bool reloadFlagAfter;
    bool modifiedAfter; // the flag is cleared before each pass
    int yields;
};

// The outcome depends on both the file and the reload flag. A missing file with the flag clear
// hides the buttons, sets the flag and leaves modified clear; with the flag set, the next pass
// lays the strip out again without loading. A present file is loaded only when the flag is set,
// which then clears it.
TEST(LayoutCanvas, AMissingBackgroundAlternatesHidingAndLayingOut) {
    CanvasFixture f;
    f.addPicture("logo.bmp", 400, 300);
    f.flags.backgroundReloadPending = true;
    f.settings.buttonCount = 3;
    // The sums count the yield at the start, the one after loading if a picture is loaded, and one
    // before each of slots 1 and 2. The fifth step loads again because the missing file left the
    // flag set; the sixth finds it clear and saves that yield.
    const PassStep steps[] = {
        {"logo.bmp", true, false, true, 1 + 1 + 2}, {"gone.bmp", false, true, false, 2},
        {"gone.bmp", true, true, true, 1 + 2},      {"gone.bmp", true, true, true, 1 + 2},
        {"logo.bmp", true, false, true, 1 + 1 + 2}, {"logo.bmp", true, false, true, 1 + 2},
        {"gone.bmp", false, true, false, 2},
    };
    int pass = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(pass++);
        f.settings.bitmapName = step.bitmapName;
        f.flags.modified = false;
        // The layer counts across passes, so the count starts afresh to give each step its own
        // number.
        f.layer.yields = 0;
        f.model.layoutCanvas();
        const CanvasState& s = f.model.state();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(s.slots[k].visible, step.visibleAfter);
        EXPECT_FALSE(s.slots[3].visible);
        EXPECT_EQ(f.flags.backgroundReloadPending, step.reloadFlagAfter);
        EXPECT_EQ(f.flags.modified, step.modifiedAfter);
        EXPECT_EQ(f.layer.yields, step.yields);
        // The loaded picture stays while the name points to a missing file.
        EXPECT_EQ(s.backgroundPath, "/prog/logo.bmp");
        EXPECT_EQ(s.window.width, 400 * 15);
        EXPECT_EQ(s.window.height, 300 * 15);
    }
    // Loaded once at the first pass and again when the name came back.
    EXPECT_EQ(f.view.loads.size(), 2u);
}

// A file that exists but cannot be read as a picture is not treated as missing: the buttons are
// laid out, and the canvas keeps the picture, path and size it had before.
TEST(LayoutCanvas, AnUnreadableBackgroundKeepsThePreviousPicture) {
    struct Case {
        const char* name;
        bool loadFirst;
        int width; // canvas in twips afterwards
        int height;
        const char* path;
    };
    const Case cases[] = {
        {"after a loaded picture", true, 400 * 15, 300 * 15, "/prog/logo.bmp"},
        {"over the placeholder", false, kPlaceholderWidth * 15, kPlaceholderHeight * 15, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasFixture f;
        f.addPicture("logo.bmp", 400, 300);
        // Adds the name without a picture, so the lookup finds the file and the load that follows
        // fails.
        f.addFile("bad.bmp");
        if (c.loadFirst) {
            f.flags.backgroundReloadPending = true;
            f.model.layoutCanvas();
        }
        f.settings.bitmapName = "bad.bmp";
        f.flags.backgroundReloadPending = true;
        f.model.layoutCanvas();

        const CanvasState& s = f.model.state();
        EXPECT_EQ(f.view.loads.back(), "/prog/bad.bmp");
        EXPECT_EQ(s.backgroundPath, c.path);
        EXPECT_EQ(s.window.width, c.width);
        EXPECT_EQ(s.window.height, c.height);
        // The failed load still clears the flag, so the next pass does not try the same file again
        // by itself.
        EXPECT_FALSE(f.flags.backgroundReloadPending);
        EXPECT_TRUE(s.slots[0].visible);
    }
}

// The lookup judges the name before the file: it needs at least four characters, counted as
// characters and not bytes, and no folder or drive part.
TEST(LayoutCanvas, BitmapNamesThatCountAsMissing) {
    struct Case {
        const char* name;
        bool present;
    };
    const Case cases[] = {
        {"logo.bmp", true},
        {"a.bm", true},
        {"a.b", false},        // a lookup shorter than four characters
        {"\xC3\xA9.b", false}, // three characters in four bytes
        {"", false},
        {"../logo.bmp", false}, // not a bare name
        {"sub/logo.bmp", false},
        {"C:logo.bmp", false},
        {"absent.bmp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasFixture f;
        // Files are registered under the refused names too, so those cases fail because of the
        // name. Only absent.bmp has no file behind it.
        for (const char* file :
             {"logo.bmp", "a.bm", "a.b", "\xC3\xA9.b", "../logo.bmp", "sub/logo.bmp", "C:logo.bmp"})
            f.addPicture(file, 10, 10);
        // An empty name leads to the program folder itself. Registering both spellings of it shows
        // that a folder that is found does not count as a picture.
        f.layer.files.insert("/prog/");
        f.layer.files.insert("/prog");
        f.settings.bitmapName = c.name;
        f.flags.backgroundReloadPending = false;
        f.model.layoutCanvas();
        // With the reload flag clear, a missing file hides the buttons and
        // sets the flag; a present one lays them out and loads nothing.
        EXPECT_EQ(f.model.state().slots[0].visible, c.present);
        EXPECT_EQ(f.flags.backgroundReloadPending, !c.present);
        EXPECT_TRUE(f.view.loads.empty());
    }
}

// Positions 1 to 4 are the top left, top right, bottom left and bottom right corners; other values
// centre the window. With a canvas larger than the screen the result goes negative and is kept:
// 800 * 15 - 1000 * 15 = -3000 for the right edge, and half of that, -1500, when centred.
TEST(LayoutCanvas, PlacesTheWindowByPositionWithoutClamping) {
    struct Case {
        int position;
        double left;
        double top;
    };
    // Screen 800 x 600 pixels, canvas 1000 x 700: larger than the screen.
    const Case larger[] = {
        {1, 0, 0},        {2, -3000, 0},     {3, 0, -1500},    {4, -3000, -1500},
        {0, -1500, -750}, {-1, -1500, -750}, {7, -1500, -750},
    };
    for (const auto& c : larger) {
        SCOPED_TRACE(c.position);
        CanvasFixture f;
        f.layer.screenWidth = 800 * 15;
        f.layer.screenHeight = 600 * 15;
        f.addPicture("logo.bmp", 1000, 700);
        f.flags.backgroundReloadPending = true;
        f.settings.windowPosition = c.position;
        f.model.layoutCanvas();
        EXPECT_EQ(f.model.state().window.left, c.left);
        EXPECT_EQ(f.model.state().window.top, c.top);
    }

    // Halves stay fractional: (1024*15 - 301*15) / 2 and (768*15 - 201*15) / 2.
    CanvasFixture f;
    f.addPicture("logo.bmp", 301, 201);
    f.flags.backgroundReloadPending = true;
    f.settings.windowPosition = 0;
    f.model.layoutCanvas();
    EXPECT_EQ(f.model.state().window.left, 5422.5);
    EXPECT_EQ(f.model.state().window.top, 4252.5);
    EXPECT_EQ(f.model.state().window.width, 4515);
    EXPECT_EQ(f.model.state().window.height, 3015);
}

// The home is the slot's position rounded to the nearest whole twip, halves to the even one. If
// the rounded value does not fit in 16 bits, or is not a number, the earlier home stays.
TEST(LayoutCanvas, HomePositionsAreWholeTwipsInSixteenBits) {
    struct Case {
        double left;
        std::int16_t homeLeft; // the previous value is 111
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Rounding comes before the range check: -32768.5 becomes -32768 and fits, while 32767.5
    // becomes 32768 and is refused.
    const Case cases[] = {
        {60.5, 60},       {61.5, 62},     {-7.5, -8},    {100.4, 100}, {-32768.5, -32768},
        {32767.4, 32767}, {32767.5, 111}, {-32769, 111}, {1e300, 111}, {nan, 111},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        CanvasFixture f;
        f.flags.backgroundReloadPending = true;
        // The first pass stores 111 as the home left, so a refused value can be told from one that
        // was written.
        f.model.setFirstButtonPosition(111, 120);
        f.model.layoutCanvas();
        f.model.setFirstButtonPosition(c.left, 120);
        f.model.layoutCanvas();
        EXPECT_EQ(f.model.state().slots[0].homeLeft, c.homeLeft);
        // Left and top are judged separately: the top is stored even when the left is refused.
        EXPECT_EQ(f.model.state().slots[0].homeTop, 120);
    }

    // Further down the strip: slot 2 runs past 32767 and keeps its home.
    CanvasFixture f;
    f.flags.backgroundReloadPending = true;
    f.settings.buttonCount = 3;
    f.model.layoutCanvas();
    // One step down the strip is (25 + 5) * 15 = 450 twips, so slot 2 starts out with a home top
    // of 1020.
    EXPECT_EQ(f.model.state().slots[2].homeTop, 120 + 2 * 450);
    f.model.setFirstButtonPosition(60, 32000);
    f.model.layoutCanvas();
    EXPECT_EQ(f.model.state().slots[1].homeTop, 32450);
    EXPECT_EQ(f.model.state().slots[2].rect.top, 32900);
    // 32000 + 2 * 450 = 32900 no longer fits in 16 bits, so the slot moves but its home stays at
    // 1020.
    EXPECT_EQ(f.model.state().slots[2].homeTop, 120 + 2 * 450);
}

TEST(LayoutCanvas, AppliesTheTextAreaAndMovesTheControl) {
    CanvasFixture f;
    f.flags.backgroundReloadPending = true;
    f.model.setTextRect(300, 150, 1800, 900);
    f.model.setControlPosition(508.5, -30);
    // setControlPosition only stores the place; the control moves with the next layout pass.
    EXPECT_EQ(f.model.state().control.left, 0);
    f.model.layoutCanvas();
    const CanvasState& s = f.model.state();
    EXPECT_EQ(s.control.left, 508.5);
    EXPECT_EQ(s.control.top, -30);
    EXPECT_EQ(s.label.left, 300);
    EXPECT_EQ(s.label.width, 1500);
    // The pass places the label but does not show it.
    EXPECT_FALSE(s.labelVisible);
}

// A pass started during one of the outer pass's yields completes first; the
// outer pass then goes on from what it left.
TEST(LayoutCanvas, APassInsideAPassLeavesTheStripOfTheLastSettings) {
    struct Case {
        const char* name;
        int countBefore;
        int countInside;
        // Yields count from 1. With no picture to load, yield 1 is the start of the pass and yield
        // n comes before slot n-1 is shown, so entering at 6 means slots 1 to 4 of the outer strip
        // are already up.
        int yieldToEnterAt;
    };
    const Case cases[] = {
        {"fewer buttons", 20, 3, 6},
        {"more buttons", 4, 20, 2},
        {"at the first yield", 10, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasFixture f;
        f.addPicture("logo.bmp", 400, 300);
        // Keeps the outer pass from loading, since the extra yield would shift the numbers in the
        // table.
        f.flags.backgroundReloadPending = false;
        f.settings.buttonCount = c.countBefore;
        int nested = 0;
        f.layer.onYield = [&] {
            // The nested pass yields too and calls this again, but the count has moved on by then.
            // The exact comparison therefore lets only one pass in.
            if (f.layer.yields != c.yieldToEnterAt)
                return;
            ++nested;
            f.settings.buttonCount = c.countInside;
            // The new height gives away a slot that the outer pass placed with the old settings
            // after the nested one returned.
            f.settings.buttonHeight = 30;
            f.model.layoutCanvas();
        };
        f.model.layoutCanvas();

        EXPECT_EQ(nested, 1);
        const auto& slots = f.model.state().slots;
        for (int k = 0; k < kCanvasSlots; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(slots[k].visible, k < c.countInside);
            if (k < c.countInside) {
                // The step is now (30 + 5) * 15 = 525 twips, so slot 2 belongs at 120 + 1050 =
                // 1170.
                EXPECT_EQ(slots[k].rect.top, 120 + k * (30 + 5) * 15.0);
                EXPECT_EQ(slots[k].rect.height, 30 * 15.0);
            }
        }
        EXPECT_TRUE(f.flags.modified);
        EXPECT_TRUE(f.model.state().windowShown);
    }
}

} // namespace
} // namespace orv::testing
