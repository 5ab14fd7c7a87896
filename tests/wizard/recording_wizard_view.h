/*
 * Stands in for the wizard's window in tests, copying the state's current values into a list at
 * each showStage call and noting each timer start by its interval.
 */
#pragma once

#include "wizard/app/wizard_state.h"

#include <string>
#include <vector>

namespace orv::testing {

// A wizard view that records what each step shows.
class RecordingWizardView : public WizardView {
  public:
    struct Shown {
        int stage = 0;
        int button = 0;
        std::string title;
        std::string heading;
        AddAnotherChoice choice;
    };

    // Has to be set before the first showStage, which dereferences it without a check. Later
    // changes to the state do not alter the stage numbers and titles already recorded.
    WizardState* state = nullptr;
    bool windowShown = false;
    std::vector<Shown> shown;
    std::vector<int> timerStarts;

    bool isWindowShown() const override { return windowShown; }
    void showStage() override {
        shown.push_back({state->currentStage(), state->currentButton(), state->windowTitle(),
                         state->heading(state->currentStage()), state->addAnother()});
    }
    void startHighlightTimer(int intervalMs) override { timerStarts.push_back(intervalMs); }

    // The stages shown, as "0 1 2 ...".
    std::string trace() const {
        std::string text;
        for (const Shown& s : shown)
            text += (text.empty() ? "" : " ") + std::to_string(s.stage);
        return text;
    }
};

} // namespace orv::testing
