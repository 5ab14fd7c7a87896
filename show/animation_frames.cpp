/*
 * Works out, step by step, how a menu's buttons move from outside the canvas to their home places.
 * Every slot is first parked off the canvas, then the slots play one after another, each with the
 * motion the input selects. The motions push their steps through a sink to a visitor, which can
 * end the animation by returning false. The same steps can be collected into a list or applied as
 * they are made.
 */
#include "show/animation_frames.h"

#include "show/strip_layout.h"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

enum class Axis { left, top };

constexpr int kFlyFrames = 101;

// Passes steps on until the visitor asks to stop.
class StepSink {
  public:
    // Only a reference to the visitor is kept, so the visitor must outlive the sink.
    explicit StepSink(const std::function<bool(const AnimationStep&)>& visit) : m_visit(visit) {}
    bool put(const AnimationStep& step) {
        // After the first false the visitor is not called again, even if a motion still puts
        // steps.
        if (m_going)
            m_going = m_visit(step);
        return m_going;
    }
    bool going() const { return m_going; }

  private:
    const std::function<bool(const AnimationStep&)>& m_visit;
    bool m_going = true;
};

AnimationStep setting(int slot, std::optional<double> left, std::optional<double> top) {
    AnimationStep step;
    step.slot = slot;
    step.left = left;
    step.top = top;
    return step;
}

// Moves one axis and leaves the other without a value. The frame flag marks steps that count as a
// frame, in contrast to plain placements.
AnimationStep along(int slot, Axis axis, double value, bool frame) {
    AnimationStep step = axis == Axis::left ? setting(slot, value, std::nullopt)
                                            : setting(slot, std::nullopt, value);
    step.yieldAfter = frame;
    return step;
}

bool isOrderReversed(const AnimationInput& input) {
    return input.order == 1;
}

bool isVertical(const AnimationInput& input) {
    return isVerticalStrip(input.orientation);
}

// Frames at from, from + by, ... while the value has not passed `to`, then
// the value set to `to`. A step that cannot move the value (zero, not a
// number, or too small to change it) plays no frame.
bool glide(StepSink& sink, int slot, Axis axis, double from, double to, double by) {
    // The last test catches a step so small that rounding swallows it; without it the loop below
    // would never pass the target.
    const bool moves = std::isfinite(from) && std::isfinite(to) && std::isfinite(by) && by != 0 &&
                       from + by != from;
    if (moves) {
        for (long long k = 0;; ++k) {
            // Each position is computed from the start, so rounding errors do not add up. From 0
            // to 100 by 30 the frames are 0, 30, 60 and 90, and the final step sets 100. A start
            // already past the target plays no frame and is just set.
            const double t = from + static_cast<double>(k) * by;
            if (by > 0 ? t > to : t < to)
                break;
            if (!sink.put(along(slot, axis, t, true)))
                return false;
        }
    }
    return sink.put(along(slot, axis, to, false));
}

// Left at home, the top glides from `from` to the home top.
bool glideTop(StepSink& sink, const AnimationSlot& home, int slot, double from, double by) {
    return sink.put(setting(slot, home.homeLeft, std::nullopt)) &&
           glide(sink, slot, Axis::top, from, home.homeTop, by);
}

// Top at home, the left glides from `from` to the home left.
bool glideLeft(StepSink& sink, const AnimationSlot& home, int slot, double from, double by) {
    return sink.put(setting(slot, std::nullopt, home.homeTop)) &&
           glide(sink, slot, Axis::left, from, home.homeLeft, by);
}

int firstOfOrder(const AnimationInput& input) {
    return isOrderReversed(input) ? static_cast<int>(input.buttons.size()) - 1 : 0;
}

// Slides a slot out of the one played before it. The first slot has no such neighbour and is put
// straight at its home.
bool spill(StepSink& sink, const AnimationInput& input, int slot) {
    const AnimationSlot& home = input.buttons[static_cast<std::size_t>(slot)];
    if (slot == firstOfOrder(input))
        return sink.put(setting(slot, home.homeLeft, home.homeTop));
    // In reversed order the neighbour has the next higher number and the glide runs towards
    // smaller coordinates: with three slots, slot 1 starts at the home of slot 2.
    const int a = isOrderReversed(input) ? -1 : 1;
    // The slot played just before this one already stands at its home.
    const AnimationSlot& previous = input.buttons[static_cast<std::size_t>(slot - a)];
    if (!sink.put(setting(slot, previous.homeLeft, previous.homeTop)))
        return false;
    // One pixel a frame: with 15 twips to the pixel, going from 300 to 600 plays 21 frames, both
    // ends included.
    const double step = static_cast<double>(a) * input.twipsPerPixel;
    const bool going = isVertical(input)
                           ? glide(sink, slot, Axis::top, previous.homeTop, home.homeTop, step)
                           : glide(sink, slot, Axis::left, previous.homeLeft, home.homeLeft, step);
    return going && sink.put(setting(slot, home.homeLeft, home.homeTop));
}

