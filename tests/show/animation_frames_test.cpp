/*
 * Pins the step lists that move menu buttons from off the canvas to their homes: frame counts,
 * opening steps, play order and final positions. strip() builds the inputs, place(), frame() and
 * shown() build the expected steps, and replay() folds a step list into where each button ends up.
 * slotMotionSteps gives one slot's part; animationSteps is the offCanvasSteps followed by those
 * parts in play order. An unset coordinate in a step means "leave it as it is", so a step list has
 * meaning only when read from its start. The last tests cover the visitors that can stop early and
 * the input made from a scene.
 */
#include "show/animation_frames.h"
#include "show/animation_styles.h"
#include "show/menu_scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {

// Readable failures: "slot 2 left 60 top - frame".
void PrintTo(const AnimationStep& step, std::ostream* out) {
    *out << "slot " << step.slot << " left ";
    // An unset coordinate prints as "-", so a failure message can tell it from a real 0.
    if (step.left)
        *out << *step.left;
    else
        *out << "-";
    *out << " top ";
    if (step.top)
        *out << *step.top;
    else
        *out << "-";
    *out << (step.show ? " show" : "") << (step.yieldAfter ? " frame" : "");
}

namespace testing {
namespace {

// A vertical strip of `count` buttons 25 x 100 pixels, 5 pixels apart, the
// first at (4, 8) pixels, on a 640 x 480 canvas.
AnimationInput strip(int count, int tpp, int motion = 0, int order = 0, int orientation = 0) {
    AnimationInput input;
    input.twipsPerPixel = tpp;
    // Canvas, homes and sizes are all in twips: 640 pixels at 15 twips per pixel give the 9600
    // seen in the expected steps.
    input.canvasWidth = 640.0 * tpp;
    input.canvasHeight = 480.0 * tpp;
    input.orientation = orientation;
    input.motion = motion;
    input.order = order;
    for (int k = 0; k < count; ++k) {
        // The pitch is button size plus the 5 pixel gap: 25 + 5 = 30 down the strip, 100 + 5 = 105
        // across it. At 15 twips per pixel slot 1 is therefore at top (8 + 30) * 15 = 570, or at
        // left (4 + 105) * 15 = 1635.
        const int along = k * (orientation == 0 ? 30 : 105);
        AnimationSlot slot;
        slot.homeLeft = (4 + (orientation == 0 ? 0 : along)) * tpp;
        slot.homeTop = (8 + (orientation == 0 ? along : 0)) * tpp;
        slot.width = 100.0 * tpp;
        slot.height = 25.0 * tpp;
        input.buttons.push_back(slot);
    }
    return input;
}

// A step that only sets coordinates: show and yieldAfter keep their defaults, so it neither
// reveals the button nor counts as a frame.
AnimationStep place(int slot, std::optional<double> left, std::optional<double> top) {
    AnimationStep step;
    step.slot = slot;
    step.left = left;
    step.top = top;
    return step;
}

// The same step with yieldAfter set, which is what makes it a frame, both in frameCount and to a
// visitor that stops on one.
AnimationStep frame(int slot, std::optional<double> left, std::optional<double> top) {
    AnimationStep step = place(slot, left, top);
    step.yieldAfter = true;
    return step;
}

// Takes plain doubles because the opening steps that reveal a button always set both coordinates.
AnimationStep shown(int slot, double left, double top) {
    AnimationStep step = place(slot, left, top);
    step.show = true;
    return step;
}

// The starting values lie far from every home used here, so a coordinate that no step ever sets
// fails the comparison with the home.
struct Place {
    double left = -99999;
    double top = -99999;
    bool visible = false;
};

// Applies the steps as a window would, keeping an unset coordinate.
std::vector<Place> replay(const std::vector<AnimationStep>& steps, std::size_t slots) {
    std::vector<Place> places(slots);
    for (const AnimationStep& step : steps) {
        // at() throws for a slot outside the strip; a negative slot turns into a huge index in the
        // cast and throws as well.
        Place& p = places.at(static_cast<std::size_t>(step.slot));
        p.left = step.left.value_or(p.left);
        p.top = step.top.value_or(p.top);
        // Visibility only accumulates: a later step without show does not hide the button again.
        p.visible = p.visible || step.show;
    }
    return places;
}

// The frames of one slot's motion.
int framesOf(const AnimationInput& input, int slot) {
    return frameCount(slotMotionSteps(input, slot));
}

// Most rows come in pairs at 15 and 12 twips per pixel, because the distance and the step scale
// together and the count must not change. The "+ 1" in the formulas is the frame at the starting
// position, before the first move.
TEST(AnimationFrames, FrameCountsOfEachMotion) {
    struct Case {
        const char* what;
        int tpp, motion, order, orientation, slot, frames;
    };
    // With the strip above: H = 25 px, W = 100 px, home (4, 8) px for slot 0,
    // slot 1 30 px lower (or 105 px to the right); the glide step is 2 px.
    const Case cases[] = {
        // from the top: floor((HT + H) / s) + 1 = floor(33 / 2) + 1
        {"top, slot 0", 15, 1, 0, 0, 0, 17},
        {"top, slot 0", 12, 1, 0, 0, 0, 17},
        // slot 1: (38 + 25) / 2 = 31.5
        {"top, slot 1", 15, 1, 0, 0, 1, 32},
        {"top, slot 1", 12, 1, 0, 0, 1, 32},
        // from the right: (640 - 4) / 2 + 1
        {"right", 15, 2, 0, 0, 0, 319},
        {"right", 12, 2, 0, 0, 0, 319},
        // from the bottom: (480 - 8) / 2 + 1
        {"bottom", 15, 3, 0, 0, 0, 237},
        {"bottom", 12, 3, 0, 0, 0, 237},
        // from the left: (4 + 100) / 2 + 1
        {"left", 15, 4, 0, 0, 0, 53},
        {"left", 12, 4, 0, 0, 0, 53},
        {"corner", 15, 5, 0, 0, 0, 101},
        {"corner", 12, 5, 1, 0, 1, 101},
        // a spill: buttonHeight + buttonGap + 1
        {"spill, first of the order", 15, 6, 0, 0, 0, 0},
        {"spill down", 15, 6, 0, 0, 1, 31},
        {"spill down", 12, 6, 0, 0, 1, 31},
        {"spill up", 15, 6, 1, 0, 0, 31},
        // one twip per pixel: the spill steps by a single twip each way
        {"spill down, 1 twip a pixel", 1, 6, 0, 0, 1, 31},
        {"spill up, 1 twip a pixel", 1, 6, 1, 0, 0, 31},
        {"top, 1 twip a pixel", 1, 1, 0, 0, 0, 17},
        {"spill up, first of the order", 15, 6, 1, 0, 1, 0},
        // horizontal: buttonWidth + buttonGap + 1
        {"spill right", 15, 6, 0, 1, 1, 106},
        {"spill left", 12, 6, 1, 1, 0, 106},
        {"glide and spill: first glides from the right", 15, 7, 0, 0, 0, 319},
        {"glide and spill: the next spills", 15, 7, 0, 0, 1, 31},
        {"glide and spill horizontal: first from the bottom", 12, 7, 0, 1, 0, 237},
        {"glide and spill horizontal, bottom up: last from the bottom", 15, 7, 1, 1, 1, 237},
        {"glide and spill horizontal, bottom up: first spills left", 15, 7, 1, 1, 0, 106},
        {"none", 15, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.what << ", tpp " << c.tpp);
        // Two buttons are the fewest that give a spill a neighbour to come out of; the first of
        // the play order has none and so plays no spill frame.
        EXPECT_EQ(framesOf(strip(2, c.tpp, c.motion, c.order, c.orientation), c.slot), c.frames);
    }
}

// Guards the boundary of the frame count: a distance that is a whole number of steps must still
// include the frame on the home itself.
TEST(AnimationFrames, AGlideEndingExactlyOnTheHomeShowsTheHomeAsItsLastFrame) {
    AnimationInput input = strip(1, 15, 1);
    input.buttons[0].homeTop = 15 * 15; // (15 + 25) / 2: the 21st frame lands on it
    const auto steps = slotMotionSteps(input, 0);
    ASSERT_EQ(frameCount(steps), 21);
    // The top runs from -375 to 225, 600 twips in steps of 30, so frame 21 is at -375 + 20 * 30 =
    // 225. The closing step then sets the same value again without another frame.
    EXPECT_EQ(steps[steps.size() - 2], frame(0, std::nullopt, 225));
    EXPECT_EQ(steps.back(), place(0, std::nullopt, 225));
}

TEST(AnimationFrames, StyleNoneSetsEveryButtonHomeInOrderWithoutAFrame) {
    const AnimationInput input = strip(3, 15, 0);
    // The first row is the opening, each button at the canvas width and its own height above the
    // top edge; the second row sets the homes. All buttons are moved away before the first one
    // goes home.
    const std::vector<AnimationStep> expected = {
        shown(0, 9600, -375), shown(1, 9600, -375), shown(2, 9600, -375),
        place(0, 60, 120),    place(1, 60, 570),    place(2, 60, 1020),
    };
    EXPECT_EQ(animationSteps(input), expected);
}

TEST(AnimationFrames, OneButtonBottomUpPlaysAsTopDown) {
    // With a single button both orders start with the same slot, so the spilling motions 6 and 7
    // have no neighbour in either case and the lists must match step for step.
    for (int motion = 0; motion <= 7; ++motion) {
        SCOPED_TRACE(motion);
        EXPECT_EQ(animationSteps(strip(1, 15, motion, 1)), animationSteps(strip(1, 15, motion, 0)));
        EXPECT_EQ(animationPlayOrder(strip(1, 15, motion, 1)), std::vector<int>{0});
    }
}

TEST(AnimationFrames, AHomeAboveTheCanvasPlaysNoGlideFromTheTop) {
    AnimationInput input = strip(1, 15, 1);
    // The glide starts at -375 and moves down, so a home one twip higher can never be reached;
    // only the two setting steps are left.
    input.buttons[0].homeTop = -376; // H is 375
    EXPECT_EQ(
        slotMotionSteps(input, 0),
        (std::vector<AnimationStep>{place(0, 60, std::nullopt), place(0, std::nullopt, -376)}));
    // Exactly at -H the glide starts on the home: one frame.
    input.buttons[0].homeTop = -375;
    // With start and home equal the distance is 0, and 0 / 30 + 1 leaves the single starting
    // frame.
    EXPECT_EQ(slotMotionSteps(input, 0),
              (std::vector<AnimationStep>{place(0, 60, std::nullopt), frame(0, std::nullopt, -375),
                                          place(0, std::nullopt, -375)}));
}

// Checks the end state rather than the path, for each style in both orientations and at both
// scales.
TEST(AnimationFrames, EveryStyleBringsEveryButtonExactlyHome) {
    for (const int tpp : {15, 12}) {
        for (const int orientation : {0, 1}) {
            for (int style = 0; style < kAnimationStyleCount; ++style) {
                SCOPED_TRACE(::testing::Message() << "style " << style << ", orientation "
                                                  << orientation << ", tpp " << tpp);
                // A style number packs motion and order together; it is split here because the
                // input takes them as separate fields.
                const AnimationSplit split = splitAnimationStyle(style);
                AnimationInput input = strip(4, tpp, split.motion, split.order, orientation);
                // A home off the whole-pixel grid and one above the canvas.
                input.buttons[1].homeLeft += 7;
                // This home is above the glide's start at both scales, -375 at 15 twips and -300
                // at 12, so a glide from the top must reach it through its closing step alone.
                input.buttons[2].homeTop = -500;
                const auto places = replay(animationSteps(input), input.buttons.size());
                for (std::size_t k = 0; k < places.size(); ++k) {
                    // Exact comparison is intended: the closing step assigns the home itself, so
                    // no rounding from the moving frames may remain.
                    EXPECT_EQ(places[k].left, input.buttons[k].homeLeft) << k;
                    EXPECT_EQ(places[k].top, input.buttons[k].homeTop) << k;
                    // Only the opening steps are expected to carry show, so this fails if a button
                    // is missing from them.
                    EXPECT_TRUE(places[k].visible) << k;
                }
            }
        }
    }
}

// The order is bottom up here, yet the opening still runs from slot 0 upwards: play order governs
// the motions, not the opening.
TEST(AnimationFrames, EveryAnimationBeginsWithAllButtonsOffTheTopRightCorner) {
    AnimationInput input = strip(2, 12, 5, 1);
    // In twips, and different from the 25 * 12 = 300 of the other button, to prove that each
    // button is placed by its own height and not by a shared one.
    input.buttons[1].height = 480;
    const auto steps = animationSteps(input);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], shown(0, 7680, -300));
    EXPECT_EQ(steps[1], shown(1, 7680, -480));
    EXPECT_EQ(offCanvasSteps(input), (std::vector<AnimationStep>{steps[0], steps[1]}));
}

