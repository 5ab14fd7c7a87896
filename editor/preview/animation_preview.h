#pragma once

#include "editor/canvas/canvas_model.h"
#include "editor/panel/panel_model.h"
#include "show/animation_frames.h"

#include <functional>
#include <optional>

namespace orv {

// Plays the chosen button animation once on the canvas, without windows of
// its own: the window layer lends it the style list, the focus and a paced
// yield through the hooks below.
//
// The preview runs inside the event that chose the style and yields once per
// frame, so anything the author does meanwhile (a scroll bar, a drag, Open,
// Save, closing the editor) runs in the middle of it. Only the style list is
// disabled. The frames are worked out from the canvas as it stands when the
// preview starts; a slot that another event moves is moved again by the next
// frame. What the author does meanwhile must not be spoilt by buttons caught
// in mid-flight, hence:
//   - a save made during the preview writes the first button's place from
//     before the preview (firstButtonRestingPlace), moved by whatever drag,
//     nudge or reset the author made since, not where the animation happens
//     to hold it; the preview ends with the strip laid out from there;
//   - a layout pass that ran during the preview laid the strip out from a
//     first button in mid-flight; when the preview has brought it home and
//     finds the home positions changed, it runs the layout pass once more;
//   - a menu read during the preview (menuReplaced) or the program ending
//     (stopRequested) ends the preview after the current frame, leaving the
//     canvas to the new menu.
// The style list is always enabled again at the end, however the preview
// ended.
class AnimationPreview {
  public:
    // All references must outlive the preview.
    AnimationPreview(WindowLayer& layer, PanelModel& panel, CanvasModel& canvas);

    // Window hooks; an unset hook does nothing.
    std::function<void(bool)> enableStyleList;
    std::function<void()> focusPanel;
    std::function<void()> focusStyleList;
    // The yield after each frame, paced by the window. Unset, one plain
    // yield of the window layer (no pace), as tests want.
    std::function<void()> waitForFrame;
    // Asked after every frame; true ends the preview there.
    std::function<bool()> stopRequested;

    // Plays the motion and order the panel keeps. Does nothing while a menu
    // is loading, or while a preview already plays.
    void playAnimationPreview();
    bool playing() const { return m_playing; }
    // A menu was read while the preview played: its remaining frames would
    // move the new menu's buttons to the old menu's places.
    void menuReplaced();

    struct Place {
        double left = 0;
        double top = 0;
    };
    // While the preview plays, where the first button stood when it began,
    // or where the author has put it since.
    std::optional<Place> firstButtonRestingPlace() const;
    // The author moved the first button during the preview (a drag, a nudge)
    // or put it somewhere (a reset); where it rests follows. Outside a
    // preview these do nothing.
    void firstButtonMovedBy(double dx, double dy);
    void firstButtonPutAt(double left, double top);

    // The preview's inputs as the canvas and panel hold them now.
    AnimationInput currentInput() const;

  private:
    void apply(const AnimationStep& step);
    bool frame();

    WindowLayer& m_layer;
    PanelModel& m_panel;
    CanvasModel& m_canvas;
    bool m_playing = false;
    bool m_stopped = false;
    Place m_restingPlace;
};

} // namespace orv
