#pragma once

#include "core/menu_definition.h"
#include "core/window_layer.h"
#include "wizard/app/wizard_view.h"

#include <array>
#include <string>

namespace orv {

constexpr int kWizardStages = 14;
constexpr int kLastStage = 13;
constexpr int kMostButtons = 20;

// The stages by number, for the steps that treat some of them specially.
enum WizardStage : int {
    kWelcomeStage = 0,
    kBackgroundStage = 1,
    kLocationStage = 2,
    kMenuCaptionStage = 3,
    kButtonCaptionStage = 4,
    kButtonCommandStage = 5,
    kButtonDescriptionStage = 6,
    kButtonTerminationStage = 7,
    kAddButtonStage = 8,
    kButtonSettingsStage = 9,
    kButtonSizeStage = 10,
    kDefaultTextStage = 11,
    kTextFormatStage = 12,
    kFinishingStage = 13,
};

// Stage 8's question whether another button follows this one.
struct AddAnotherChoice {
    bool set = true;
    bool enabled = true;
    bool operator==(const AddAnotherChoice&) const = default;
};

// One run of the Setup Wizard: which stage and button are shown, the buttons
// entered so far and the entries of the button being edited. It holds no
// window; the view shows what it holds after every step.
class WizardState {
  public:
    WizardState(WindowLayer& layer, WizardView& view);

    // Sets the state as at the start of a run, lets pending events run and
    // makes the first step, to the welcome stage; the run then counts as not
    // yet worked on.
    void startWizard();
    // Next and Back. Next does nothing on the last stage and Back nothing on
    // the first, as their buttons are disabled there. Next on a button's
    // caption stage refuses an empty caption with a message and stays.
    void nextStage();
    void previousStage();

    std::string windowTitle() const;
    bool canGoBack() const { return m_currentStage != kWelcomeStage; }
    bool canGoNext() const { return m_currentStage != kLastStage; }

    // Cancel (or Exit, after a save): true when the program should end now.
    // After the author has stepped at least once, and unless the button
    // already reads "E&xit", the author is asked first.
    bool requestExit(const std::string& cancelCaption);

    // Copies between the working button and entry k (0..20) of the list.
    void storeWorkingButton(int k);
    void loadWorkingButton(int k);

    // The author ticks or clears stage 8's check box; a disabled choice
    // stays as it is.
    void setAddAnother(bool set);

    // After Finish found no background: back to the background stage, with
    // the scratch entry 0 as the next button, so that the author passes
    // through the button stages once more before reaching button 1 again.
    void returnToBackground();

    int currentStage() const { return m_currentStage; }
    int currentButton() const { return m_currentButton; }
    int buttonTotal() const { return m_buttonTotal; }
    bool workDone() const { return m_workDone; }
    int highlightIndex() const { return m_highlightIndex; }
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation) { m_orientation = orientation; }
    const AddAnotherChoice& addAnother() const { return m_addAnother; }
    const std::string& countLine() const { return m_countLine; }
    // The heading of stage 0..13 as its page shows it now.
    const std::string& heading(int stage) const;
    const MenuButton& buttonEntry(int k) const;

    // The button shown on stages 4 to 7; its pages edit it in place.
    MenuButton workingButton;

    // One tick of the command-entry flash: four ticks, the entry red after
    // the first and third and back to its colour after the second and fourth,
    // after which the count is 0 again and the timer is to stop.
    struct FlashStep {
        bool red = false;
        bool finished = false;
        bool operator==(const FlashStep&) const = default;
    };
    FlashStep flashTick();
    int flashCount() const { return m_flashCount; }

  private:
    void showCurrentStage();
    void enterStage();

    WindowLayer& m_layer;
    WizardView& m_view;
    int m_currentStage = -1;
    int m_currentButton = 1;
    int m_buttonTotal = -1;
    int m_orientation = 0;
    bool m_workDone = false;
    int m_highlightIndex = 0;
    int m_flashCount = 0;
    AddAnotherChoice m_addAnother;
    std::string m_countLine;
    std::array<std::string, kWizardStages> m_headings;
    std::array<MenuButton, kMostButtons + 1> m_buttonEntries;
};

// The texts of the wizard's messages, as the author reads them.
inline constexpr const char* kExitQuestion =
    "Are you sure you wish to exit the\rWizard without saving your work?";
inline constexpr const char* kEmptyCaptionMessage = "Entry must be at least one character long.";

} // namespace orv