TEST(AnimationFrames, FirstStepsOfEachMotion) {
    // Holds only the leading steps; the length of each motion is covered by the frame counts.
    struct Case {
        const char* what;
        int motion, order, orientation, slot;
        std::vector<AnimationStep> first;
    };
    // tpp 15: slot 0 home (60, 120), slot 1 home (60, 570) or (1635, 120);
    // H = 375, W = 1500, canvas 9600 x 7200.
    const Case cases[] = {
        {"none", 0, 0, 0, 1, {place(1, 60, 570)}},
        {"top",
         1,
         0,
         0,
         0,
         {place(0, 60, std::nullopt), frame(0, std::nullopt, -375), frame(0, std::nullopt, -345)}},
        {"right",
         2,
         0,
         0,
         0,
         {place(0, std::nullopt, 120), frame(0, 9600, std::nullopt), frame(0, 9570, std::nullopt)}},
        {"bottom",
         3,
         0,
         0,
         1,
         {place(1, 60, std::nullopt), frame(1, std::nullopt, 7200), frame(1, std::nullopt, 7170)}},
        {"left",
         4,
         0,
         0,
         0,
         {place(0, std::nullopt, 120), frame(0, -1500, std::nullopt),
          frame(0, -1470, std::nullopt)}},
        // left += (60 - -1500) / 5, top += (120 - -375) / 5; then from there
        {"corner",
         5,
         0,
         0,
         0,
         {place(0, -1500, -375), frame(0, -1188, -276), frame(0, -938.4, -196.8)}},
        {"spill down out of slot 0",
         6,
         0,
         0,
         1,
         {place(1, 60, 120), frame(1, std::nullopt, 120), frame(1, std::nullopt, 135)}},
        {"spill up out of slot 1",
         6,
         1,
         0,
         0,
         {place(0, 60, 570), frame(0, std::nullopt, 570), frame(0, std::nullopt, 555)}},
        {"spill right out of slot 0",
         6,
         0,
         1,
         1,
         {place(1, 60, 120), frame(1, 60, std::nullopt), frame(1, 75, std::nullopt)}},
        {"spill first of the order", 6, 0, 0, 0, {place(0, 60, 120)}},
        {"glide and spill, first from the right",
         7,
         0,
         0,
         0,
         {place(0, std::nullopt, 120), frame(0, 9600, std::nullopt), frame(0, 9570, std::nullopt)}},
        {"glide and spill horizontal, first from the bottom",
         7,
         0,
         1,
         0,
         {place(0, 60, std::nullopt), frame(0, std::nullopt, 7200), frame(0, std::nullopt, 7170)}},
        {"glide and spill, the next spills",
         7,
         0,
         0,
         1,
         {place(1, 60, 120), frame(1, std::nullopt, 120), frame(1, std::nullopt, 135)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto steps = slotMotionSteps(strip(2, 15, c.motion, c.order, c.orientation), c.slot);
        // Stops the test if fewer steps came back than the row expects, since the loop below
        // indexes steps by the row's length.
        ASSERT_GE(steps.size(), c.first.size());
        for (std::size_t k = 0; k < c.first.size(); ++k) {
            EXPECT_EQ(steps[k].slot, c.first[k].slot) << k;
            EXPECT_EQ(steps[k].yieldAfter, c.first[k].yieldAfter) << k;
            EXPECT_EQ(steps[k].show, c.first[k].show) << k;
            // Presence is compared first and fatally, so that a dereference below has a value on
            // both sides.
            ASSERT_EQ(steps[k].left.has_value(), c.first[k].left.has_value()) << k;
            ASSERT_EQ(steps[k].top.has_value(), c.first[k].top.has_value()) << k;
            if (steps[k].left) {
                // The corner rows hold results of repeated fifths, such as -1188 + (60 + 1188) / 5
                // = -938.4, so the comparison allows for the last digits of a double.
                EXPECT_DOUBLE_EQ(*steps[k].left, *c.first[k].left) << k;
            }
            if (steps[k].top) {
                EXPECT_DOUBLE_EQ(*steps[k].top, *c.first[k].top) << k;
            }
        }
    }
}

TEST(AnimationFrames, TheCornerFlyEndsCloseToHomeAndIsThenSetHome) {
    const auto steps = slotMotionSteps(strip(1, 15, 5), 0);
    // One step sets the start, 101 are frames and one sets the home, which makes steps[101] the
    // last frame and steps[102] the closing step.
    ASSERT_EQ(steps.size(), 103u);
    // After 101 frames a fifth each, (4/5)^101 of the distance remains.
    const double remaining = std::pow(0.8, 101);
    // 1560 is the whole way from -1500 to 60, and 495 the way from -375 to 120. About 2.5e-7 twips
    // of the first remain after the last frame.
    EXPECT_NEAR(*steps[101].left, 60 - 1560 * remaining, 1e-9);
    EXPECT_NEAR(*steps[101].top, 120 - 495 * remaining, 1e-9);
    // The fly by itself never lands on the home, which is why the closing step is needed.
    EXPECT_NE(*steps[101].left, 60.0);
    EXPECT_EQ(steps[102], place(0, 60, 120));
}

TEST(AnimationFrames, GlideAndSpillVerticalBottomUp) {
    // The last button glides in from the right edge; every button above it
    // then spills upwards out of the one below it, a pixel per frame.
    const AnimationInput input = strip(3, 15, 7, 1);
    EXPECT_EQ(animationPlayOrder(input), (std::vector<int>{2, 1, 0}));
    // Slot 2 leads the order, so it glides sideways at its own height: only top is set at the
    // start, (8 + 60) * 15 = 1020, and left changes from frame to frame.
    const auto last = slotMotionSteps(input, 2);
    ASSERT_EQ(frameCount(last), 319);
    EXPECT_EQ(last.front(), place(2, std::nullopt, 1020));
    EXPECT_EQ(last[1], frame(2, 9600, std::nullopt));
    EXPECT_EQ(last[318], frame(2, 90, std::nullopt));
    EXPECT_EQ(last[319], frame(2, 60, std::nullopt)); // 9600 - 318 * 30
    EXPECT_EQ(last.back(), place(2, 60, std::nullopt));

    const auto middle = slotMotionSteps(input, 1);
    ASSERT_EQ(frameCount(middle), 31);
    // A spill starts exactly on the neighbour played just before, so slot 1 begins at slot 2's top
    // of 1020.
    EXPECT_EQ(middle.front(), place(1, 60, 1020));
    // Frame 0 is still on the neighbour; 30 moves of 15 twips then cover the 450 twips to 570.
    for (int k = 0; k < 31; ++k)
        EXPECT_EQ(middle[k + 1], frame(1, std::nullopt, 1020 - 15 * k)) << k;
    // A spill closes with two settings, first the moving coordinate alone and then both, so its 31
    // frames sit in a list of 1 + 31 + 2 = 34 steps.
    EXPECT_EQ(middle[32], place(1, std::nullopt, 570));
    EXPECT_EQ(middle[33], place(1, 60, 570));
    EXPECT_EQ(middle.size(), 34u);

    const auto first = slotMotionSteps(input, 0);
    EXPECT_EQ(first.front(), place(0, 60, 570));
    // From 570, 30 moves of 15 twips end on slot 0's home at 120.
    EXPECT_EQ(first[31], frame(0, std::nullopt, 120));
    EXPECT_EQ(frameCount(first), 31);
}

TEST(AnimationFrames, TheWholeAnimationIsTheSlotsInPlayOrder) {
    const AnimationInput input = strip(3, 12, 6, 1);
    std::vector<AnimationStep> expected = offCanvasSteps(input);
    // The order is written out instead of taken from animationPlayOrder, so a mistake there cannot
    // hide in the expected list.
    for (const int slot : {2, 1, 0}) {
        const auto steps = slotMotionSteps(input, slot);
        expected.insert(expected.end(), steps.begin(), steps.end());
    }
    EXPECT_EQ(animationSteps(input), expected);
    // Slot 2 leads and plays no frame, while slots 1 and 0 spill with 31 each; the opening adds
    // none.
    EXPECT_EQ(frameCount(expected), 62);
}

// Out-of-range values must neither loop nor leave a button off the canvas. A bad scale keeps the
// two settings of its glide, while an unknown motion collapses to one setting of both coordinates.
TEST(AnimationFrames, BadInputPlaysNoFrameAndStillEndsAtHome) {
    struct Case {
        const char* what;
        int tpp, motion, order;
        std::vector<AnimationStep> steps;
    };
    const Case cases[] = {
        {"no twips per pixel", 0, 1, 0, {place(0, 240, std::nullopt), place(0, std::nullopt, 480)}},
        {"negative twips per pixel",
         -15,
         3,
         0,
         {place(0, 240, std::nullopt), place(0, std::nullopt, 480)}},
        {"a motion beyond 7", 15, 8, 0, {place(0, 240, 480)}},
        {"a negative motion", 15, -1, 0, {place(0, 240, 480)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimationInput input = strip(2, 15, c.motion, c.order);
        // Set after strip() has built everything at 15 twips, so only the scale is bad and the
        // canvas and sizes stay sensible.
        input.twipsPerPixel = c.tpp;
        input.buttons[0].homeLeft = 240;
        input.buttons[0].homeTop = 480;
        EXPECT_EQ(slotMotionSteps(input, 0), c.steps);
    }
    // An order other than 1 plays first to last.
    EXPECT_EQ(animationPlayOrder(strip(3, 15, 1, 2)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(animationPlayOrder(strip(3, 15, 1, -1)), (std::vector<int>{0, 1, 2}));
    // A slot outside the strip has no steps.
    EXPECT_TRUE(slotMotionSteps(strip(2, 15, 1), 2).empty());
    // Slot numbers are signed, so both ends are checked: 2 is one past the last button, -1 is
    // before the first.
    EXPECT_TRUE(slotMotionSteps(strip(2, 15, 1), -1).empty());
    EXPECT_TRUE(animationSteps(strip(0, 15, 5)).empty());
    // A start too far out for the step to move it plays no frame.
    AnimationInput far = strip(1, 15, 3);
    // At 1e300 a double is too coarse for a step of 30 twips: subtracting it gives the same number
    // back, and a glide run step by step would never come nearer to the home.
    far.canvasHeight = 1e300;
    EXPECT_EQ(slotMotionSteps(far, 0), (std::vector<AnimationStep>{place(0, 60, std::nullopt),
                                                                   place(0, std::nullopt, 120)}));
}

TEST(AnimationFrames, AVisitorCanStopTheStepsEarly) {
    const AnimationInput input = strip(2, 15, 1);
    int visits = 0;
    // A visitor returning false ends the walk, and the walk reports that by returning false
    // itself.
    const bool finished = visitSlotMotionSteps(input, 0, [&visits](const AnimationStep& step) {
        ++visits;
        return !step.yieldAfter; // stop after the first frame
    });
    EXPECT_FALSE(finished);
    // The step that sets the start and the first frame: the step on which the visitor refuses has
    // already been handed over.
    EXPECT_EQ(visits, 2);
    visits = 0;
    EXPECT_TRUE(visitSlotMotionSteps(input, 0, [&visits](const AnimationStep&) {
        ++visits;
        return true;
    }));
    // One starting step, 17 frames and one closing step.
    EXPECT_EQ(visits, 19);
}

TEST(AnimationFrames, PlayingHandsOverEveryStepInOrderAndStopsWhenAsked) {
    const AnimationInput input = strip(3, 15, 5, 1);
    const std::vector<AnimationStep> all = animationSteps(input);
    std::vector<AnimationStep> played;
    EXPECT_TRUE(playAnimation(input, [&played](const AnimationStep& step) {
        played.push_back(step);
        return true;
    }));
    EXPECT_EQ(played, all);

    // Refusing every step stops at the first step of the motion; the opening
    // settings, which are no frames, are all applied first.
    const std::size_t opening = offCanvasSteps(input).size();
    // Makes sure that at least two motion steps exist, so the list compared below is truly cut
    // short.
    ASSERT_GT(all.size(), opening + 1);
    played.clear();
    // The return value is ignored during the opening, so even a player that refuses at once has
    // every button off the canvas and shown.
    EXPECT_FALSE(playAnimation(input, [&played](const AnimationStep& step) {
        played.push_back(step);
        return false;
    }));
    // Three opening steps plus the one motion step that was refused.
    EXPECT_EQ(played, std::vector<AnimationStep>(all.begin(), all.begin() + opening + 1));
}

// No value means there is nothing to animate: this holds for style 0 and for the out-of-range
// styles -1 and 15.
TEST(SceneAnimation, TheSceneAnimatesInWholePixelsUnlessItsStyleKeepsTheButtonsHome) {
    struct Case {
        int style;
        bool animates;
        int motion;
        int order;
    };
    // Styles above 7 are the bottom-up versions of the motions: 10 is motion 3 with order 1, and
    // 14 is motion 7 with order 1.
    const Case cases[] = {
        {-1, false, 0, 0}, {0, false, 0, 0}, {3, true, 3, 0},
        {10, true, 3, 1},  {14, true, 7, 1}, {15, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        MenuScene scene;
        // The window's position, 100 and 50, must not show up in the result; only its size becomes
        // the canvas.
        scene.window = {100, 50, 640, 480};
        scene.buttonCount = 2;
        scene.buttons[0] = {4, 8, 100, 25};
        scene.buttons[1] = {4, 38, 100, 25};
        // It lies past buttonCount, so it must not be copied into the input.
        scene.buttons[2] = {9, 9, 9, 9}; // not in use
        scene.orientation = 1;
        scene.animationStyle = c.style;
        const std::optional<AnimationInput> input = sceneAnimation(scene);
        ASSERT_EQ(input.has_value(), c.animates);
        if (!input)
            continue;
        ASSERT_EQ(input->buttons.size(), 2u);
        // Scene places are pixels and pass through unscaled, which agrees with a twipsPerPixel of
        // 1.
        EXPECT_EQ(input->buttons[1].homeLeft, 4);
        EXPECT_EQ(input->buttons[1].homeTop, 38);
        EXPECT_EQ(input->buttons[1].width, 100);
        EXPECT_EQ(input->buttons[1].height, 25);
        EXPECT_EQ(input->canvasWidth, 640);
        EXPECT_EQ(input->canvasHeight, 480);
        EXPECT_EQ(input->orientation, 1);
        EXPECT_EQ(input->twipsPerPixel, 1);
        EXPECT_EQ(input->motion, c.motion);
        EXPECT_EQ(input->order, c.order);
    }
}

} // namespace
} // namespace testing
} // namespace orv
