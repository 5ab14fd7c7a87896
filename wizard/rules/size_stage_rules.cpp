#include "wizard/rules/size_stage_rules.h"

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

// Characters as the author sees them: UTF-8 continuation bytes do not count.
std::size_t characterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

GapPreview gapPreview(int orientation, int gap, const TwipsRect& first, const TwipsRect& area,
                      int twipsPerPixel) {
    const double step = static_cast<double>(gap) * twipsPerPixel;
    GapPreview preview;
    preview.second = first;
    preview.third = first;
    if (orientation == 0) {
        preview.second.top = first.top + first.height + step;
        preview.third.top = preview.second.top + preview.second.height + step;
        const double bottom = area.top + area.height;
        preview.secondVisible = preview.second.top + preview.second.height <= bottom;
        preview.thirdVisible = preview.third.top + preview.third.height <= bottom;
    } else {
        preview.second.left = first.left + first.width + step;
        preview.third.left = preview.second.left + preview.second.width + step;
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
    const int last = std::min(buttonTotal, static_cast<int>(buttonEntries.size()) - 1);
    for (int k = 1; k <= last; ++k) {
        const std::string& caption = buttonEntries[static_cast<std::size_t>(k)].caption;
        const std::size_t count = characterCount(caption);
        if (count > longestCount) {
            longest = caption;
            longestCount = count;
        }
    }
    return longest;
}

SampleClick sampleClickMessage(int sampleClickCount, RandomSource& random) {
    const int count = std::max(sampleClickCount, 0) + 1;
    if (count == 1)
        random.seed();
    if (count <= 12)
        return {kSampleClickTexts[static_cast<std::size_t>(count - 1)], count};
    const double r = random.draw();
    return {kSampleClickTexts[r < 0.66 ? 10 : 11], 12};
}

} // namespace orv
