#include "editor/interaction/canvas_interaction.h"

#include "core/application_titles.h"
#include "core/number_text.h"
#include "editor/interaction/interaction_messages.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orv {
namespace {

// A pointer y as the gestures keep it: a whole twip, halves to the even
// neighbour, clamped to what an int holds.
int wholeTwips(double value) {
    const double rounded = roundHalfEven(value);
    if (!(rounded > double(INT_MIN)))
        return INT_MIN;
    if (!(rounded < double(INT_MAX)))
        return INT_MAX;
    return static_cast<int>(rounded);
}

void countUp(int& counter) {
    if (counter < INT_MAX)
        ++counter;
}

// How far one nudge step moves slot 0, in pixels (left, top), by cell.
struct NudgeStep {
    int dx;
    int dy;
};
constexpr NudgeStep kNudgeSteps[kNudgeCells] = {
    {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1},
};

// A left press that moves farther than this many pixels in x or y turns
// into a drag.
constexpr int kDragThresholdPixels = 16;
// A drag moves the strip only after this many pointer moves since the last
// release over a button.
constexpr int kMovesBeforeDrag = 6;
// Strip moves between two immediate repaints of the canvas.
constexpr int kMovesBetweenRepaints = 20;
// Ticks of a held cell: the first moves, then a pause until this one.
constexpr int kFirstRepeatTick = 10;

} // namespace

CanvasInteraction::CanvasInteraction(CanvasModel& canvas, const LayoutSettings& settings,
                                     EditorFlags& flags, WindowLayer& layer)
    : m_canvas(canvas), m_settings(settings), m_flags(flags), m_layer(layer) {}

bool CanvasInteraction::selectButton(int slot) {
    if (slot < 0 || slot >= kCanvasSlots)
        return false;
    m_state.selectedSlot = slot;
    return true;
}

// --- Menu buttons --------------------------------------------------------

void CanvasInteraction::onButtonPress(int slot, MouseButton button, double x, double y) {
    if (slot < 0 || slot >= kCanvasSlots)
        return;
    endHold();
    m_held = Held::button;
    m_heldButton = button;
    m_heldGesture = beginGesture(Gesture::stripDrag);
    m_state.pressButton = button;
    m_state.pressX = x;
    m_state.pressY = wholeTwips(y);
    if (button == MouseButton::right)
        m_state.suppressClick = true;
}

void CanvasInteraction::onButtonMove(int slot, double x, double y) {
    if (slot < 0 || slot >= kCanvasSlots)
        return;
    countUp(m_state.moveCount);
    if (m_state.pressButton == MouseButton::right && m_state.moveCount > kMovesBeforeDrag) {
        m_state.suppressClick = true;
        const double dx = x - m_state.pressX;
        const double dy = y - m_state.pressY;
        const int count = slotsInUse();
        for (int j = 0; j < count; ++j)
            moveSlot(j, dx, dy);
        if (++m_state.dragRepaintCount > kMovesBetweenRepaints) {
            if (repaintCanvas)
                repaintCanvas();
            m_state.dragRepaintCount = 0;
        }
    } else if (m_state.pressButton == MouseButton::left) {
        const double threshold = double(kDragThresholdPixels) * m_canvas.state().twipsPerPixel;
        if (std::abs(m_state.pressX - x) > threshold || std::abs(m_state.pressY - y) > threshold)
            m_state.pressButton = MouseButton::right;
    }
}

void CanvasInteraction::onButtonRelease(int slot, MouseButton button) {
    if (slot < 0 || slot >= kCanvasSlots || m_held != Held::button)
        return;
    releaseButton(button);
}

void CanvasInteraction::releaseButton(MouseButton button) {
    if (button == MouseButton::right)
        m_state.suppressClick = false;
    m_state.pressButton = MouseButton::none;
    m_state.moveCount = 0;
    m_state.pressX = 0;
    m_state.pressY = 0;
    m_held = Held::none;
    const std::uint64_t gesture = m_heldGesture;
    m_heldGesture = 0;
    // The pass re-lays the whole strip from slot 0 and marks the menu
    // modified. It yields, so the release's own state is settled first.
    m_canvas.layoutCanvas();
    endGesture(gesture);
}

