/*
 * Works out what the sample buttons show and say, from passed values alone. No state is kept here:
 * the caller holds the click count and hands it back with the next click, and the random source is
 * the caller's too.
 */
#include "wizard/rules/size_stage_rules.h"

#include "core/utf8_text.h"
#include "show/strip_layout.h"

#include <algorithm>
#include <array>

namespace orv {
namespace {

constexpr std::array<const char*, 12> kSampleClickTexts = {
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

} // namespace

GapPreview gapPreview(int orientation, int gap, const TwipRect& first, const TwipRect& area,
                      int twipsPerPixel) {
    // The rectangles are in twips, so the pixel gap is scaled to match: 5 pixels at 15 twips each
    // give 75. Widening to double first keeps the product from overflowing an int.
    const double step = static_cast<double>(gap) * twipsPerPixel;
    GapPreview preview;
    preview.second = nextInStrip(first, step, orientation);
    preview.third = nextInStrip(preview.second, step, orientation);
    if (isVerticalStrip(orientation)) {
        const double bottom = area.top + area.height;
        // A button that ends exactly on the area's edge still counts as visible.
        preview.secondVisible = preview.second.top + preview.second.height <= bottom;
        preview.thirdVisible = preview.third.top + preview.third.height <= bottom;
    } else {
        preview.secondVisible = true;
        preview.thirdVisible = preview.third.left + preview.third.width <= area.left + area.width;
    }
    return preview;
}

TwipsSize sampleSize(int width, int height, int twipsPerPixel) {
    return {static_cast<double>(width) * twipsPerPixel,
            static_cast<double>(height) * twipsPerPixel};
}

std::string findLongestCaption(const std::vector<MenuButton>& buttonEntries, int buttonTotal) {
    std::string longest;
    std::size_t longestCount = 0;
    // Entry 0 is skipped, so five entries allow at most 4. The cast comes before the subtraction,
    // so an empty vector gives -1 and the loop never runs.
    const int last = std::min(buttonTotal, static_cast<int>(buttonEntries.size()) - 1);
    for (int k = 1; k <= last; ++k) {
        const std::string& caption = buttonEntries[static_cast<std::size_t>(k)].caption;
        const std::size_t count = utf8CharacterCount(caption);
        if (count > longestCount) {
            longest = caption;
            longestCount = count;
        }
    }
    return longest;
}

SampleClick sampleClickMessage(int sampleClickCount, RandomSource& random) {
    // A negative count is taken as 0, which keeps the table index below from going under 0.
    const int count = std::max(sampleClickCount, 0) + 1;
    if (count == 1)
        random.seed();
    if (count <= 12)
        return {kSampleClickTexts[static_cast<std::size_t>(count - 1)], count};
    // Draws below 0.66 pick the eleventh text, the rest the twelfth. Returning 12 makes the next
    // count 13, so this branch is taken again and the source is not reseeded.
    const double r = random.draw();
    return {kSampleClickTexts[r < 0.66 ? 10 : 11], 12};
}

} // namespace orv
