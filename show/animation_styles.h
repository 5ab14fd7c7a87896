#pragma once

#include <array>

namespace orv {

constexpr int kAnimationStyleCount = 15;

// The entries of the animation list, in the order whose index is the menu's
// animationStyle.
const std::array<const char*, kAnimationStyleCount>& animationStyleNames();

struct AnimationSplit {
    int motion = 0; // 0..7
    int order = 0;  // 0 first to last, 1 last to first
};

// The motion and order of a style index 0..14: motion = index up to 7, else
// index - 7; order 0 below 8, else 1. An index outside 0..14 gives motion 0
// and order 0.
AnimationSplit splitAnimationStyle(int index);

} // namespace orv
