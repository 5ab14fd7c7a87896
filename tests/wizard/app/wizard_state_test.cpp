/*
 * Drives WizardState without a window and checks what it shows, stores and asks. Wizard joins the
 * state to a scripted window layer, which records messages and questions and gives the queued
 * answers, and to a view that records each stage shown. Its run() turns a short script into calls
 * on the state and writes to the working button. The tests then compare the recorded stages,
 * choices and messages with the expected ones. The view is given the state before the start and is
 * marked as shown after it.
 */
#include "tests/support/scripted_window_layer.h"
#include "tests/wizard/recording_wizard_view.h"
#include "wizard/app/wizard_state.h"

#include <gtest/gtest.h>
#include <sstream>

namespace orv {
namespace {

using testing::RecordingWizardView;
using testing::ScriptedWindowLayer;

// The state is built from the layer and the view, and members are constructed in the order
// declared, so both must stand before it.
struct Wizard {
    ScriptedWindowLayer layer;
    RecordingWizardView view;
    WizardState state{layer, view};

    Wizard() {
        // The start already shows the welcome stage to the view, so the pointer is set first.
        // windowShown follows afterwards: the welcome stage arrives at an unshown window and
        // starts no timer, which is why later counts of timerStarts begin with the first caption
        // stage.
        view.state = &state;
        state.startWizard();
        view.windowShown = true;
    }

    // Runs a script of words separated by blanks: "N" Next, "B" Back, "N*4"
    // four times Next, "c=Text" types the caption, "d=Text" the description,
    // "k=Text" the command, "exit" and "stay" choose the termination option,
    // "x" clears and "s" sets stage 8's choice, "Y"/"n" queue an answer.
    void run(const std::string& script) {
        std::istringstream words(script);
        std::string word;
        while (words >> word) {
            int times = 1;
            // For "N*4" the star is at index 1, so times becomes 4 and the word shrinks to "N". A
            // star inside a typed text would be taken as a count as well, and std::stoi throws
            // when no digits follow it.
            if (const auto star = word.find('*'); star != std::string::npos) {
                times = std::stoi(word.substr(star + 1));
                word = word.substr(0, star);
            }
            for (int i = 0; i < times; ++i)
                act(word);
        }
    }

    // Typing writes straight into workingButton and reaches a stored entry when a step or
    // storeWorkingButton() saves it. The prefixes are matched at position 0, so "c=exit" is a
    // caption and not the exit option. An unknown word is recorded as a failure, but the script
    // goes on.
    void act(const std::string& word) {
        if (word == "N")
            state.nextStage();
        else if (word == "B")
            state.previousStage();
        else if (word.rfind("c=", 0) == 0)
            state.workingButton.caption = word.substr(2);
        else if (word.rfind("d=", 0) == 0)
            state.workingButton.description = word.substr(2);
        else if (word.rfind("k=", 0) == 0)
            state.workingButton.command = word.substr(2);
        else if (word == "exit" || word == "stay")
            state.workingButton.exitOnClick = word == "exit" ? 1 : 0;
        else if (word == "x" || word == "s")
            state.setAddAnother(word == "s");
        else
            ADD_FAILURE() << "unknown script word " << word;
    }

