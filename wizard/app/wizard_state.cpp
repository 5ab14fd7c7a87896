/*
 * Steps through the wizard's stages and keeps the list of buttons, telling the view to show the
 * result. Next and Back first move entries between the working button and the list where a step
 * crosses from one button to another, then change the stage number, run the new stage's entry
 * actions and call the view. Between those crossings the edits live only in the working button.
 * The layer and the view are held by reference and must outlive the state.
 */
#include "wizard/app/wizard_state.h"

#include "core/application_titles.h"

namespace orv {
namespace {

// The headings stages 4 to 7 show until they are first entered; the others
// never change.
constexpr std::array<const char*, kWizardStages> kFixedHeadings = {
    "Welcome",
    "Menu - Background",
    "Menu - Location",
    "Menu - Caption",
    "Button - Caption",
    "Button - Command",
    "Button - Description",
    "Button - Termination",
    "Buttons - Add New",
    "Buttons - Settings",
    "Buttons - Size",
    "Menu - Default Text",
    "Menu - Accessory Text Format",
    "Finishing and Saving",
};

// The endings of the button stages' headings, after "Button " n.
constexpr std::array<const char*, 4> kButtonHeadingEndings = {" - Caption", " - Command",
                                                              " - Description", " - Termination"};

// The window stops the timer at its first tick, so this is the wait before one sweep, not a repeat
// interval.
constexpr int kSweepDelayMs = 50;

// The caption is cleared explicitly so that an untouched button counts as empty in the check
// nextStage makes.
MenuButton emptyButton() {
    MenuButton button;
    button.caption.clear();
    return button;
}

} // namespace

WizardState::WizardState(WindowLayer& layer, WizardView& view) : m_layer(layer), m_view(view) {
    for (int stage = 0; stage < kWizardStages; ++stage)
        m_headings[stage] = kFixedHeadings[stage];
    m_buttonEntries.fill(emptyButton());
    workingButton = emptyButton();
}

void WizardState::startWizard() {
    // One before the welcome stage, so that the increment in nextStage lands on 0.
    m_currentStage = -1;
    m_currentButton = 1;
    m_buttonTotal = -1;
    m_orientation = 0;
    m_layer.yieldOnce();
    nextStage();
    // Has to come after nextStage, which marks the work as done; otherwise Cancel would ask its
    // question before the author had taken a step.
    m_workDone = false;
}

void WizardState::nextStage() {
    if (!canGoNext())
        return;
    // An empty caption would end the button list for every reader of the
    // file, and the buttons after it would be lost.
    if (m_currentStage == kButtonCaptionStage && workingButton.caption.empty()) {
        m_layer.message(kEmptyCaptionMessage, kWizardTitle, MessageIcon::information);
        return;
    }
    m_workDone = true;
    if (m_currentStage == kAddButtonStage) {
        storeWorkingButton(m_currentButton);
        // With button 1 on stage 8 and the box ticked, entry 1 is stored, entry 2 is loaded and
        // the stage becomes 3, so the increment below leads to stage 4 for button 2. The choice is
        // off at button 20, which keeps the number within the list.
        if (m_addAnother.set) {
            loadWorkingButton(m_currentButton + 1);
            ++m_currentButton;
            m_currentStage = kMenuCaptionStage;
        }
    }
    ++m_currentStage;
    showCurrentStage();
}

void WizardState::previousStage() {
    if (!canGoBack())
        return;
    m_workDone = true;
    if (m_currentStage == kButtonCaptionStage) {
        storeWorkingButton(m_currentButton);
        // From button 3 the stage is set to 9 and the decrement gives stage 8 of button 2. From
        // button 1, or the scratch button 0, it simply goes down to stage 3.
        if (m_currentButton > 1) {
            loadWorkingButton(m_currentButton - 1);
            --m_currentButton;
            m_currentStage = kButtonSettingsStage;
        }
    }
    --m_currentStage;
    showCurrentStage();
}

void WizardState::showCurrentStage() {
    enterStage();
    m_view.showStage();
}

void WizardState::enterStage() {
    const std::string button = "Button " + std::to_string(m_currentButton);
    switch (m_currentStage) {
    case kWelcomeStage:
        if (m_view.isWindowShown()) {
            m_highlightIndex = 0;
            m_view.startHighlightTimer(kSweepDelayMs);
        }
        break;
    case kButtonCaptionStage:
    case kButtonCommandStage:
    case kButtonDescriptionStage:
    case kButtonTerminationStage:
        // The stage number picks the ending: stage 6 less 4 is index 2, so button 3 reads "Button
        // 3 - Description".
        m_headings[m_currentStage] =
            button + kButtonHeadingEndings[m_currentStage - kButtonCaptionStage];
        if (m_currentStage == kButtonCaptionStage) {
            m_highlightIndex = 2;
            m_view.startHighlightTimer(kSweepDelayMs);
        }
        break;
    case kAddButtonStage:
        if (m_currentButton == kMostButtons)
            m_addAnother = {false, false};
        else
            m_addAnother.set = m_currentButton != m_buttonTotal;
        m_countLine = "You now have a total of " + std::to_string(m_currentButton) +
                      " of buttons on this menu.";
        break;
    case kButtonSettingsStage:
        // Until this stage is reached the total is -1, which matches no button, so stage 8
        // proposes another button on the first pass. Later it proposes none at the button recorded
        // here.
        m_buttonTotal = m_currentButton;
        break;
    case kFinishingStage:
        m_highlightIndex = 1;
        m_view.startHighlightTimer(kSweepDelayMs);
        break;
    default:
        break;
    }
}

std::string WizardState::windowTitle() const {
    return "Setup Wizard - Step " + std::to_string(m_currentStage) + " of " +
           std::to_string(kLastStage);
}

bool WizardState::requestExit(const std::string& cancelCaption) {
    // The caption is compared exactly, ampersand included, so a button with any other text ends
    // the program without a question.
    if (cancelCaption != "&Cancel" || !m_workDone)
        return true;
    return m_layer.ask(kExitQuestion, kWizardTitle, MessageIcon::question);
}

void WizardState::storeWorkingButton(int k) {
    // Entry 0 is allowed as well as 1 to 20; it is the scratch entry that returnToBackground uses.
    if (k < 0 || k > kMostButtons)
        return;
    MenuButton& entry = m_buttonEntries[k];
    entry.caption = workingButton.caption;
    entry.command = workingButton.command;
    entry.argument.clear();
    // The flag is reduced to 0 or 1 in both directions of the copy, and the argument is emptied in
    // both.
    entry.exitOnClick = workingButton.exitOnClick != 0 ? 1 : 0;
    entry.description = workingButton.description;
}

void WizardState::loadWorkingButton(int k) {
    if (k < 0 || k > kMostButtons)
        return;
    const MenuButton& entry = m_buttonEntries[k];
    workingButton.caption = entry.caption;
    workingButton.command = entry.command;
    workingButton.description = entry.description;
    workingButton.exitOnClick = entry.exitOnClick != 0 ? 1 : 0;
    workingButton.argument.clear();
}

void WizardState::setAddAnother(bool set) {
    if (m_addAnother.enabled)
        m_addAnother.set = set;
}

void WizardState::returnToBackground() {
    m_currentButton = 0;
    // Set to the stage before the background so that nextStage does the move, its entry actions
    // and the display. The working button is not reloaded and keeps its present entries.
    m_currentStage = kWelcomeStage;
    nextStage();
}

const std::string& WizardState::heading(int stage) const {
    // The result is a reference, so an invalid stage needs a string that outlives the call.
    static const std::string none;
    if (stage < 0 || stage >= kWizardStages)
        return none;
    return m_headings[stage];
}

const MenuButton& WizardState::buttonEntry(int k) const {
    static const MenuButton none = emptyButton();
    if (k < 0 || k > kMostButtons)
        return none;
    return m_buttonEntries[k];
}

WizardState::FlashStep WizardState::flashTick() {
    ++m_flashCount;
    if (m_flashCount >= 4) {
        m_flashCount = 0;
        return {false, true};
    }
    return {m_flashCount % 2 == 1, false};
}

} // namespace orv
