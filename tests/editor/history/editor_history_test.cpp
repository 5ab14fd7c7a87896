/*
 * Checks the undo history on the editor model alone, without windows. A change is made inside
 * takeStep, or made directly and ended by recordStep, and a step is added only if the menu then
 * differs from the current snapshot. The tests compare two views of the state: the menu
 * definition, which a save would write, and the snapshot, which also keeps exact positions. One
 * table of steps serves both the test of single steps and the test of a long sequence, and later
 * tests cover gestures, running previews, opening and saving.
 */
#include "core/menu_file.h"
#include "editor/dialogs/button_properties_model.h"
#include "editor/dialogs/colour_picker_model.h"
#include "editor/dialogs/format_text_area_model.h"
#include "tests/editor/editor_test_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv::testing {
namespace {

// An editor on the two-button menu of the fixture, with its background.
struct HistoryFixture : EditorFixture {
    // The pictures and the menu have to be in place before startEditor, which loads the menu. The
    // flag is cleared last, so that a test sees only the modifications it makes itself.
    HistoryFixture() {
        addPicture("back.bmp", 400, 300);
        addPicture("other.bmp", 320, 200);
        writeMenu("orvamenu.ini", menuLines(2));
        startEditor();
        model->flags().modified = false;
    }
    EditorModel& m() { return *model; }
};

// The lines a save writes for menuLines(buttons): the comment line is the
// editor's own.
std::vector<std::string> savedLines(int buttons) {
    // Apart from the comment line at index 1, a save must give back the fixture's lines unchanged,
    // so files can be compared byte for byte.
    std::vector<std::string> lines = menuLines(buttons);
    lines[1] = "Written by the Orvanta Menu Editor; the player reads one value per line, in this "
               "order.";
    return lines;
}

// `step` must leave exactly one step in the history, also when it makes several edits. `name`
// labels a failure.
struct StepCase {
    const char* name;
    std::function<void(EditorModel&)> step;
};

// Each step as the windows take it: through takeStep, or typed and then
// ended. Every one changes what a save would write or what the editor holds
// beyond the file.
const std::vector<StepCase>& stepCases() {
    // Built once and shared by reference. A new case must change something both on a fresh menu
    // and after all the cases before it, because the sequence test expects as many steps as there
    // are cases.
    static const std::vector<StepCase> cases = {
        {"count", [](EditorModel& m) { m.takeStep([&] { m.panel().setButtonCount(5); }); }},
        {"gap", [](EditorModel& m) { m.takeStep([&] { m.panel().setButtonGap(12); }); }},
        {"width", [](EditorModel& m) { m.takeStep([&] { m.panel().setButtonWidth(150); }); }},
        {"height", [](EditorModel& m) { m.takeStep([&] { m.panel().setButtonHeight(40); }); }},
        {"position",
         [](EditorModel& m) { m.takeStep([&] { m.panel().chooseWindowPosition(3); }); }},
        {"orientation",
         [](EditorModel& m) { m.takeStep([&] { m.panel().chooseOrientation(1); }); }},
        {"animation",
         [](EditorModel& m) { m.takeStep([&] { m.panel().chooseAnimationStyle(4); }); }},
        {"animate caption",
         [](EditorModel& m) { m.takeStep([&] { m.panel().setAnimateCaption(true); }); }},
        {"default", [](EditorModel& m) { m.takeStep([&] { m.panel().setDefaultChecked(true); }); }},
        {"caption typed",
         [](EditorModel& m) {
             // Two edits with no recordStep between them stand for letters typed one after
             // another; a single undo must go back past both.
             m.panel().changeMenuCaption("T");
             m.panel().changeMenuCaption("Tour");
             m.recordStep();
         }},
        {"bitmap typed",
         [](EditorModel& m) {
             m.panel().changeBitmapName("other.bmp");
             m.recordStep();
         }},
        {"ini name typed",
         [](EditorModel& m) {
             m.panel().changeIniName("orvatour.ini");
             m.recordStep();
         }},
        {"strip moved by a fraction of a pixel",
         [](EditorModel& m) {
             m.takeStep([&] {
                 // The first button starts at 40 x 30 pixels, which is 600 x 450 at 15 twips a
                 // pixel. The moves of 12.5 and 5.25 twips are both smaller than one pixel, so a
                 // history kept in whole pixels could miss them.
                 m.canvas().setFirstButtonPosition(612.5, 455.25);
                 m.canvas().layoutCanvas();
             });
         }},
        {"text area edge within a pixel",
         [](EditorModel& m) {
             m.takeStep([&] {
                 const CanvasState& s = m.canvas().state();
                 // Seven twips are less than half of a 15-twip pixel, yet the step has to be seen
                 // and restored exactly.
                 m.canvas().setTextRect(s.textLeft + 7, s.textTop, s.textRight, s.textBottom);
                 m.canvas().layoutCanvas();
             });
         }},
        {"control moved",
         [](EditorModel& m) {
             m.takeStep([&] {
                 m.canvas().setControlPosition(1500.5, 45);
                 m.canvas().layoutCanvas();
             });
         }},
        {"button properties OK",
         [](EditorModel& m) {
             m.takeStep([&] {
                 ButtonPropertiesModel dialog(m.layer(), m.canvas(), m.buttons(),
                                              m.programDirectory(), 1);
                 dialog.entry().caption = "&Readme";
                 dialog.entry().command = "\\docs\\readme.txt";
                 dialog.entry().description = "Read me\r\nfirst";
                 dialog.entry().exitOnClick = true;
                 // Nothing reaches the menu until confirm(). A dialog given up before it leaves no
                 // step, as WhatChangesNothingIsNoStep checks.
                 dialog.confirm();
             });
         }},
        {"format text area OK",
         [](EditorModel& m) {
             m.takeStep([&] {
                 // Text, style, underline and slider all change here, but they reach the menu
                 // through one confirm() and so count as one step.
                 FormatTextAreaModel dialog(m.layer(), m.canvas(), m.flags());
                 dialog.setDefaultText("Hello\r\nthere");
                 dialog.chooseStyle(3);
                 dialog.setUnderline(true);
                 dialog.setSlider(0, 200);
                 dialog.confirm();
             });
         }},
        {"colour pick",
         [](EditorModel& m) {
             m.takeStep([&] {
                 ColourPickerModel picker(m.canvas(), m.flags());
                 // The menu's own colour is 0, black; picking that same value would record
                 // nothing.
                 picker.pick(0x102030);
             });
         }},
    };
    return cases;
}

TEST(EditorHistory, EachStepUndoesAndRedoesExactly) {
    for (const StepCase& c : stepCases()) {
        SCOPED_TRACE(c.name);
        HistoryFixture f;
        EditorModel& m = f.m();
        const MenuDefinition before = m.gatherMenuDefinition();
        // Copied by value, because the history's current entry moves on with the step while this
        // one is still needed for comparison.
        const MenuSnapshot snapBefore = *m.history().current();

        c.step(m);
        const MenuDefinition after = m.gatherMenuDefinition();
        const MenuSnapshot snapAfter = *m.history().current();
        // Guards the table itself: a case that changed nothing would let the undo checks below
        // pass without proving anything.
        EXPECT_NE(snapAfter, snapBefore);
        EXPECT_EQ(m.history().undoSteps(), 1u);
        EXPECT_TRUE(m.history().canUndo());
        EXPECT_FALSE(m.history().canRedo());

        // Cleared so that the flag found after the undo can only have been set by the undo. The
        // same is done before the redo.
        m.flags().modified = false;
        m.undo();
        EXPECT_EQ(m.gatherMenuDefinition(), before);
        EXPECT_EQ(*m.history().current(), snapBefore);
        EXPECT_TRUE(m.flags().modified);
        EXPECT_FALSE(m.history().canUndo());
        EXPECT_TRUE(m.history().canRedo());
        // What the editor holds now is exactly the snapshot: a step that
        // follows records nothing and keeps the redo.
        m.recordStep();
        EXPECT_TRUE(m.history().canRedo());

        m.flags().modified = false;
        m.redo();
        EXPECT_EQ(m.gatherMenuDefinition(), after);
        EXPECT_EQ(*m.history().current(), snapAfter);
        EXPECT_TRUE(m.flags().modified);
        // The state after a redo must also equal its snapshot exactly, or this call would add a
        // second step.
        m.recordStep();
        EXPECT_EQ(m.history().undoSteps(), 1u);
        EXPECT_FALSE(m.history().canRedo());
    }
}

TEST(EditorHistory, ASequenceUndoesInReverseOrder) {
    HistoryFixture f;
    EditorModel& m = f.m();
    // states[0] is the menu as loaded and states[i] the menu after i steps, so 18 cases give 19
    // states.
    std::vector<MenuDefinition> states{m.gatherMenuDefinition()};
    for (const StepCase& c : stepCases()) {
        c.step(m);
        states.push_back(m.gatherMenuDefinition());
    }
    ASSERT_EQ(m.history().undoSteps(), stepCases().size());
    // The index is unsigned, so it is tested before it is lowered. The body sees 17 down to 0, one
    // undo for each of the 18 steps, and the loop ends without using a wrapped index.
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        SCOPED_TRACE(i);
        m.undo();
        EXPECT_EQ(m.gatherMenuDefinition(), states[i]);
    }
    m.undo(); // nothing left: nothing changes
    EXPECT_EQ(m.gatherMenuDefinition(), states[0]);
    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        m.redo();
        EXPECT_EQ(m.gatherMenuDefinition(), states[i]);
    }
    // One redo more than there are steps must leave the last state as it is.
    m.redo();
    EXPECT_EQ(m.gatherMenuDefinition(), states.back());
}