void CanvasInteraction::onButtonClick(int slot) {
    if (slot < 0 || slot >= kCanvasSlots)
        return;
    m_state.selectedSlot = slot;
    // A click counts as a change even when the dialog is then cancelled.
    m_flags.modified = true;
    if (m_state.suppressClick) {
        m_state.suppressClick = false;
        return;
    }
    if (openButtonProperties)
        openButtonProperties(slot);
}

// --- The text area -------------------------------------------------------

void CanvasInteraction::selectTextArea() {
    m_canvas.placeTextArea();
    m_canvas.setSelectionShown(true);
}

void CanvasInteraction::deselectTextArea() {
    m_canvas.setSelectionShown(false);
}

void CanvasInteraction::onTextAreaPress(MouseButton button, double x, double y) {
    endHold();
    selectTextArea();
    m_held = Held::textArea;
    m_heldButton = button;
    if (button != MouseButton::left) {
        m_state.pressX = -2;
        return;
    }
    m_state.pressX = x;
    m_state.pressY = wholeTwips(y);
    // A press at the left-most pixel column moves nothing, so it starts no
    // gesture.
    if (x > 0) {
        m_movedFrom = textAreaEdges();
        m_heldGesture = beginGesture(Gesture::textAreaMove);
    }
}

void CanvasInteraction::onTextAreaMove(double x, double y) {
    if (m_held != Held::textArea || !(m_state.pressX > 0)) {
        m_canvas.showText(m_canvas.state().defaultText);
        return;
    }
    const CanvasState& s = m_canvas.state();
    const double width = s.textRight - s.textLeft;
    const double height = roundHalfEven(s.textBottom - s.textTop);
    const double left = s.label.left + x - m_state.pressX;
    const double top = s.label.top + y - m_state.pressY;
    m_canvas.setTextRect(left, top, left + width, top + height);
    m_canvas.placeTextArea();
}

void CanvasInteraction::onTextAreaRelease() {
    if (m_held != Held::textArea)
        return;
    const bool formatAsked = m_state.pressX == -2;
    m_state.pressX = 0;
    m_state.pressY = 0;
    m_held = Held::none;
    const std::uint64_t gesture = m_heldGesture;
    m_heldGesture = 0;
    if (gesture != 0) {
        // A moved text area is an unsaved change like any other; without the
        // flag, Exit would let the author lose the move without a question.
        if (textAreaEdges() != m_movedFrom)
            m_flags.modified = true;
        endGesture(gesture);
    }
    if (formatAsked && openFormatTextArea)
        openFormatTextArea();
}

void CanvasInteraction::onBackgroundClick() {
    deselectTextArea();
    m_canvas.showText(m_canvas.state().defaultText);
}

// --- The resize handles --------------------------------------------------

void CanvasInteraction::onHandlePress(SizingHandle handle) {
    if (handleIndex(handle) < 0 || handleIndex(handle) >= kCanvasHandles)
        return;
    endHold();
    m_held = Held::handle;
    m_canvas.setActiveHandle(handle);
    m_flags.modified = true;
    m_heldGesture = beginGesture(Gesture::handleResize);
}

void CanvasInteraction::onHandleMove(double x, double y) {
    const CanvasState& s = m_canvas.state();
    if (m_held != Held::handle || !s.activeHandle)
        return;
    const SizingHandle handle = *s.activeHandle;
    const double m = 2.0 * s.twipsPerPixel;
    const double p = s.handle(handle).left + x + m;
    const double q = roundHalfEven(s.handle(handle).top + y + m);
    double left = s.textLeft;
    double top = s.textTop;
    double right = s.textRight;
    double bottom = s.textBottom;
    const HandleEdges moves = handleEdges(handle);
    // An edge that would come within m of the opposite one stays, so the
    // rectangle never gets that narrow through a handle.
    if (moves.left && p < right - m)
        left = p;
    if (moves.top && q < bottom - m)
        top = q;
    if (moves.right && p > left + m)
        right = p;
    if (moves.bottom && q > top + m)
        bottom = q;
    m_canvas.setTextRect(left, top, right, bottom);
    m_canvas.placeTextArea();
}

