#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace orv {

// The button animations of a menu, frame by frame, without any window.
//
// A menu makes its buttons arrive with one of eight motions, played on the
// buttons one after the other in one of two orders. These functions turn a
// strip of buttons and a motion into the exact list of position changes the
// player makes, so that any window (the editor's canvas, a test run of the
// menu) can replay it with its own push buttons and get the same picture.
//
// Units: every position and size is in twips relative to the top-left corner
// of the menu's window (the canvas); the home positions are whole twips.
//
// Replaying. Apply the steps in list order. A step sets the slot's left
// and/or top (an empty field leaves that coordinate as it stands) and, when
// `show` is set, makes the slot visible. A step whose `yieldAfter` is set is
// a frame: after applying it, the player lets the event loop run once
// (pending events and repaints), which is when the frame becomes visible.
// Every other step is a setting that is made at once, with no yield. Because
// a frame may set only one coordinate, a replay must keep the other
// coordinate wherever the slot stands, not where the list last put it.
//
// The motions (H, W: the slot's height and width; HL, HT: its home left and
// top; s = 2 x twipsPerPixel, the glide step):
//   0 none               set top = HT and left = HL; no frame.
//   1 glide from top     left = HL; glide the top from -H to HT by +s.
//   2 glide from right   top = HT; glide the left from the canvas width to HL
//                        by -s.
//   3 glide from bottom  left = HL; glide the top from the canvas height to
//                        HT by -s.
//   4 glide from left    top = HT; glide the left from -W to HL by +s.
//   5 fly from corner    top = -H, left = -W; then 101 frames, each moving
//                        left and then top by a fifth of the distance that
//                        remains (real twips, no rounding); then top = HT,
//                        left = HL.
//   6 spill out          the first slot of the order is set home with no
//                        frame; every other slot starts on top of the slot
//                        played before it (already at its home) and slides
//                        out of it one pixel per frame: the top on a vertical
//                        strip, the left on a horizontal one; then top = HT,
//                        left = HL.
//   7 glide and spill    the first slot of the order glides in from the
//                        right edge (vertical strip) or from the bottom edge
//                        (horizontal strip); every other slot spills as in 6.
// To glide a coordinate from A to Z by d: for t = A, A + d, A + 2d, ... while
// t has not passed Z (t <= Z for d > 0, t >= Z for d < 0) one frame sets it to
// t; then a setting puts it at Z. No frame is played when A is already past
// Z. So a glide from the top runs floor((HT + H) / s) + 1 frames, a spill
// between buttons g pixels apart g + 1 frames, the corner fly always 101.
//
// A whole animation (animationSteps) first puts every slot at top = -H,
// left = the canvas width, just outside the top-right corner, and shows it;
// then it plays the slots one at a time, 0..b for order 0 and b..0 for order
// 1, each to its end before the next starts. Every slot ends exactly at its
// home position.
//
// Bad input never hangs or crashes: a motion outside 0..7 counts as 0, an
// order other than 1 as 0, and a glide whose step is not a positive number of
// twips (twipsPerPixel below 1) plays no frame and only sets the end value.

struct AnimationSlot {
    int homeLeft = 0; // whole twips
    int homeTop = 0;
    double width = 0; // the slot's current size, twips
    double height = 0;
};

struct AnimationInput {
    // Slots 0..b, b being the last slot in use; empty animates nothing.
    std::vector<AnimationSlot> buttons;
    double canvasWidth = 0; // twips
    double canvasHeight = 0;
    int orientation = 0; // 0 vertical strip, anything else horizontal
    int twipsPerPixel = 15;
    int motion = 0; // 0..7
    int order = 0;  // 0 first to last, 1 last to first
};

struct AnimationStep {
    int slot = 0;
    std::optional<double> left;
    std::optional<double> top;
    bool show = false;       // make the slot visible
    bool yieldAfter = false; // a frame: yield once after applying it

    bool operator==(const AnimationStep&) const = default;
};

// The indices of the slots in the order they are played.
std::vector<int> animationPlayOrder(const AnimationInput& input);

// The opening settings: every slot off the canvas at its top-right corner,
// and shown. No frame.
std::vector<AnimationStep> offCanvasSteps(const AnimationInput& input);

// The steps of one slot's motion, given that the slots played before it
// stand at their homes. A slot outside the input gives no step.
std::vector<AnimationStep> slotMotionSteps(const AnimationInput& input, int slot);

// The same steps handed one by one to `visit`, without building a list: a
// glide across a very tall background can run to millions of frames. Stops
// early, and returns false, when `visit` returns false.
bool visitSlotMotionSteps(const AnimationInput& input, int slot,
                          const std::function<bool(const AnimationStep&)>& visit);

// The whole animation: offCanvasSteps, then slotMotionSteps of each slot in
// play order.
std::vector<AnimationStep> animationSteps(const AnimationInput& input);

// Plays the whole animation through `apply`, step by step as animationSteps
// lists them, without building the list. Stops early, and returns false,
// when `apply` returns false; the opening settings are not frames, so what
// `apply` returns for them is not asked.
bool playAnimation(const AnimationInput& input,
                   const std::function<bool(const AnimationStep&)>& apply);

// How many of the steps are frames.
int frameCount(const std::vector<AnimationStep>& steps);

} // namespace orv
