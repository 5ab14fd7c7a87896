#pragma once

namespace orv {

// One author gesture on the canvas or the nudge pad, as one step that a
// history can take back.
enum class Gesture {
    stripDrag,    // a press on a menu button to its release (a plain click too)
    textAreaMove, // a left press on the text area to its release
    handleResize, // a press on a resize handle to its release
    controlDrag,  // a left press on the minimise/exit control to its release
    nudgeHold,    // the first tick of a held nudge cell to the cell's release
    centreReset,  // one Yes to a question of the nudge pad's centre cell
};

// Told where each gesture begins and ends, so that a history can take one
// snapshot per gesture without knowing the gestures' insides.
//
// The calls come in pairs and never nest: gestureBegan, then exactly one
// gestureEnded with the same gesture, before the next gestureBegan. By the
// time gestureEnded is called the gesture's whole effect is in the canvas
// state and the flags (the layout pass after a strip drag or a nudge hold
// has run; the modified flag is set where the gesture sets it). A pair may
// have changed nothing: a plain click on a button, a press on a handle
// without a move, a press on the text area at its left-most pixel column.
// A press that arrives while another gesture is still held ends that one
// first. A press that can start no gesture (a right or middle press on the
// text area or the control) tells nothing. Observers must not call the
// interaction back from inside these calls.
class GestureObserver {
  public:
    virtual ~GestureObserver() = default;
    virtual void gestureBegan(Gesture gesture) = 0;
    virtual void gestureEnded(Gesture gesture) = 0;
};

} // namespace orv
