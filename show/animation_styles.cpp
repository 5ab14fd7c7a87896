/*
 * Turns an index of the animation list into its label and into the motion and play order behind
 * it. Both rest on the same ordering, so a label moved in the list needs the split to follow.
 */
#include "show/animation_styles.h"

namespace orv {

const std::array<const char*, kAnimationStyleCount>& animationStyleNames() {
    static const std::array<const char*, kAnimationStyleCount> names = {
        "Do Not Animate Buttons",
        "Glide In from Top, Top Down",
        "Glide In from Right, Top Down",
        "Glide In from Bottom, Top Down",
        "Glide In from Left, Top Down",
        "Fly In from Corner, Top Down",
        "Spill Out, Top Down",
        "Glide In & Spill Out, Top Down",
        "Glide In from Top, Bottom Up",
        "Glide In from Right, Bottom Up",
        "Glide In from Bottom, Bottom Up",
        "Glide In from Left, Bottom Up",
        "Fly In from Corner, Bottom Up",
        "Spill Out, Bottom Up",
        "Glide In & Spill Out, Bottom Up",
    };
    return names;
}

AnimationSplit splitAnimationStyle(int index) {
    if (index < 0 || index >= kAnimationStyleCount)
        return {};
    // Index 8 gives motion 8 - 7 = 1 in order 1, since motion 0 has no bottom-up entry.
    return {index <= 7 ? index : index - 7, index < 8 ? 0 : 1};
}

} // namespace orv