void CanvasInteraction::onHandleRelease() {
    if (m_held != Held::handle)
        return;
    m_canvas.setActiveHandle(std::nullopt);
    m_held = Held::none;
    const std::uint64_t gesture = m_heldGesture;
    m_heldGesture = 0;
    endGesture(gesture);
}

// --- The minimise/exit control -------------------------------------------

void CanvasInteraction::onControlPress(MouseButton button, double x, double y) {
    endHold();
    deselectTextArea();
    if (button != MouseButton::left) {
        m_layer.message(messages::kControlHelp, kEditorTitle, MessageIcon::none);
        return;
    }
    m_held = Held::control;
    m_heldButton = button;
    m_state.controlPressX = x;
    m_state.controlPressY = wholeTwips(y);
    if (x > 0) {
        m_controlFrom = controlPlace();
        m_heldGesture = beginGesture(Gesture::controlDrag);
    }
}

void CanvasInteraction::onControlMove(double x, double y) {
    if (m_held != Held::control || !(m_state.controlPressX > 0))
        return;
    const CanvasState& s = m_canvas.state();
    const double left = s.control.left + x - m_state.controlPressX;
    const double top = s.control.top + y - m_state.controlPressY;
    m_canvas.setControlPosition(left, top);
    m_canvas.placeControl(left, top);
    // The canvas repaints while the control follows the pointer.
    m_layer.yieldOnce();
}

void CanvasInteraction::onControlRelease() {
    if (m_held != Held::control)
        return;
    m_state.controlPressX = 0;
    m_state.controlPressY = 0;
    m_held = Held::none;
    const std::uint64_t gesture = m_heldGesture;
    m_heldGesture = 0;
    if (gesture != 0) {
        // The control's place is saved with the menu, so a drag that moved
        // it must make Exit ask, as a moved text area does.
        if (controlPlace() != m_controlFrom)
            m_flags.modified = true;
        endGesture(gesture);
    }
}

// --- The nudge pad -------------------------------------------------------

void CanvasInteraction::onNudgePress(int cell) {
    if (cell < 0 || cell >= kNudgeCells)
        return;
    endHold();
    setBorderedCell(cell);
    m_state.nudgeDirection = cell;
    if (cell != kNudgeCentre) {
        m_held = Held::nudge;
        m_heldButton = MouseButton::none;
        startTimer(kNudgeInterval);
        return;
    }
    // The centre cell moves nothing, so it needs no repeat timer; its
    // questions end its hold, since the release of the mouse button happens
    // over a message box and may never reach the pad.
    askResetQuestions();
    setBorderedCell(-1);
}

void CanvasInteraction::askResetQuestions() {
    const int tpp = m_canvas.state().twipsPerPixel;
    if (m_layer.ask(messages::kRetrieveButtons, messages::kRetrieveButtonsTitle,
                    MessageIcon::question)) {
        const std::uint64_t gesture = beginGesture(Gesture::centreReset);
        m_canvas.setFirstButtonPosition(0, 0);
        if (firstButtonPutAt)
            firstButtonPutAt(0, 0);
        m_canvas.layoutCanvas();
        endGesture(gesture);
    }
    if (m_layer.ask(messages::kFindTextBox, messages::kFindTextBoxTitle, MessageIcon::question)) {
        const std::uint64_t gesture = beginGesture(Gesture::centreReset);
        const std::array<double, 4> before = textAreaEdges();
        // One twip in from the corner; the file then stores 0, 0, 64, 64.
        m_canvas.setTextRect(1, 1, 64.0 * tpp, 64.0 * tpp);
        selectTextArea();
        // A reset that moved the text area is an unsaved change; one that
        // found it already home changes nothing to save.
        if (textAreaEdges() != before)
            m_flags.modified = true;
        endGesture(gesture);
    }
    if (m_layer.ask(messages::kRetrieveControl, messages::kRetrieveControlTitle,
                    MessageIcon::question)) {
        const std::uint64_t gesture = beginGesture(Gesture::centreReset);
        const std::array<double, 2> before = controlPlace();
        m_canvas.setControlPosition(1, 1);
        m_canvas.placeControl(0, 0);
        if (controlPlace() != before)
            m_flags.modified = true;
        endGesture(gesture);
    }
}