// Starts just outside the top left corner and covers a fifth of the remaining way in each frame,
// so it slows down towards home. From -50 to a home left of 100 the first frames are at -20 and 4.
// The way left never quite reaches zero by this rule, so a last step sets the exact home.
bool fly(StepSink& sink, const AnimationSlot& home, int slot) {
    double left = -home.width;
    double top = -home.height;
    if (!sink.put(setting(slot, left, top)))
        return false;
    for (int frame = 0; frame < kFlyFrames; ++frame) {
        left = left + (home.homeLeft - left) / 5;
        top = top + (home.homeTop - top) / 5;
        AnimationStep step = setting(slot, left, top);
        step.yieldAfter = true;
        if (!sink.put(step))
            return false;
    }
    return sink.put(setting(slot, home.homeLeft, home.homeTop));
}

} // namespace

// An order of 1 plays the slots from last to first; other values play them in ascending order.
std::vector<int> animationPlayOrder(const AnimationInput& input) {
    std::vector<int> order(input.buttons.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    if (isOrderReversed(input))
        std::reverse(order.begin(), order.end());
    return order;
}

// Parks each slot at the canvas's right edge and its own height above the top, and marks it to be
// shown, so it comes into view only by its motion.
std::vector<AnimationStep> offCanvasSteps(const AnimationInput& input) {
    std::vector<AnimationStep> steps;
    for (std::size_t i = 0; i < input.buttons.size(); ++i) {
        AnimationStep step =
            setting(static_cast<int>(i), input.canvasWidth, -input.buttons[i].height);
        step.show = true;
        steps.push_back(step);
    }
    return steps;
}

// Returns false only when the visitor stopped the motion. A slot out of range has nothing to play
// and gives true, so a caller goes on with the next one.
bool visitSlotMotionSteps(const AnimationInput& input, int slot,
                          const std::function<bool(const AnimationStep&)>& visit) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= input.buttons.size())
        return true;
    StepSink sink(visit);
    const AnimationSlot& home = input.buttons[static_cast<std::size_t>(slot)];
    // The straight glides move two pixels a frame, twice the pace of a spill.
    const double s = 2.0 * input.twipsPerPixel;
    switch (input.motion) {
    case 1:
        glideTop(sink, home, slot, -home.height, s);
        break;
    case 2:
        glideLeft(sink, home, slot, input.canvasWidth, -s);
        break;
    case 3:
        glideTop(sink, home, slot, input.canvasHeight, -s);
        break;
    case 4:
        glideLeft(sink, home, slot, -home.width, s);
        break;
    case 5:
        fly(sink, home, slot);
        break;
    case 6:
        spill(sink, input, slot);
        break;
    case 7:
        // The first slot comes in across the strip, from the edge it points
        // away from; the others spill out of it.
        if (slot != firstOfOrder(input))
            spill(sink, input, slot);
        else if (isVertical(input))
            glideLeft(sink, home, slot, input.canvasWidth, -s);
        else
            glideTop(sink, home, slot, input.canvasHeight, -s);
        break;
    default:
        // An unlisted motion places the slot at home without playing a frame.
        sink.put(setting(slot, home.homeLeft, home.homeTop));
        break;
    }
    return sink.going();
}

// The visitor here never stops, so the list holds the slot's whole motion.
std::vector<AnimationStep> slotMotionSteps(const AnimationInput& input, int slot) {
    std::vector<AnimationStep> steps;
    visitSlotMotionSteps(input, slot, [&steps](const AnimationStep& step) {
        steps.push_back(step);
        return true;
    });
    return steps;
}

std::vector<AnimationStep> animationSteps(const AnimationInput& input) {
    std::vector<AnimationStep> steps = offCanvasSteps(input);
    for (const int slot : animationPlayOrder(input)) {
        const std::vector<AnimationStep> motion = slotMotionSteps(input, slot);
        steps.insert(steps.end(), motion.begin(), motion.end());
    }
    return steps;
}

// Makes the same steps in the same order as animationSteps, but hands each motion step over as it
// is computed. The answers to the parking steps are ignored, so all slots are parked before a
// false can end the play.
bool playAnimation(const AnimationInput& input,
                   const std::function<bool(const AnimationStep&)>& apply) {
    for (const AnimationStep& step : offCanvasSteps(input))
        apply(step);
    for (const int slot : animationPlayOrder(input))
        if (!visitSlotMotionSteps(input, slot, apply))
            return false;
    return true;
}

// Counts only steps marked as frames; parking and the final placements are left out.
int frameCount(const std::vector<AnimationStep>& steps) {
    return static_cast<int>(std::count_if(steps.begin(), steps.end(),
                                          [](const AnimationStep& s) { return s.yieldAfter; }));
}

} // namespace orv