TEST(EditorHistory, EachGestureIsOneStep) {
    struct Case {
        const char* name;
        std::function<void(CanvasInteraction&)> gesture;
        std::size_t steps;
    };
    const Case cases[] = {
        {"strip drag of 30 moves",
         [](CanvasInteraction& c) {
             // The pointer ends at 600, 375, so the strip is dragged 450 twips right and 225 down,
             // or 30 and 15 pixels. The half-pixel moves on the way must not become steps of their
             // own.
             c.onButtonPress(0, MouseButton::left, 150, 150);
             for (int i = 1; i <= 30; ++i)
                 c.onButtonMove(0, 150 + 15 * i, 150 + 7.5 * i);
             c.onButtonRelease(0, MouseButton::left);
         },
         1},
        {"text area move",
         [](CanvasInteraction& c) {
             // Ten moves of 30 twips make 300, which is 20 pixels to the right; the height does
             // not change.
             c.onTextAreaPress(MouseButton::left, 150, 150);
             for (int i = 1; i <= 10; ++i)
                 c.onTextAreaMove(150 + 30 * i, 150);
             c.onTextAreaRelease();
         },
         1},
        {"handle resize",
         [](CanvasInteraction& c) {
             c.selectTextArea();
             c.onHandlePress(SizingHandle::bottomRight);
             for (int i = 1; i <= 10; ++i)
                 c.onHandleMove(20 * i, 10 * i);
             c.onHandleRelease();
         },
         1},
        {"control drag",
         [](CanvasInteraction& c) {
             c.onControlPress(MouseButton::left, 30, 30);
             for (int i = 1; i <= 10; ++i)
                 c.onControlMove(30 + 45 * i, 30);
             c.onControlRelease();
         },
         1},
        {"nudge hold of 20 ticks",
         [](CanvasInteraction& c) {
             // The test calls the ticks itself, so no real time passes. All twenty belong to the
             // one hold that the release ends.
             c.onNudgePress(5);
             for (int i = 0; i < 20; ++i)
                 c.onNudgeTick();
             c.onNudgeRelease(5);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryFixture f;
        EditorModel& m = f.m();
        const MenuSnapshot before = *m.history().current();
        const MenuDefinition gathered = m.gatherMenuDefinition();
        c.gesture(m.interaction());
        EXPECT_EQ(m.history().undoSteps(), c.steps);
        EXPECT_NE(*m.history().current(), before);
        m.undo();
        EXPECT_EQ(*m.history().current(), before);
        EXPECT_EQ(m.gatherMenuDefinition(), gathered);
        // Restoring has to bring back the exact positions; a leftover fraction would be recorded
        // here as a new step and clear the redo.
        m.recordStep();
        EXPECT_TRUE(m.history().canRedo());
    }
}

TEST(EditorHistory, EachYesOfTheCentreCellIsOneStep) {
    HistoryFixture f;
    EditorModel& m = f.m();
    // The nudge, the control and the text area are each moved first, three steps in all, so that a
    // Yes to centring has something to change.
    m.interaction().onNudgePress(5);
    for (int i = 0; i < 40; ++i)
        m.interaction().onNudgeTick();
    m.interaction().onNudgeRelease(5);
    m.takeStep([&] { m.canvas().setControlPosition(3000, 2000); });
    m.takeStep([&] { m.canvas().setTextRect(100, 200, 1500, 900); });
    ASSERT_EQ(m.history().undoSteps(), 3u);
    const MenuSnapshot moved = *m.history().current();

    // Pressing the centre cell asks three questions. The two answered Yes add a step each, 3 + 2 =
    // 5, and the one answered No adds none, so two undos lead back to the state before the press.
    f.layer.answers = {true, false, true};
    m.interaction().onNudgePress(kNudgeCentre);
    m.interaction().onNudgeRelease(kNudgeCentre);
    EXPECT_EQ(m.history().undoSteps(), 5u);
    m.undo();
    m.undo();
    EXPECT_EQ(*m.history().current(), moved);
}

TEST(EditorHistory, AStepDuringAPreviewKeepsTheFirstButtonsRestingPlace) {
    HistoryFixture f;
    EditorModel& m = f.m();
    const MenuSnapshot before = *m.history().current();
    int frames = 0;
    // Called by the preview for each frame, while the outer takeStep is still running. The step
    // taken at the third frame is therefore nested in the one that chose the style, and the first
    // button is away from its resting place at that moment.
    m.preview().waitForFrame = [&] {
        if (++frames == 3)
            m.takeStep([&] { m.panel().setButtonGap(12); });
    };
    m.takeStep([&] { m.panel().chooseAnimationStyle(1); }); // glide in from the top
    // The preview must have gone on after the nested step, otherwise the step would not have been
    // taken in mid-flight.
    ASSERT_GT(frames, 3);
    // The style, then the gap: the button's flight is in neither.
    ASSERT_EQ(m.history().undoSteps(), 2u);
    m.undo();
    m.undo();
    EXPECT_EQ(*m.history().current(), before);
    // Checks the canvas as well as the history: the button must stand at its resting place and not
    // where a frame of the animation had put it.
    EXPECT_EQ(m.canvas().state().slot(0).rect.left, before.firstButtonLeft);
    EXPECT_EQ(m.canvas().state().slot(0).rect.top, before.firstButtonTop);
}

TEST(EditorHistory, AGestureDuringAPreviewIsAStepWithTheFirstButtonWhereTheAuthorPutIt) {
    struct Case {
        const char* what;
        std::function<void(EditorModel&)> gesture;
        // How far the first button should move, in twips. At 15 twips a pixel, 150 and 300 are 10
        // and 20 pixels.
        double dx;
        double dy;
    };
    const Case cases[] = {
        {"right-drag by (10, 20) pixels",
         [](EditorModel& m) {
             // The moves at the press point shift nothing. The last one goes from 30, 30 to 180,
             // 330, a shift of 150, 300. The second button is the one dragged, but the first moves
             // by the same amount because the strip moves as a whole.
             m.interaction().onButtonPress(1, MouseButton::right, 30, 30);
             for (int i = 0; i < 6; ++i)
                 m.interaction().onButtonMove(1, 30, 30);
             m.interaction().onButtonMove(1, 180, 330);
             m.interaction().onButtonRelease(1, MouseButton::right);
         },
         150, 300},
        {"one nudge down",
         [](EditorModel& m) {
             // The press, one tick and the release together move the strip by 15 twips, one pixel
             // down.
             m.interaction().onNudgePress(7);
             m.interaction().onNudgeTick();
             m.interaction().onNudgeRelease(7);
         },
         0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryFixture f;
        EditorModel& m = f.m();
        const MenuSnapshot before = *m.history().current();
        int frames = 0;
        m.preview().waitForFrame = [&] {
            if (++frames == 3)
                c.gesture(m);
        };
        m.takeStep([&] { m.panel().chooseAnimationStyle(1); }); // slot 0 in flight
        // The style, then the gesture.
        ASSERT_EQ(m.history().undoSteps(), 2u);
        const MenuSnapshot moved = *m.history().current();
        // The shift is measured from the resting place in the snapshot before the preview.
        // Measured from the place in flight, the button would end up wherever the third frame
        // happened to have it.
        EXPECT_EQ(moved.firstButtonLeft, before.firstButtonLeft + c.dx);
        EXPECT_EQ(moved.firstButtonTop, before.firstButtonTop + c.dy);
        EXPECT_EQ(moved.definition.firstButtonLeft,
                  before.definition.firstButtonLeft + int(c.dx / 15));
        EXPECT_EQ(moved.definition.firstButtonTop,
                  before.definition.firstButtonTop + int(c.dy / 15));
        EXPECT_EQ(m.canvas().state().slot(0).rect.left, moved.firstButtonLeft);
        EXPECT_EQ(m.canvas().state().slot(0).rect.top, moved.firstButtonTop);
        // Undo takes the gesture back and leaves the style.
        m.undo();
        EXPECT_EQ(m.history().current()->firstButtonLeft, before.firstButtonLeft);
        EXPECT_EQ(m.history().current()->firstButtonTop, before.firstButtonTop);
        // Still the chosen style, which shows that the style was recorded as a step before the
        // gesture.
        EXPECT_EQ(m.panel().animationStyle(), 1);
    }
}

TEST(EditorHistory, AnUndoDuringAPreviewEndsIt) {
    HistoryFixture f;
    EditorModel& m = f.m();
    // Gives the history an older step, so that the undo in mid-preview can be seen to take back
    // only the style.
    m.takeStep([&] { m.panel().setButtonGap(12); });
    const MenuSnapshot before = *m.history().current();
    int frames = 0;
    m.preview().waitForFrame = [&] {
        if (++frames == 3)
            m.undo();
    };
    m.takeStep([&] { m.panel().chooseAnimationStyle(1); });
    // Exactly three: no further frame is asked for once the undo has run, although the call that
    // started the preview has not yet returned.
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(m.preview().playing());
    // The style chosen was the step taken back; the preview stopped at once
    // and left the buttons where the restored menu has them.
    EXPECT_EQ(*m.history().current(), before);
    EXPECT_EQ(m.history().redoSteps(), 1u);
    // The value before the choice, -1, has to come back.
    EXPECT_EQ(m.panel().animationStyle(), -1);
    EXPECT_EQ(m.canvas().state().slot(0).rect.left, before.firstButtonLeft);
    EXPECT_EQ(m.canvas().state().slot(0).rect.top, before.firstButtonTop);
}

TEST(EditorHistory, WhatChangesNothingIsNoStep) {
    struct Case {
        const char* name;
        std::function<void(EditorModel&)> action;
    };
    const Case cases[] = {
        {"nothing", [](EditorModel&) {}},
        {"layout pass", [](EditorModel& m) { m.canvas().layoutCanvas(); }},
        {"hover",
         [](EditorModel& m) {
             // Hovering changes what the canvas shows for the moment but nothing of the menu
             // itself, so it must not reach the history.
             m.canvas().pointerMoved({CanvasModel::PointerTarget::Kind::button, 1});
         }},
        {"same value", [](EditorModel& m) { m.panel().setButtonCount(2); }},
        {"button properties cancelled",
         [](EditorModel& m) {
             ButtonPropertiesModel dialog(m.layer(), m.canvas(), m.buttons(), m.programDirectory(),
                                          0);
             dialog.entry().caption = "Changed but not confirmed";
         }},
        {"format text area cancelled",
         [](EditorModel& m) {
             FormatTextAreaModel dialog(m.layer(), m.canvas(), m.flags());
             dialog.setDefaultText("not kept");
         }},
        {"colour picker closed", [](EditorModel& m) { ColourPickerModel(m.canvas(), m.flags()); }},
        {"the same colour picked",
         [](EditorModel& m) {
             ColourPickerModel(m.canvas(), m.flags()).pick(0); // the file's colour is black
         }},
        {"save", [](EditorModel& m) { m.saveMenu(); }},
    };
    // Each action runs inside takeStep, which alone does not make a step. Saving is among the
    // cases because it writes the file without altering the menu being edited.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryFixture f;
        EditorModel& m = f.m();
        m.takeStep([&] { c.action(m); });
        EXPECT_FALSE(m.history().canUndo());
    }
}

TEST(EditorHistory, TypingPendingBeforeAStepIsAStepOfItsOwn) {
    HistoryFixture f;
    EditorModel& m = f.m();
    m.panel().changeMenuCaption("Typed");
    // takeStep first records the typing still pending and then its own change, which makes two
    // steps. The first undo brings the gap from 20 back to 5 and keeps "Typed", the second
    // restores the caption.
    m.takeStep([&] { m.panel().setButtonGap(20); });
    EXPECT_EQ(m.history().undoSteps(), 2u);
    m.undo();
    EXPECT_EQ(m.gatherMenuDefinition().buttonGap, 5);
    EXPECT_EQ(m.panel().menuCaption(), "Typed");
    m.undo();
    EXPECT_EQ(m.panel().menuCaption(), "Test Menu");
}

TEST(EditorHistory, UndoTakesBackTypingNotYetEnded) {
    HistoryFixture f;
    EditorModel& m = f.m();
    m.takeStep([&] { m.panel().setButtonGap(20); });
    m.panel().changeMenuCaption("Typed");
    // The pending typing is recorded before it is undone, so the undo leaves the gap of 20 alone
    // and the redo can bring "Typed" back.
    m.undo();
    EXPECT_EQ(m.panel().menuCaption(), "Test Menu");
    EXPECT_EQ(m.panel().settings().buttonGap, 20);
    m.redo();
    EXPECT_EQ(m.panel().menuCaption(), "Typed");
}

TEST(EditorHistory, ANewStepClearsTheRedo) {
    HistoryFixture f;
    EditorModel& m = f.m();
    m.takeStep([&] { m.panel().setButtonGap(20); });
    m.takeStep([&] { m.panel().setButtonGap(30); });
    m.undo();
    EXPECT_TRUE(m.history().canRedo());
    // The gap stands at 20 with the change to 30 waiting for redo. The new width drops that
    // change, so the redo below does nothing and the undo after it only returns the width to 100.
    m.takeStep([&] { m.panel().setButtonWidth(120); });
    EXPECT_FALSE(m.history().canRedo());
    m.redo();
    EXPECT_EQ(m.panel().settings().buttonGap, 20);
    EXPECT_EQ(m.panel().settings().buttonWidth, 120);
    m.undo();
    EXPECT_EQ(m.panel().settings().buttonWidth, 100);
    EXPECT_EQ(m.panel().settings().buttonGap, 20);
}

TEST(EditorHistory, KeepsAHundredStepsAndDropsTheOldest) {
    HistoryFixture f;
    EditorModel& m = f.m();
    // Widths 101 to 201 are 101 steps from the menu's 100, one more than the history keeps.
    for (int width = 101; width <= 201; ++width)
        m.takeStep([&] { m.panel().setButtonWidth(width); });
    EXPECT_EQ(m.history().undoSteps(), 100u);
    // 99 undos from 201 lead to 102. The hundredth leads to 101, and one more changes nothing.
    for (int i = 0; i < 99; ++i)
        m.undo();
    EXPECT_EQ(m.panel().settings().buttonWidth, 102);
    m.undo();
    EXPECT_FALSE(m.history().canUndo());
    // The step from 100 to 101 is gone; the oldest kept is the one after it.
    EXPECT_EQ(m.panel().settings().buttonWidth, 101);
    m.undo();
    EXPECT_EQ(m.panel().settings().buttonWidth, 101);
}

TEST(EditorHistory, OpenStartsANewHistory) {
    struct Case {
        const char* name;
        OpenDialogAnswer answer;
        bool newHistory;
    };
    const Case cases[] = {
        {"another menu opened", openAnswer("orvamore.ini"), true},
        {"the same menu opened again", openAnswer("orvamenu.ini"), true},
        {"window frame reads the current menu again", frameAnswer(), true},
        {"cancelled", cancelAnswer(), false},
        {"missing file", openAnswer("missing.ini"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryFixture f;
        f.writeMenu("orvamore.ini", menuLines(3));
        EditorModel& m = f.m();
        m.takeStep([&] { m.panel().setButtonGap(20); });
        // The gap step set the modified flag, so openMenu asks before it shows the dialog. This No
        // clears the flag in each case, also where the menu stays as it was.
        f.layer.answers.push_back(false); // do not save the changes
        f.view.dialogAnswers.push_back(c.answer);
        m.openMenu();
        // The history goes only when a menu was really read. After a cancel or a missing file the
        // edited menu is still there, and so is its gap step.
        EXPECT_EQ(m.history().canUndo(), !c.newHistory);
        EXPECT_FALSE(m.history().canRedo());
        EXPECT_FALSE(m.flags().modified);
    }
}

TEST(EditorHistory, ASaveAfterUndoWritesTheUndoneState) {
    HistoryFixture f;
    EditorModel& m = f.m();
    m.takeStep([&] { m.panel().setButtonGap(9); });
    m.takeStep([&] { m.panel().setButtonCount(1); });
    m.takeStep([&] { m.panel().chooseWindowPosition(2); });
    // Takes back the window position and then the count, which leaves only the gap of 9 changed.
    m.undo();
    m.undo();
    m.saveMenu();
    std::vector<std::string> expected = savedLines(2);
    // Index 5 of the file, counted from 0, is the button gap.
    expected[5] = "9";
    EXPECT_EQ(readBytes(f.path("orvamenu.ini")), fileText(expected));
    // Saving does not end the history: the gap can still be undone afterwards, and the next save
    // writes the loaded values again.
    m.undo();
    m.saveMenu();
    EXPECT_EQ(readBytes(f.path("orvamenu.ini")), fileText(savedLines(2)));
}

TEST(EditorHistory, HiddenButtonsComeBack) {
    HistoryFixture f;
    f.writeMenu("orvamore.ini", menuLines(5));
    EditorModel& m = f.m();
    f.view.dialogAnswers.push_back(openAnswer("orvamore.ini"));
    m.openMenu();
    // Lowering the count only hides buttons. Their captions, commands and descriptions must
    // survive, also through the undos and redos that follow.
    m.takeStep([&] { m.panel().setButtonCount(2); });
    m.takeStep([&] { m.panel().setButtonGap(20); });
    // The gap goes 20, 5, 20, 5, so it ends at the file's own value and the saved file can be
    // compared whole.
    m.undo();
    m.redo();
    m.undo();
    // The state with two buttons was restored twice; the three records
    // beyond them are still the file's.
    m.takeStep([&] { m.panel().setButtonCount(5); });
    for (int k = 2; k < 5; ++k) {
        SCOPED_TRACE(k);
        const std::string n = std::to_string(k + 1);
        EXPECT_EQ(m.canvas().state().slot(k).caption, "Button " + n);
        EXPECT_EQ(m.buttons()[k].command, "\\docs\\" + n + ".txt");
        EXPECT_EQ(m.buttons()[k].description, "About " + n);
    }
    m.saveMenu();
    EXPECT_EQ(readBytes(f.path("orvamore.ini")), fileText(savedLines(5)));
}

TEST(EditorHistory, UndoLaysTheCanvasOut) {
    HistoryFixture f;
    EditorModel& m = f.m();
    // A copy and not a reference, since the canvas state changes with the steps and is compared
    // with this one afterwards.
    const CanvasState before = m.canvas().state();
    m.takeStep([&] { m.panel().setButtonCount(4); });
    m.takeStep([&] { m.panel().chooseOrientation(1); });
    EXPECT_TRUE(m.canvas().state().slot(3).visible);
    m.undo();
    m.undo();
    const CanvasState& s = m.canvas().state();
    for (int k = 0; k < kCanvasSlots; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.slot(k).visible, k < 2);
        // Hidden buttons keep whatever place they last had.
        if (k < 2) {
            EXPECT_EQ(s.slot(k).rect.left, before.slot(k).rect.left);
            EXPECT_EQ(s.slot(k).rect.top, before.slot(k).rect.top);
        }
    }
    // The top in twips at 15 to a pixel: 30 pixels of start, 25 of height and 5 of gap make 450 +
    // 375 + 75 = 900.
    EXPECT_EQ(s.slot(1).rect.top, 450 + 375 + 75); // under the first, 5 pixels apart
}

TEST(EditorHistory, UndoShowsTheRestoredDefaultText) {
    HistoryFixture f;
    EditorModel& m = f.m();
    // Over the background the label shows the menu's default text. An undo therefore has to
    // refresh the label on show as well as the stored text, or "Changed" would stay visible.
    m.canvas().pointerMoved({CanvasModel::PointerTarget::Kind::background, -1});
    ASSERT_EQ(m.canvas().state().labelText, "Welcome");
    m.takeStep([&] {
        FormatTextAreaModel dialog(m.layer(), m.canvas(), m.flags());
        dialog.setDefaultText("Changed");
        dialog.confirm();
    });
    EXPECT_EQ(m.canvas().state().labelText, "Changed");
    m.undo();
    EXPECT_EQ(m.canvas().state().labelText, "Welcome");
    EXPECT_TRUE(m.canvas().state().labelVisible);
}

} // namespace
} // namespace orv::testing
