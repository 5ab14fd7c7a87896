#pragma once

#include "core/window_layer.h"
#include "editor/app/editor_state.h"
#include "editor/canvas/canvas_model.h"
#include "editor/interaction/gesture_observer.h"

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

// Mouse buttons as the window layer reports them.
enum class MouseButton { none = 0, left = 1, right = 2, middle = 4 };

// The nudge pad's cells, 0..8 row by row; 4 is the centre.
constexpr int kNudgeCells = 9;
constexpr int kNudgeCentre = 4;
// The repeat timer's interval while a cell is held, in milliseconds.
constexpr int kNudgeInterval = 40;

// What the gestures keep between events. Positions are twips within the
// element that was pressed.
struct InteractionState {
    // The mouse button down on a menu button: 0 none, 1 left, 2 right (or a
    // left press that has moved far enough to drag), 4 middle.
    MouseButton pressButton = MouseButton::none;
    // Strip moves since the canvas was last repainted at once.
    int dragRepaintCount = 0;
    // Pointer moves over any menu button since the last release over one,
    // whether or not a mouse button is down.
    int moveCount = 0;
    // A drag (or a right press) happened: the next click on a button only
    // clears this.
    bool suppressClick = false;
    // Where a menu button or the text area was pressed; pressX is -2 after a
    // press with another than the left button on the text area.
    double pressX = 0;
    int pressY = 0;
    // The slot Button Properties edits.
    int selectedSlot = 0;
    // Where the minimise/exit control was pressed with the left button; 0
    // when it was not.
    double controlPressX = 0;
    int controlPressY = 0;
    // The nudge pad cell last pressed, and the repeat ticks since the last
    // release of a cell.
    int nudgeDirection = 0;
    int nudgeTicks = 0;
    // The cell drawn with a border while it is held, or -1.
    int borderedCell = -1;
    // The repeat timer's interval; 0 while it is off.
    int timerInterval = 0;
};

// The author's gestures on the canvas and on the nudge pad: dragging the
// strip, clicking a button, selecting, moving and resizing the text area,
// dragging the minimise/exit control, nudging the strip pixel by pixel and
// resetting lost elements. Pointer positions are in twips, relative to the
// element the event belongs to; the window keeps sending moves and the
// release to the element that was pressed.
//
// Gestures may arrive in any order. A release, move or tick that belongs to
// no press does nothing (a move over a button still counts); a press while
// another element is still held first ends that hold as its release would,
// without opening a dialog. The repeat timer runs only while a cell other
// than the centre is held.
//
// The dialogs, the repeat timer and an immediate repaint are reached through
// the callbacks below; an unset callback does nothing. The model, the
// settings, the flags and the window layer must outlive this object.
class CanvasInteraction {
  public:
    CanvasInteraction(CanvasModel& canvas, const LayoutSettings& settings, EditorFlags& flags,
                      WindowLayer& layer);
    CanvasInteraction(const CanvasInteraction&) = delete;
    CanvasInteraction& operator=(const CanvasInteraction&) = delete;

    // Opens Button Properties for a slot, modally.
    std::function<void(int slot)> openButtonProperties;
    // Opens Format Text Area, modally.
    std::function<void()> openFormatTextArea;
    // Repaints the canvas at once, during a long strip drag.
    std::function<void()> repaintCanvas;
    // Starts the repeat timer with the interval in milliseconds, or stops it
    // for 0.
    std::function<void(int interval)> setRepeatTimer;
    // The nudge pad's border moved to another cell (or went away).
    std::function<void()> nudgePadChanged;
    // The author moved the first button by (dx, dy) twips, or put it at a
    // place; a preview that holds it in mid-flight keeps its resting place
    // from these, so that a save or a step writes where the author put it.
    std::function<void(double dx, double dy)> firstButtonMovedBy;
    std::function<void(double left, double top)> firstButtonPutAt;

    // Told where each author gesture begins and ends; may be null. See
    // gesture_observer.h.
    void setObserver(GestureObserver* observer) { m_observer = observer; }

    const InteractionState& state() const { return m_state; }
    // The canvas's scale, for turning the window's pixels into twips.
    int twipsPerPixel() const { return m_canvas.state().twipsPerPixel; }
    int selectedSlot() const { return m_state.selectedSlot; }
    // Makes `slot` the one Button Properties edits, without opening it.
    // False, and nothing changes, outside 0..19.
    bool selectButton(int slot);

    // Menu buttons. `button` is 1 left, 2 right or 4 middle.
    void onButtonPress(int slot, MouseButton button, double x, double y);
    void onButtonMove(int slot, double x, double y);
    void onButtonRelease(int slot, MouseButton button);
    void onButtonClick(int slot);

    // The text area.
    void selectTextArea();
    void deselectTextArea();
    void onTextAreaPress(MouseButton button, double x, double y);
    void onTextAreaMove(double x, double y);
    void onTextAreaRelease();
    void onBackgroundClick();

    // The text area's resize handles; a value that names no handle does
    // nothing.
    void onHandlePress(SizingHandle handle);
    void onHandleMove(double x, double y);
    void onHandleRelease();

    // The minimise/exit control.
    void onControlPress(MouseButton button, double x, double y);
    void onControlMove(double x, double y);
    void onControlRelease();

    // The nudge pad. A press on the centre cell asks the three reset
    // questions inside the press and ends its hold there, so its release
    // (if it ever arrives) does nothing.
    void onNudgePress(int cell);
    void onNudgeRelease(int cell);
    void onNudgeTick();

  private:
    enum class Held { none, button, textArea, handle, control, nudge };

    // Ends whatever is held as its release would, without a dialog.
    void endHold();
    void releaseNudge();
    void askResetQuestions();
    void releaseButton(MouseButton button);
    void startTimer(int interval);
    void setBorderedCell(int cell);
    // Tells the observer that `gesture` began, ending an open one first, and
    // gives the number that ends it.
    std::uint64_t beginGesture(Gesture gesture);
    // Ends the gesture of that number if it is still the open one.
    void endGesture(std::uint64_t token);
    int slotsInUse() const;
    // Moves slot k by (dx, dy) twips, telling firstButtonMovedBy for slot 0.
    void moveSlot(int slot, double dx, double dy);
    // What the file keeps of the text area and of the control, in twips, to
    // tell whether a gesture or a reset moved them.
    std::array<double, 4> textAreaEdges() const;
    std::array<double, 2> controlPlace() const;

    CanvasModel& m_canvas;
    const LayoutSettings& m_settings;
    EditorFlags& m_flags;
    WindowLayer& m_layer;
    GestureObserver* m_observer = nullptr;
    InteractionState m_state;

    // What the pointer holds down: the element, the mouse button that
    // pressed it, and the number of its gesture (0 while none is told).
    Held m_held = Held::none;
    MouseButton m_heldButton = MouseButton::none;
    std::uint64_t m_heldGesture = 0;
    // The text area's edges when its move began, to tell whether it moved.
    std::array<double, 4> m_movedFrom{};
    // The control's recorded place when its drag began.
    std::array<double, 2> m_controlFrom{};
    // The gesture told as begun and not yet as ended, and its number.
    bool m_gestureOpen = false;
    Gesture m_openGesture = Gesture::stripDrag;
    std::uint64_t m_gestureCount = 0;
};

} // namespace orv
