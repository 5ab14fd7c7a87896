/*
 * Runs a button animation synchronously on the canvas: one snapshot of panel and canvas is turned
 * into steps, applied slot by slot with a yield between frames. Events handled inside those yields
 * reach the running preview only through m_stopped and m_restingPlace, which decide at the end
 * whether the first button is put back and the strip laid out again.
 */
#include "editor/preview/animation_preview.h"

namespace orv {
namespace {

// A different button count is a difference too, so changing it during play also brings a new
// layout pass.
bool sameHomes(const AnimationInput& a, const AnimationInput& b) {
    if (a.buttons.size() != b.buttons.size())
        return false;
    for (std::size_t i = 0; i < a.buttons.size(); ++i) {
        if (a.buttons[i].homeLeft != b.buttons[i].homeLeft ||
            a.buttons[i].homeTop != b.buttons[i].homeTop)
            return false;
    }
    return true;
}

} // namespace

AnimationPreview::AnimationPreview(WindowLayer& layer, PanelModel& panel, CanvasModel& canvas)
    : m_layer(layer), m_panel(panel), m_canvas(canvas) {}

AnimationInput AnimationPreview::currentInput() const {
    const CanvasState& state = m_canvas.state();
    const LayoutSettings& settings = m_panel.settings();
    AnimationInput input;
    // A count the panel cannot hold plays the first slot alone.
    const int count = settings.buttonCount >= 1 && settings.buttonCount <= kCanvasSlots
                          ? settings.buttonCount
                          : 1;
    for (int i = 0; i < count; ++i) {
        const ButtonSlot& slot = state.slot(i);
        input.buttons.push_back({slot.homeLeft, slot.homeTop, slot.rect.width, slot.rect.height});
    }
    input.canvasWidth = state.window.width;
    input.canvasHeight = state.window.height;
    input.orientation = settings.orientation;
    input.twipsPerPixel = state.twipsPerPixel;
    input.motion = m_panel.animationMotion();
    input.order = m_panel.animationOrder();
    return input;
}

void AnimationPreview::playAnimationPreview() {
    if (m_panel.flags().loadingInProgress || m_playing)
        return;
    // Set before any hook or yield runs, so that a second request arriving from inside one returns
    // at the guard above.
    m_playing = true;
    m_stopped = false;
    const TwipRect first = m_canvas.state().slot(0).rect;
    // Must be read before offCanvasSteps moves slot 0 away.
    m_restingPlace = {first.left, first.top};
    if (enableStyleList)
        enableStyleList(false);
    if (focusPanel)
        focusPanel();

    const AnimationInput input = currentInput();
    for (const AnimationStep& step : offCanvasSteps(input))
        apply(step);
    for (const int slot : animationPlayOrder(input)) {
        // Steps without yieldAfter never call frame(), so a stop takes effect only after a step
        // that yields.
        const bool finished = visitSlotMotionSteps(input, slot, [this](const AnimationStep& step) {
            apply(step);
            return !step.yieldAfter || frame();
        });
        if (!finished)
            break;
    }

    m_playing = false;
    if (!m_stopped) {
        // The frames bring the first button home as it was when the preview
        // began; a drag or a nudge meanwhile put its home elsewhere.
        const TwipRect now = m_canvas.state().slot(0).rect;
        // If the button began at left 600 and a drag added 30, the frames still end at 600 while
        // m_restingPlace holds 630, so it is moved.
        const bool moved = now.left != m_restingPlace.left || now.top != m_restingPlace.top;
        if (moved)
            m_canvas.setFirstButtonPosition(m_restingPlace.left, m_restingPlace.top);
        if (moved || !sameHomes(input, currentInput()))
            m_canvas.layoutCanvas();
    }
    if (enableStyleList)
        enableStyleList(true);
    if (focusStyleList)
        focusStyleList();
}

void AnimationPreview::menuReplaced() {
    // Only a flag: the loop sees it once the current yield returns to frame().
    if (m_playing)
        m_stopped = true;
}

std::optional<AnimationPreview::Place> AnimationPreview::firstButtonRestingPlace() const {
    // Once a new menu has been read, the old place is no longer the menu's.
    if (!m_playing || m_stopped)
        return std::nullopt;
    return m_restingPlace;
}

void AnimationPreview::firstButtonMovedBy(double dx, double dy) {
    if (!m_playing)
        return;
    m_restingPlace.left += dx;
    m_restingPlace.top += dy;
}

void AnimationPreview::firstButtonPutAt(double left, double top) {
    if (m_playing)
        m_restingPlace = {left, top};
}

void AnimationPreview::apply(const AnimationStep& step) {
    // Placed before it is shown, so a slot does not appear at its old position.
    m_canvas.setSlotPlace(step.slot, step.left, step.top);
    if (step.show)
        m_canvas.showSlot(step.slot);
}

bool AnimationPreview::frame() {
    if (waitForFrame)
        waitForFrame();
    else
        m_layer.yieldOnce();
    // Asked after the yield, since that is when events run.
    if (stopRequested && stopRequested())
        m_stopped = true;
    return !m_stopped;
}

} // namespace orv
