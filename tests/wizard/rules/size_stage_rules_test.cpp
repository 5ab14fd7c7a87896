/*
 * Tests the rules behind the page with the sample buttons: where buttons 2 and 3 stand for a
 * chosen gap and whether they still show, the sample's size in twips, the longest caption, and the
 * answer to each click on a sample. The functions get all they need as arguments, including the
 * twips per pixel, the click count and the random source, so no window is opened. The click test
 * passes each returned count into the next call, which is how the sequence moves on.
 */
#include "wizard/rules/size_stage_rules.h"

#include <deque>
#include <gtest/gtest.h>

namespace orv {
namespace {

// Sample button 1 and the preview panel of "Buttons - Settings", in twips.
const TwipRect kFirst{240, 2400, 855, 315};
// Left, top, width and height. The panel ends at 2280 + 2055 = 4335 below and at 120 + 3855 = 3975
// on the right, and the limits in the table follow from these two edges.
const TwipRect kPanel{120, 2280, 3855, 2055};

// `gap` is in pixels and the rectangles are in twips; the test converts at 15 twips per pixel.
struct GapCase {
    int orientation;
    int gap;
    TwipRect second;
    TwipRect third;
    bool secondVisible;
    bool thirdVisible;
};

// Each button starts one button size plus the gap after the one before. Vertical with gap 33, the
// step is 315 + 33 * 15 = 810, so button 3 starts at 2400 + 2 * 810 = 4020 and ends at 4335, right
// on the panel's edge; with 34 it ends at 4365 and is hidden. Horizontal with 39, it ends at 3120
// + 855 = 3975, again on the edge. A hidden button still gets its computed rectangle.
const GapCase kGapCases[] = {
    // Vertical: button 3 leaves the panel from 34 pixels, button 2 from 88.
    {0, 0, {240, 2715, 855, 315}, {240, 3030, 855, 315}, true, true},
    {0, 33, {240, 3210, 855, 315}, {240, 4020, 855, 315}, true, true},
    {0, 34, {240, 3225, 855, 315}, {240, 4050, 855, 315}, true, false},
    {0, 50, {240, 3465, 855, 315}, {240, 4530, 855, 315}, true, false},
    {0, 87, {240, 4020, 855, 315}, {240, 5640, 855, 315}, true, false},
    {0, 88, {240, 4035, 855, 315}, {240, 5670, 855, 315}, false, false},
    {0, 100, {240, 4215, 855, 315}, {240, 6030, 855, 315}, false, false},
    // Horizontal: button 3 leaves from 40 pixels; button 2 never does.
    {1, 0, {1095, 2400, 855, 315}, {1950, 2400, 855, 315}, true, true},
    {1, 39, {1680, 2400, 855, 315}, {3120, 2400, 855, 315}, true, true},
    {1, 40, {1695, 2400, 855, 315}, {3150, 2400, 855, 315}, true, false},
    {1, 50, {1845, 2400, 855, 315}, {3450, 2400, 855, 315}, true, false},
    {1, 100, {2595, 2400, 855, 315}, {4950, 2400, 855, 315}, true, false},
    // Any orientation but 0 is a horizontal strip.
    {2, 40, {1695, 2400, 855, 315}, {3150, 2400, 855, 315}, true, false},
};

TEST(GapPreview, PlacesAndHidesSampleButtons) {
    for (const GapCase& c : kGapCases) {
        const GapPreview preview = gapPreview(c.orientation, c.gap, kFirst, kPanel, 15);
        const std::string name =
            "orientation " + std::to_string(c.orientation) + " gap " + std::to_string(c.gap);
        EXPECT_EQ(preview.second, c.second) << name;
        EXPECT_EQ(preview.third, c.third) << name;
        EXPECT_EQ(preview.secondVisible, c.secondVisible) << name;
        EXPECT_EQ(preview.thirdVisible, c.thirdVisible) << name;
    }
}

TEST(GapPreview, EdgeExactlyOnThePanelStillShows) {
    // Button 3's bottom on the panel's bottom edge, then one twip past it.
    const TwipRect panel{0, 0, 1000, 3 * 100 + 2 * 12};
    // A gap of 1 pixel is 12 twips here, so button 3 starts at 2 * (100 + 12) = 224 and ends at
    // 324, the height of the panel.
    EXPECT_TRUE(gapPreview(0, 1, {0, 0, 50, 100}, panel, 12).thirdVisible);
    EXPECT_FALSE(gapPreview(0, 1, {0, 0, 50, 100}, {0, 0, 1000, 323}, 12).thirdVisible);
    // The panel is only 10 high and the buttons 50, yet button 3 shows: only the edge in the
    // direction of the strip counts.
    EXPECT_TRUE(gapPreview(1, 1, {0, 0, 100, 50}, {0, 0, 324, 10}, 12).thirdVisible);
    EXPECT_FALSE(gapPreview(1, 1, {0, 0, 100, 50}, {0, 0, 323, 10}, 12).thirdVisible);
    // A panel that does not start at 0: its own top and left count.
    EXPECT_TRUE(gapPreview(0, 0, {0, 500, 50, 100}, {0, 500, 10, 300}, 15).thirdVisible);
    // Button 3 runs from 700 to 800 and the panel ends at 500 + 300 = 800. Compared with the bare
    // width of 300 it would be hidden.
    EXPECT_TRUE(gapPreview(1, 0, {500, 0, 100, 50}, {500, 0, 300, 10}, 15).thirdVisible);
}

// 57 * 15 = 855 and 21 * 15 = 315, the size of kFirst. The last line uses 12 to show that the
// factor is not fixed at 15.
TEST(SampleSize, PixelsTimesTwipsPerPixel) {
    EXPECT_EQ(sampleSize(57, 21, 15), (TwipsSize{855, 315}));
    EXPECT_EQ(sampleSize(220, 100, 15), (TwipsSize{3300, 1500}));
    EXPECT_EQ(sampleSize(20, 15, 12), (TwipsSize{240, 180}));
}

// Captions go in from entry 1, because entry 0 is no button. The list therefore takes at most 20
// of them, and nothing here checks that. All captions are cleared first, so that a default one
// cannot win.
std::vector<MenuButton> entries(std::initializer_list<const char*> captions) {
    std::vector<MenuButton> list(21);
    for (MenuButton& button : list)
        button.caption.clear();
    int k = 1;
    for (const char* caption : captions)
        list[static_cast<std::size_t>(k++)].caption = caption;
    return list;
}

struct CaptionCase {
    const char* name;
    std::vector<MenuButton> entries;
    int total;
    std::string longest;
};

TEST(FindLongestCaption, FirstOfTheLongest) {
    std::vector<MenuButton> withEntryZero = entries({"Go"});
    withEntryZero[0].caption = "a much longer scratch caption";
    // "&Help" wins with 5 characters against 4, so the mark is counted. "été" has 3 characters in
    // 5 bytes and loses to "Quit", which a count of bytes would reverse. A total of 0 or -1 gives
    // an empty text, and one of 99 stops at the end of the list.
    const CaptionCase cases[] = {
        {"shortcut mark counts", entries({"Go", "&Help", "Quit"}), 3, "&Help"},
        {"the earlier of equal ones", entries({"Help", "Quit"}), 2, "Help"},
        {"only up to the total", entries({"Go", "Quit", "Longest one"}), 2, "Quit"},
        {"no buttons", entries({"Go"}), 0, ""},
        {"total not yet known", entries({"Go"}), -1, ""},
        {"entry 0 is no button", withEntryZero, 1, "Go"},
        {"characters, not bytes", entries({"\xC3\xA9t\xC3\xA9", "Quit"}), 2, "Quit"},
        {"total past the entries", entries({"Go", "Stop"}), 99, "Stop"},
        {"all empty", entries({"", ""}), 2, ""},
    };
    for (const CaptionCase& c : cases)
        EXPECT_EQ(findLongestCaption(c.entries, c.total), c.longest) << c.name;
}

// Hands out the queued values from the front. A test must queue one for each draw it expects,
// because front() on an empty deque is undefined.
struct ScriptedRandom : RandomSource {
    int seeds = 0;
    std::deque<double> values;
    int draws = 0;
    void seed() override { ++seeds; }
    double draw() override {
        ++draws;
        const double value = values.front();
        values.pop_front();
        return value;
    }
};

TEST(SampleClickMessage, TwelveTextsThenADraw) {
    const char* texts[12] = {
        "Quit it.",
        "Don't do that. That button doesn't do anything.",
        "Now look, I warned you about this...",
        "You just can't stop can you?!?!?",
        "I think you're going to have to admit you have a problem...",
        "Ok, now, look, just what do you hope to achieve? Hmm?",
        "I TOLD you, this is just for a visual demonstration...",
        "Do you want to know a secret? Is that it? Well...",
        "... I don't have any... so there.",
        "Give it up, you're making the button sore.",
        "No, I'm not playing anymore, you are an odd child.",
        "Go on then, get on with it...",
    };
    ScriptedRandom random;
    int count = 0;
    for (int click = 1; click <= 12; ++click) {
        const SampleClick answer = sampleClickMessage(count, random);
        EXPECT_EQ(answer, (SampleClick{texts[click - 1], click})) << click;
        // Seeded on the first click, before its message, and never again.
        EXPECT_EQ(random.seeds, 1) << click;
        count = answer.count;
    }
    EXPECT_EQ(random.draws, 0);

    // 0.65999 and 0.66 lie on either side of the limit, and 0.66 itself already belongs to the
    // twelfth text.
    random.values = {0.0, 0.65999, 0.66, 0.99999, 0.3};
    const char* drawn[] = {texts[10], texts[10], texts[11], texts[11], texts[10]};
    for (const char* text : drawn) {
        const SampleClick answer = sampleClickMessage(count, random);
        EXPECT_EQ(answer, (SampleClick{text, 12}));
        count = answer.count;
    }
    EXPECT_EQ(random.draws, 5);
    EXPECT_EQ(random.seeds, 1);
}

// A count of 40 is treated like 12 and comes back as 12. Nothing is seeded, since that belongs to
// the first click, with a count of 0.
TEST(SampleClickMessage, CountBeyondTwelveStillDraws) {
    ScriptedRandom random;
    random.values = {0.7};
    EXPECT_EQ(sampleClickMessage(40, random), (SampleClick{"Go on then, get on with it...", 12}));
    EXPECT_EQ(random.seeds, 0);
}

} // namespace
} // namespace orv