    // The choice as stage 8 showed it on each arrival, "1" set, "0" cleared,
    // with "-" after a disabled one.
    std::string choicesShown() const {
        std::string text;
        for (const auto& s : view.shown) {
            if (s.stage != kAddButtonStage)
                continue;
            text += (text.empty() ? "" : " ") + std::string(s.choice.set ? "1" : "0") +
                    (s.choice.enabled ? "" : "-");
        }
        return text;
    }
};

// Walks forwards through `count` buttons named B1, B2, ... and on to stage 9.
std::string buttonsThenSettings(int count) {
    // Four steps reach stage 4; for each button four more lead from its caption to stage 8 and a
    // fifth leaves it. A count of 2 gives "N*4 c=B1 N*4 N c=B2 N*4 x N".
    std::string script = "N*4";
    for (int k = 1; k <= count; ++k) {
        script += " c=B" + std::to_string(k) + " N*4";
        // Without the "x" the last N would go on to another button. At kMostButtons the choice is
        // already cleared on arrival, so nothing has to be cleared.
        if (k == count && k < kMostButtons)
            script += " x";
        script += " N";
    }
    return script;
}

// One script with the state it must end in. A total of -1 means that stage 8 has not yet been left
// with its choice cleared, so the number of buttons is still open.
struct WalkCase {
    const char* name;
    std::string script;
    std::string trace; // the stages shown after the start
    int stage;
    int button;
    int total;
    std::string choices; // stage 8's choice on each arrival
};

// Choices are noted on arrival, before the script's "x" takes effect: the first walk clears the
// third choice and still reads "1 1 1". After going back from stage 9 the box reads "0", since
// button 1 is now the last of a total of 1. Steps that are refused or lead nowhere add nothing to
// the trace.
const WalkCase kWalks[] = {
    {"three buttons forward", "N*4 c=One N*4 N c=Two N*4 N c=Three N*4 x N*5",
     "0 1 2 3 4 5 6 7 8 4 5 6 7 8 4 5 6 7 8 9 10 11 12 13", 13, 3, 3, "1 1 1"},
    {"back from button 1's caption, then forward", "N*4 c=One B N", "0 1 2 3 4 3 4", 4, 1, -1, ""},
    {"back from button 3's caption to button 2's stage 8", "N*4 c=One N*5 c=Two N*5 c=Three B",
     "0 1 2 3 4 5 6 7 8 4 5 6 7 8 4 8", 8, 2, -1, "1 1 1"},
    {"back from stage 9 to the last button's stage 8", "N*4 c=One N*4 x N B",
     "0 1 2 3 4 5 6 7 8 9 8", 8, 1, 1, "1 0"},
    {"Next on the last stage and Back on the first do nothing", "B N*4 c=A N*4 x N*5 N",
     "0 1 2 3 4 5 6 7 8 9 10 11 12 13", 13, 1, 1, "1"},
    {"Next refuses an empty caption and stays", "N*4 N N", "0 1 2 3 4", 4, 1, -1, ""},
    {"a caption typed after the refusal passes", "N*4 N c=A N", "0 1 2 3 4 5", 5, 1, -1, ""},
};

TEST(WizardStateWalks, StagesButtonsAndChoices) {
    for (const WalkCase& walk : kWalks) {
        SCOPED_TRACE(walk.name);
        Wizard wizard;
        wizard.run(walk.script);
        EXPECT_EQ(wizard.view.trace(), walk.trace);
        EXPECT_EQ(wizard.state.currentStage(), walk.stage);
        EXPECT_EQ(wizard.state.currentButton(), walk.button);
        EXPECT_EQ(wizard.state.buttonTotal(), walk.total);
        EXPECT_EQ(wizard.choicesShown(), walk.choices);
    }
}

TEST(WizardState, StartShowsTheWelcomeStageWithoutWorkDone) {
    ScriptedWindowLayer layer;
    RecordingWizardView view;
    WizardState state(layer, view);
    view.state = &state;
    EXPECT_EQ(state.currentStage(), -1);
    state.startWizard();
    EXPECT_EQ(layer.yields, 1);
    EXPECT_EQ(state.currentStage(), 0);
    EXPECT_EQ(state.currentButton(), 1);
    EXPECT_EQ(state.buttonTotal(), -1);
    EXPECT_FALSE(state.workDone());
    EXPECT_FALSE(state.canGoBack());
    EXPECT_TRUE(state.canGoNext());
    EXPECT_EQ(state.windowTitle(), "Setup Wizard - Step 0 of 13");
    // The window is not shown yet: the first repaint of the box starts the sweep.
    EXPECT_TRUE(view.timerStarts.empty());
    EXPECT_EQ(view.shown.size(), 1u);
}

TEST(WizardState, TitlesHeadingsAndSweepsOnTheWay) {
    Wizard wizard;
    // The stages land in view.shown at fixed places: 0 to 8 hold stages 0 to 8 with button 1, 9 to
    // 13 hold button 2's stages 4 to 8, and 14 to 18 the stages 9 to 13.
    wizard.run("N*4 c=One N*4 N c=Two N*4 x N*5");
    std::vector<std::string> titles;
    for (const auto& s : wizard.view.shown)
        titles.push_back(s.title);
    EXPECT_EQ(titles.front(), "Setup Wizard - Step 0 of 13");
    EXPECT_EQ(titles.back(), "Setup Wizard - Step 13 of 13");
    EXPECT_EQ(titles[9], "Setup Wizard - Step 4 of 13"); // button 2's caption stage
    EXPECT_EQ(wizard.view.shown[9].heading, "Button 2 - Caption");
    EXPECT_EQ(wizard.view.shown[10].heading, "Button 2 - Command");
    EXPECT_EQ(wizard.view.shown[11].heading, "Button 2 - Description");
    EXPECT_EQ(wizard.view.shown[12].heading, "Button 2 - Termination");
    EXPECT_EQ(wizard.view.shown[13].heading, "Buttons - Add New");
    EXPECT_FALSE(wizard.state.canGoNext());
    EXPECT_TRUE(wizard.state.canGoBack());
    // Two caption stages, then the finishing stage.
    EXPECT_EQ(wizard.view.timerStarts, (std::vector<int>{50, 50, 50}));
    EXPECT_EQ(wizard.state.highlightIndex(), 1);
    // Nine steps back from stage 13 end at button 2's caption; nine more pass button 1's stages 8
    // to 4 and then 3 to 0. Two caption stages and the welcome stage start the timer again, so
    // three starts become six.
    wizard.run("B*9");
    EXPECT_EQ(wizard.state.currentStage(), 4);
    EXPECT_EQ(wizard.state.highlightIndex(), 2);
    wizard.run("B*9");
    EXPECT_EQ(wizard.state.currentStage(), 0);
    EXPECT_EQ(wizard.state.highlightIndex(), 0);
    EXPECT_EQ(wizard.view.timerStarts.size(), 6u); // 4, 4 and 0 on the way back
}

TEST(WizardState, ButtonHeadingsAreFixedUntilFirstEntered) {
    Wizard wizard;
    EXPECT_EQ(wizard.state.heading(4), "Button - Caption");
    EXPECT_EQ(wizard.state.heading(7), "Button - Termination");
    EXPECT_EQ(wizard.state.heading(0), "Welcome");
    EXPECT_EQ(wizard.state.heading(12), "Menu - Accessory Text Format");
    // The script stops at stage 5, so the caption and command stages have been entered and carry
    // the button's number, while stage 6 still has its general heading.
    wizard.run("N*4 c=A N");
    EXPECT_EQ(wizard.state.heading(4), "Button 1 - Caption");
    EXPECT_EQ(wizard.state.heading(5), "Button 1 - Command");
    EXPECT_EQ(wizard.state.heading(6), "Button - Description");
}

TEST(WizardState, BackFromButtonOnesCaptionKeepsItsEntries) {
    Wizard wizard;
    wizard.run("N*4 c=One k=run.exe d=Hello exit B");
    EXPECT_EQ(wizard.state.currentStage(), 3);
    EXPECT_EQ(wizard.state.buttonEntry(1).caption, "One");
    EXPECT_EQ(wizard.state.buttonEntry(1).command, "run.exe");
    EXPECT_EQ(wizard.state.buttonEntry(1).exitOnClick, 1);
    wizard.run("N");
    EXPECT_EQ(wizard.state.workingButton.caption, "One");
    EXPECT_EQ(wizard.state.workingButton.command, "run.exe");
    EXPECT_EQ(wizard.state.workingButton.description, "Hello");
    EXPECT_EQ(wizard.state.workingButton.exitOnClick, 1);
}

TEST(WizardState, BackFromButtonThreesCaptionShowsButtonTwo) {
    Wizard wizard;
    // Leaving button 3's caption backwards stores "Three" as entry 3, then loads button 2 and
    // shows its stage 8. The count line follows the current button, so it says 2 although three
    // entries are stored.
    wizard.run("N*4 c=One N*5 c=Two k=\\a.exe d=Second exit N*4 N c=Three B");
    EXPECT_EQ(wizard.state.currentStage(), 8);
    EXPECT_EQ(wizard.state.currentButton(), 2);
    EXPECT_EQ(wizard.state.workingButton.caption, "Two");
    EXPECT_EQ(wizard.state.workingButton.command, "\\a.exe");
    EXPECT_EQ(wizard.state.workingButton.description, "Second");
    EXPECT_EQ(wizard.state.workingButton.exitOnClick, 1);
    EXPECT_EQ(wizard.state.countLine(), "You now have a total of 2 of buttons on this menu.");
    EXPECT_EQ(wizard.state.buttonEntry(3).caption, "Three");
    EXPECT_EQ(wizard.view.shown.back().heading, "Buttons - Add New");
}

TEST(WizardState, StoreKeepsLineBreaksAndEmptiesTheArgument) {
    Wizard wizard;
    // The values stand in the order caption, command, exitOnClick, argument, description. The 7
    // shows that storing turns the option into 1, and "ignored" that the argument is not kept.
    wizard.state.workingButton = {"Go", "\\x.doc", 7, "ignored", "one\r\ntwo"};
    wizard.state.storeWorkingButton(5);
    const MenuButton& entry = wizard.state.buttonEntry(5);
    EXPECT_EQ(entry.caption, "Go");
    EXPECT_EQ(entry.command, "\\x.doc");
    EXPECT_EQ(entry.exitOnClick, 1);
    EXPECT_EQ(entry.argument, "");
    EXPECT_EQ(entry.description, "one\r\ntwo");
    // An entry never stored loads as empty entries with the remain-up option.
    wizard.state.loadWorkingButton(6);
    EXPECT_EQ(wizard.state.workingButton.caption, "");
    EXPECT_EQ(wizard.state.workingButton.command, "");
    EXPECT_EQ(wizard.state.workingButton.description, "");
    EXPECT_EQ(wizard.state.workingButton.exitOnClick, 0);
    wizard.state.loadWorkingButton(5);
    EXPECT_EQ(wizard.state.workingButton.description, "one\r\ntwo");
    EXPECT_EQ(wizard.state.workingButton.exitOnClick, 1);
    // Entry 0 is the scratch entry; indices past 20 are ignored.
    wizard.state.storeWorkingButton(0);
    EXPECT_EQ(wizard.state.buttonEntry(0).caption, "Go");
    // Loading the empty entry 6 first clears the working button, so the "Go" read afterwards has
    // to come from entry 0.
    wizard.state.loadWorkingButton(6);
    wizard.state.loadWorkingButton(0);
    EXPECT_EQ(wizard.state.workingButton.caption, "Go");
    wizard.state.storeWorkingButton(21);
    EXPECT_EQ(wizard.state.buttonEntry(21).caption, "");
}

TEST(WizardState, TwentyButtons) {
    Wizard wizard;
    wizard.run(buttonsThenSettings(20));
    EXPECT_EQ(wizard.state.currentStage(), 9);
    EXPECT_EQ(wizard.state.buttonTotal(), 20);
    std::string expected;
    for (int k = 1; k < 20; ++k)
        expected += "1 ";
    EXPECT_EQ(wizard.choicesShown(), expected + "0-");
    EXPECT_EQ(wizard.state.countLine(), "You now have a total of 20 of buttons on this menu.");
    // Ticking the disabled box changes nothing.
    wizard.run("B");
    wizard.run("s");
    EXPECT_EQ(wizard.state.addAnother(), (AddAnotherChoice{false, false}));
    // Button 19's stage 8: set, but still disabled, so Next returns to button 20.
    wizard.run("B*5 x");
    // Five steps back lead through stages 7 to 4 of button 20 to button 19's stage 8. The "x"
    // there is ignored because the box is disabled, so the choice stays set.
    EXPECT_EQ(wizard.state.currentButton(), 19);
    EXPECT_EQ(wizard.state.currentStage(), 8);
    EXPECT_EQ(wizard.state.addAnother(), (AddAnotherChoice{true, false}));
    EXPECT_EQ(wizard.state.workingButton.caption, "B19");
    wizard.run("N");
    EXPECT_EQ(wizard.state.currentButton(), 20);
    EXPECT_EQ(wizard.state.currentStage(), 4);
    EXPECT_EQ(wizard.state.workingButton.caption, "B20");
}

TEST(WizardState, ClearingTheChoiceOnButtonTwoOfFiveKeepsTheRest) {
    Wizard wizard;
    wizard.run(buttonsThenSettings(5));
    EXPECT_EQ(wizard.state.buttonTotal(), 5);
    // Back to button 2's stage 8 and clear the choice there.
    wizard.run("B");
    // From button 5's stage 8 five steps back reach the same stage of the button before, so three
    // rounds end at button 2.
    for (int k = 5; k > 2; --k)
        wizard.run("B*5");
    EXPECT_EQ(wizard.state.currentButton(), 2);
    EXPECT_EQ(wizard.state.currentStage(), 8);
    EXPECT_TRUE(wizard.state.addAnother().set);
    wizard.run("x N");
    EXPECT_EQ(wizard.state.currentStage(), 9);
    EXPECT_EQ(wizard.state.buttonTotal(), 2);
    for (int k = 3; k <= 5; ++k)
        EXPECT_EQ(wizard.state.buttonEntry(k).caption, "B" + std::to_string(k));
    // Walking on past button 2 with the choice set brings them back.
    wizard.run("B s N");
    EXPECT_EQ(wizard.state.currentButton(), 3);
    EXPECT_EQ(wizard.state.workingButton.caption, "B3");
    wizard.run("N*4");
    EXPECT_TRUE(wizard.state.addAnother().set); // 3 differs from the total 2
}

TEST(WizardState, ExitQuestion) {
    struct Case {
        const char* name;
        const char* script;
        const char* caption;
        std::deque<bool> answers;
        bool ends;
        bool asked;
    };
    // The question depends on two things: a step must have been taken, and the button must still
    // read "&Cancel". Going forward and back to stage 0 therefore still asks.
    const Case cases[] = {
        {"before any step", "", "&Cancel", {}, true, false},
        {"after one Next, Yes", "N", "&Cancel", {true}, true, true},
        {"after one Next, No", "N", "&Cancel", {false}, false, true},
        {"after Back", "N B", "&Cancel", {false}, false, true},
        {"after a save the button reads Exit", "N", "E&xit", {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wizard wizard;
        wizard.run(c.script);
        wizard.layer.answers = c.answers;
        const int stage = wizard.state.currentStage();
        EXPECT_EQ(wizard.state.requestExit(c.caption), c.ends);
        EXPECT_EQ(wizard.state.currentStage(), stage);
        EXPECT_TRUE(wizard.layer.unexpected.empty());
        if (c.asked) {
            ASSERT_EQ(wizard.layer.shown.size(), 1u);
            EXPECT_EQ(wizard.layer.shown[0],
                      (ScriptedWindowLayer::Shown{
                          ScriptedWindowLayer::Kind::ask,
                          "Are you sure you wish to exit the\rWizard without saving your work?",
                          "Orvanta Setup Wizard", MessageIcon::question}));
        } else {
            EXPECT_TRUE(wizard.layer.shown.empty());
        }
    }
}

TEST(WizardState, EmptyCaptionMessageRepeatsTheStagesRule) {
    Wizard wizard;
    // Four steps reach the caption stage and the fifth is refused with one message. The later step
    // back leaves with the same empty caption and adds no message, so the rule holds for Next
    // alone.
    wizard.run("N*4 N");
    ASSERT_EQ(wizard.layer.shown.size(), 1u);
    EXPECT_EQ(wizard.layer.shown[0],
              (ScriptedWindowLayer::Shown{ScriptedWindowLayer::Kind::message,
                                          "Entry must be at least one character long.",
                                          "Orvanta Setup Wizard", MessageIcon::information}));
    // Back still stores the empty caption and leaves.
    wizard.run("B");
    EXPECT_EQ(wizard.state.currentStage(), 3);
    EXPECT_EQ(wizard.layer.shown.size(), 1u);
}

TEST(WizardState, FlashIsFourTicksRedOnTheOddOnes) {
    Wizard wizard;
    using Step = WizardState::FlashStep;
    // The first value says whether the text is red, the second whether the flash is over. The
    // fourth tick sets the count back to 0, so a fifth begins a new flash.
    EXPECT_EQ(wizard.state.flashTick(), (Step{true, false}));
    EXPECT_EQ(wizard.state.flashCount(), 1);
    EXPECT_EQ(wizard.state.flashTick(), (Step{false, false}));
    EXPECT_EQ(wizard.state.flashTick(), (Step{true, false}));
    EXPECT_EQ(wizard.state.flashTick(), (Step{false, true}));
    EXPECT_EQ(wizard.state.flashCount(), 0);
    EXPECT_EQ(wizard.state.flashTick(), (Step{true, false}));
}

} // namespace
} // namespace orv