void CanvasInteraction::onNudgeRelease(int cell) {
    // The pad sends the release to the cell that was pressed, as a window
    // that holds the pointer would; a release that belongs to no held cell
    // (the centre's, after its questions) does nothing.
    if (cell < 0 || cell >= kNudgeCells || m_held != Held::nudge)
        return;
    releaseNudge();
}

void CanvasInteraction::releaseNudge() {
    startTimer(0);
    setBorderedCell(-1);
    m_held = Held::none;
    const std::uint64_t gesture = m_heldGesture;
    m_heldGesture = 0;
    // The rest of the strip follows slot 0 here.
    m_canvas.layoutCanvas();
    m_state.nudgeTicks = 0;
    endGesture(gesture);
}

void CanvasInteraction::onNudgeTick() {
    if (m_held != Held::nudge)
        return;
    countUp(m_state.nudgeTicks);
    const int ticks = m_state.nudgeTicks;
    if (ticks > 1 && ticks < kFirstRepeatTick)
        return;
    // Only a cell other than the centre is held, so the direction moves.
    const NudgeStep step = kNudgeSteps[m_state.nudgeDirection];
    if (m_heldGesture == 0)
        m_heldGesture = beginGesture(Gesture::nudgeHold);
    const int tpp = m_canvas.state().twipsPerPixel;
    moveSlot(0, double(step.dx) * tpp, double(step.dy) * tpp);
}

// --- Holds, timers and gestures ------------------------------------------

void CanvasInteraction::endHold() {
    switch (m_held) {
    case Held::none:
        return;
    case Held::button:
        releaseButton(m_heldButton);
        return;
    case Held::textArea:
        // A lost release opens no dialog.
        m_state.pressX = 0;
        onTextAreaRelease();
        return;
    case Held::handle:
        onHandleRelease();
        return;
    case Held::control:
        onControlRelease();
        return;
    case Held::nudge:
        releaseNudge();
        return;
    }
}

void CanvasInteraction::startTimer(int interval) {
    m_state.timerInterval = interval;
    if (setRepeatTimer)
        setRepeatTimer(interval);
}

void CanvasInteraction::setBorderedCell(int cell) {
    m_state.borderedCell = cell;
    if (nudgePadChanged)
        nudgePadChanged();
}

std::uint64_t CanvasInteraction::beginGesture(Gesture gesture) {
    if (m_gestureOpen) {
        m_gestureOpen = false;
        if (m_observer)
            m_observer->gestureEnded(m_openGesture);
    }
    m_gestureOpen = true;
    m_openGesture = gesture;
    ++m_gestureCount; // from 1: 0 means no gesture
    if (m_observer)
        m_observer->gestureBegan(gesture);
    return m_gestureCount;
}

void CanvasInteraction::endGesture(std::uint64_t token) {
    if (token == 0 || !m_gestureOpen || token != m_gestureCount)
        return;
    m_gestureOpen = false;
    if (m_observer)
        m_observer->gestureEnded(m_openGesture);
}

void CanvasInteraction::moveSlot(int slot, double dx, double dy) {
    m_canvas.moveSlot(slot, dx, dy);
    if (slot == 0 && firstButtonMovedBy)
        firstButtonMovedBy(dx, dy);
}

std::array<double, 4> CanvasInteraction::textAreaEdges() const {
    const CanvasState& s = m_canvas.state();
    return {s.textLeft, s.textTop, s.textRight, s.textBottom};
}

std::array<double, 2> CanvasInteraction::controlPlace() const {
    const CanvasState& s = m_canvas.state();
    return {s.controlLeft, s.controlTop};
}

int CanvasInteraction::slotsInUse() const {
    return std::clamp(m_settings.buttonCount, 0, kCanvasSlots);
}

} // namespace orv
