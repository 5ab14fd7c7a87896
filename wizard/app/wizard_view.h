#pragma once

namespace orv {

// What the wizard's stage machine needs from its window beyond message boxes.
// The window implements it; model tests use a recording fake.
class WizardView {
  public:
    virtual ~WizardView() = default;

    // Whether the main window is on the screen yet. At start-up it is not, and
    // the first repaint of the welcome page's highlight box starts its sweep.
    virtual bool isWindowShown() const = 0;
    // Shows the state's current stage: its page alone, the title, Back, Next
    // and the focus, the headings, the add-another choice, the count line and
    // the entries of the working button.
    virtual void showStage() = 0;
    // Starts (or restarts) the highlight timer with the given interval.
    virtual void startHighlightTimer(int intervalMs) = 0;
};

} // namespace orv
