/*
 * Drives the canvas interaction with scripted presses, moves, ticks, releases and clicks, and
 * checks what the observer is told and what happens to slots, timer and dialogs. The first group
 * pins where a gesture begins and ends, noted as a name with a plus or a minus, and that slots and
 * modified flag are up to date when the end is told. The second group sends stray, crossed, nested
 * and out-of-range events, after which expectSettled() checks that nothing is still held. The
 * expected positions build on slot 0 starting at left 60 and on nudge steps of 15.
 */
#include "tests/editor/interaction_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace orv;
using namespace orv::testing;

namespace {

using Steps = std::function<void(InteractionFixture&)>;
using Calls = std::vector<std::string>;

// --- Where gestures begin and end ----------------------------------------

TEST(GestureBounds, EachGestureIsToldAtItsPressAndItsRelease) {
    // The list in each case is everything told by the end. Checks inside the steps pin the moment
    // at which a call came.
    const std::vector<std::tuple<std::string, Steps, Calls>> cases = {
        {"strip drag",
         [](auto& f) {
             f.interaction.onButtonPress(0, MouseButton::right, 10, 10);
             // The strip first shifts at the seventh move. Moves after that belong to the same
             // gesture and tell no second start.
             for (int i = 0; i < 8; ++i)
                 f.interaction.onButtonMove(0, 40, 10);
             EXPECT_EQ(f.observer.calls, Calls{"+strip"});
             f.interaction.onButtonRelease(0, MouseButton::right);
             f.interaction.onButtonClick(0);
         },
         {"+strip", "-strip"}},
        {"plain click",
         [](auto& f) {
             // A press and release without a move still make a pair, and the click that follows
             // adds nothing.
             f.interaction.onButtonPress(1, MouseButton::left, 10, 10);
             f.interaction.onButtonRelease(1, MouseButton::left);
             f.interaction.onButtonClick(1);
         },
         {"+strip", "-strip"}},
        {"text area move",
         [](auto& f) {
             f.interaction.onTextAreaPress(MouseButton::left, 10, 10);
             f.interaction.onTextAreaMove(50, 10);
             EXPECT_EQ(f.observer.calls, Calls{"+text"});
             f.interaction.onTextAreaRelease();
         },
         {"+text", "-text"}},
        {"handle resize",
         [](auto& f) {
             f.interaction.onHandlePress(SizingHandle::bottom);
             f.interaction.onHandleMove(0, 100);
             f.interaction.onHandleRelease();
         },
         {"+handle", "-handle"}},
        {"control drag",
         [](auto& f) {
             f.interaction.onControlPress(MouseButton::left, 10, 10);
             f.interaction.onControlMove(30, 10);
             f.interaction.onControlRelease();
         },
         {"+control", "-control"}},
        {"nudge hold",
         [](auto& f) {
             f.interaction.onNudgePress(2);
             // Unlike the other gestures, a nudge does not begin at its press but at the first
             // tick, the first moment something moves.
             EXPECT_TRUE(f.observer.calls.empty());
             f.interaction.onNudgeTick();
             EXPECT_EQ(f.observer.calls, Calls{"+nudge"});
             for (int i = 0; i < 20; ++i)
                 f.interaction.onNudgeTick();
             f.interaction.onNudgeRelease(2);
         },
         {"+nudge", "-nudge"}},
        {"nudge press shorter than a tick",
         [](auto& f) {
             f.interaction.onNudgePress(2);
             // No tick came, so nothing moved and there is nothing to tell.
             f.interaction.onNudgeRelease(2);
         },
         {}},
        {"centre, two Yes",
         [](auto& f) {
             // One answer for each of three questions. Each Yes is a gesture of its own that ends
             // at once, so no release is needed to close it.
             f.layer.answers = {true, false, true};
             f.interaction.onNudgePress(4);
         },
         {"+reset", "-reset", "+reset", "-reset"}},
        {"centre, all No",
         [](auto& f) {
             f.layer.answers = {false, false, false};
             f.interaction.onNudgePress(4);
         },
         {}},
        {"text area right press",
         [](auto& f) {
             // A right press does not move the text area, so neither it nor its release is told.
             f.interaction.onTextAreaPress(MouseButton::right, 10, 10);
             f.interaction.onTextAreaRelease();
         },
         {}},
        {"control right press",
         [](auto& f) { f.interaction.onControlPress(MouseButton::right, 5, 5); },
         {}},
    };
    for (const auto& [name, steps, calls] : cases) {
        SCOPED_TRACE(name);
        InteractionFixture f;
        steps(f);
        EXPECT_EQ(f.observer.calls, calls);
    }
}

TEST(GestureBounds, AStripDragEndsAfterTheStripIsReLaid) {
    InteractionFixture f;
    f.interaction.onButtonPress(0, MouseButton::right, 10, 10);
    // The pointer sits 30 below the press point. Six moves only count, and the seventh shifts the
    // strip by 30.
    for (int i = 0; i < 7; ++i)
        f.interaction.onButtonMove(0, 10, 40);
    // Slot 1 moved with the strip; the pass puts it back below slot 0.
    f.interaction.onButtonRelease(0, MouseButton::right);
    // The observer notes slot 1's top when the end is told, so 600 shows that the layout pass had
    // already run.
    EXPECT_EQ(f.observer.slot1TopAtEnd, std::vector<double>{570 + 30});
    EXPECT_EQ(f.observer.modifiedAtEnd, std::vector<bool>{true});
}

TEST(GestureBounds, ANudgeHoldEndsAfterTheStripFollowsSlotZero) {
    InteractionFixture f;
    // One tick of cell 7 moves slot 0 down by 15, and slot 1 has to follow from 570 to 585 before
    // the end is told.
    f.holdCell(7, 1);
    EXPECT_EQ(f.observer.slot1TopAtEnd, std::vector<double>{570 + 15});
    EXPECT_EQ(f.observer.modifiedAtEnd, std::vector<bool>{true});
}

TEST(GestureBounds, ATextAreaMoveEndsWithTheModifiedFlagSet) {
    InteractionFixture f;
    f.interaction.onTextAreaPress(MouseButton::left, 10, 10);
    f.interaction.onTextAreaMove(20, 10);
    f.interaction.onTextAreaRelease();
    EXPECT_EQ(f.observer.modifiedAtEnd, std::vector<bool>{true});
}

TEST(GestureBounds, APressDuringTheReleasesLayoutPassNeverNestsGestures) {
    InteractionFixture f;
    f.interaction.onButtonPress(0, MouseButton::left, 10, 10);
    bool pressed = false;
    // Runs whenever the layout pass yields, which may be more than once, so the flag limits it to
    // a single press. That press arrives while the strip's release is still at work.
    f.layer.onYield = [&] {
        if (pressed)
            return;
        pressed = true;
        f.interaction.onHandlePress(SizingHandle::topLeft);
    };
    f.interaction.onButtonRelease(0, MouseButton::left);
    // The hook refers to locals of this test and has done its work, so later passes run without
    // it.
    f.layer.onYield = nullptr;
    // The strip's release, back from its pass, leaves the handle's gesture open.
    EXPECT_EQ(f.observer.calls, (Calls{"+strip", "-strip", "+handle"}));
    f.interaction.onHandleRelease();
    EXPECT_EQ(f.observer.calls, (Calls{"+strip", "-strip", "+handle", "-handle"}));
    EXPECT_FALSE(f.s().activeHandle);
}

// --- Gestures in any order -----------------------------------------------

// What must hold after any sequence: no timer left running, nothing held
// (moves over a button drag no strip), the gestures told in balanced pairs,
// no question nobody expected.
void expectSettled(InteractionFixture& f) {
    // A case that never started the timer has no calls to look at. Otherwise the last call has to
    // be 0, the interval that stops it.
    if (!f.timerCalls.empty()) {
        EXPECT_EQ(f.timerCalls.back(), 0);
    }
    EXPECT_EQ(f.interaction.state().borderedCell, -1);
    EXPECT_FALSE(f.s().activeHandle);
    const TwipRect before = f.slot(0);
    // Eight moves are one more than a held button needs to shift the strip, so a hold left behind
    // would show in slot 0.
    for (int i = 0; i < 8; ++i)
        f.interaction.onButtonMove(0, 9000, 9000);
    EXPECT_EQ(f.slot(0).left, before.left);
    EXPECT_EQ(f.slot(0).top, before.top);
    EXPECT_TRUE(f.layer.unexpected.empty());
    int open = 0;
    // The running count may only be 0 or 1: a 2 would mean nested gestures, a -1 an end without a
    // start. The check after the loop catches a gesture left open.
    for (const auto& call : f.observer.calls) {
        open += call[0] == '+' ? 1 : -1;
        EXPECT_TRUE(open == 0 || open == 1) << call;
    }
    EXPECT_EQ(open, 0);
}

TEST(GestureOrder, StrayAndCrossedEventsNeverCrashOrLeaveATimerRunning) {
    const std::vector<std::pair<std::string, Steps>> cases = {
        {"releases without a press",
         [](auto& f) {
             // With nothing held, a release must not open a dialog or mark the menu as modified.
             f.interaction.onButtonRelease(0, MouseButton::left);
             f.interaction.onTextAreaRelease();
             f.interaction.onHandleRelease();
             f.interaction.onControlRelease();
             f.interaction.onNudgeRelease(3);
             EXPECT_EQ(f.formatOpened, 0);
             EXPECT_FALSE(f.flags.modified);
         }},
        {"moves and ticks without a press",
         [](auto& f) {
             f.interaction.onHandleMove(300, 300);
             f.interaction.onControlMove(300, 300);
             f.interaction.onNudgeTick();
             EXPECT_EQ(f.slot(0).left, 60);
             EXPECT_EQ(f.s().control.left, 0);
         }},
        {"a move after the dialog closed",
         [](auto& f) {
             f.interaction.onButtonPress(0, MouseButton::left, 10, 10);
             f.interaction.onButtonRelease(0, MouseButton::left);
             f.interaction.onButtonClick(0);
             // More moves than the seven that shift a held strip, so a button still held after the
             // click would leave 60.
             for (int i = 0; i < 10; ++i)
                 f.interaction.onButtonMove(0, 900, 900);
             EXPECT_EQ(f.slot(0).left, 60);
             f.interaction.onTextAreaPress(MouseButton::right, 10, 10);
             f.interaction.onTextAreaRelease();
             f.interaction.onTextAreaMove(900, 900);
             EXPECT_EQ(f.s().textLeft, 1500);
         }},
        {"a button press while the text area is held",
         [](auto& f) {
             f.interaction.onTextAreaPress(MouseButton::right, 10, 10);
             // The button takes over the hold from the text area, whose own release then comes too
             // late to count.
             f.interaction.onButtonPress(0, MouseButton::left, 10, 10);
             // The lost release opens no dialog.
             EXPECT_EQ(f.formatOpened, 0);
             f.interaction.onTextAreaRelease();
             f.interaction.onButtonRelease(0, MouseButton::left);
             EXPECT_EQ(f.formatOpened, 0);
         }},
        {"a handle press while a button drags",
         [](auto& f) {
             f.interaction.onButtonPress(0, MouseButton::right, 10, 10);
             // The handle takes the hold from the button, so the eight moves below count for no
             // drag and slot 0 stays at 60.
             f.interaction.onHandlePress(SizingHandle::top);
             for (int i = 0; i < 8; ++i)
                 f.interaction.onButtonMove(0, 300, 300);
             EXPECT_EQ(f.slot(0).left, 60);
             f.interaction.onButtonRelease(0, MouseButton::right);
             f.interaction.onHandleRelease();
             // The lost release let go of the click, too.
             f.interaction.onButtonClick(0);
             EXPECT_EQ(f.propertiesOpened, std::vector<int>{0});
         }},
        {"a canvas press while a nudge cell is held",
         [](auto& f) {
             f.interaction.onNudgePress(5);
             f.interaction.onNudgeTick();
             f.interaction.onControlPress(MouseButton::left, 10, 10);
             // 40 starts the timer and 0 stops it, so the control press has already ended the
             // nudge hold.
             EXPECT_EQ(f.timerCalls, (std::vector<int>{40, 0}));
             // A tick that still arrives after the stop must not step again: 75 is 60 plus the one
             // step made before the press.
             f.interaction.onNudgeTick();
             EXPECT_EQ(f.slot(0).left, 75);
             f.interaction.onNudgeRelease(5);
             f.interaction.onControlRelease();
         }},
        {"two cells pressed at once",
         [](auto& f) {
             f.interaction.onNudgePress(5);
             f.interaction.onNudgePress(3);
             // The first hold is stopped before the second starts, so only one cell repeats at a
             // time.
             EXPECT_EQ(f.timerCalls, (std::vector<int>{40, 0, 40}));
             f.interaction.onNudgeTick();
             // One step to the left, 60 - 15. If cell 5 were still repeating as well, the two
             // steps would cancel out.
             EXPECT_EQ(f.slot(0).left, 45);
             f.interaction.onNudgeRelease(3);
             f.interaction.onNudgeRelease(5);
             // Releasing cell 5 finds its hold long over and adds no second stop.
             EXPECT_EQ(f.timerCalls, (std::vector<int>{40, 0, 40, 0}));
         }},
        {"the centre pressed while a cell is held",
         [](auto& f) {
             // With three times No nothing is reset. That the timer of cell 1 has stopped is left
             // to expectSettled().
             f.interaction.onNudgePress(1);
             f.layer.answers = {false, false, false};
             f.interaction.onNudgePress(4);
             f.interaction.onNudgeRelease(1);
         }},
        {"a release on another cell than the pressed one",
         [](auto& f) {
             // The release of cell 8 ends the hold of cell 5. Only numbers that name no cell are
             // ignored, as the next case shows.
             f.interaction.onNudgePress(5);
             f.interaction.onNudgeRelease(8);
         }},
        {"a release of a cell that does not exist",
         [](auto& f) {
             f.interaction.onNudgePress(5);
             f.interaction.onNudgeRelease(9);
             f.interaction.onNudgeRelease(-1);
             // Cell 5 still repeats.
             EXPECT_EQ(f.timerCalls, std::vector<int>{40});
             f.interaction.onNudgeTick();
             EXPECT_EQ(f.slot(0).left, 75);
             f.interaction.onNudgeRelease(5);
         }},
        {"cells and handles out of range",
         [](auto& f) {
             f.interaction.onNudgePress(-1);
             f.interaction.onNudgePress(9);
             // Neither number names a handle, so nothing is held and the move below resizes
             // nothing.
             f.interaction.onHandlePress(sizingHandle(8));
             f.interaction.onHandlePress(sizingHandle(-1));
             f.interaction.onHandleMove(100, 100);
             f.interaction.onButtonPress(20, MouseButton::left, 1, 1);
             f.interaction.onButtonMove(-1, 1, 1);
             f.interaction.onButtonMove(20, 1, 1);
             f.interaction.onButtonClick(20);
             EXPECT_TRUE(f.propertiesOpened.empty());
             EXPECT_TRUE(f.observer.calls.empty());
             // The moves over no button did not count towards a drag.
             f.interaction.onButtonPress(0, MouseButton::right, 10, 10);
             // Six moves are one short of a shift. Had the two stray moves above counted, the
             // strip would have left 60.
             for (int i = 0; i < 6; ++i)
                 f.interaction.onButtonMove(0, 300, 300);
             EXPECT_EQ(f.slot(0).left, 60);
             f.interaction.onButtonRelease(0, MouseButton::right);
         }},
        {"the count lowered during a drag",
         [](auto& f) {
             f.interaction.onButtonPress(0, MouseButton::right, 10, 10);
             // The pointer stays at the press point, so these moves use up the count that precedes
             // a drag without shifting anything.
             for (int i = 0; i < 7; ++i)
                 f.interaction.onButtonMove(0, 10, 10);
             const double third = f.slot(2).top;
             f.settings.buttonCount = 1;
             f.model.layoutCanvas();
             f.interaction.onButtonMove(0, 40, 10);
             // One move of 30 from 60. The new count applies at once, in the middle of the drag.
             EXPECT_EQ(f.slot(0).left, 90);
             EXPECT_EQ(f.slot(2).top, third);
             f.settings.buttonCount = 25; // beyond the slots: only 20 move
             f.interaction.onButtonMove(0, 40, 10);
             // Slot 19 sat out the move made while the count was 1, so it has gone 30 only once.
             EXPECT_EQ(f.slot(19).left, 60 + 30);
             f.interaction.onButtonRelease(0, MouseButton::right);
         }},
        {"a layout pass during a nudge hold",
         [](auto& f) {
             f.interaction.onNudgePress(7);
             f.interaction.onNudgeTick();
             f.model.layoutCanvas();
             // The pass lays the strip out from where slot 0 is now, one step of 15 lower, without
             // waiting for the release.
             EXPECT_EQ(f.slot(1).top, 570 + 15);
             f.interaction.onNudgeRelease(7);
         }},
        {"a release that arrives during the release's layout pass",
         [](auto& f) {
             f.interaction.onNudgePress(7);
             // This hook has no guard against running again. The inner release must find the hold
             // already over, or it would stop the timer a second time.
             f.layer.onYield = [&f] { f.interaction.onNudgeRelease(7); };
             f.interaction.onNudgeRelease(7);
             f.layer.onYield = nullptr;
             EXPECT_EQ(f.timerCalls, (std::vector<int>{40, 0}));
         }},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        InteractionFixture f;
        steps(f);
        // Runs after every case, so the steps check only what is particular to them.
        expectSettled(f);
    }
}

TEST(GestureOrder, CountersStopAtTheirLargestValue) {
    InteractionFixture f;
    f.interaction.onNudgePress(5);
    // The first tick steps, ticks 2 to 9 pause, and from the tenth on each tick steps. Twelve
    // ticks thus make four steps, which also shows that the count does not start over once it is
    // past the pause.
    for (int i = 0; i < 12; ++i)
        f.interaction.onNudgeTick();
    EXPECT_EQ(f.slot(0).left, 60 + 4 * 15); // ticks 1, 10, 11 and 12
    f.interaction.onNudgeRelease(5);
    // The next hold counts from its own first tick: one step, then a pause.
    f.holdCell(5, 2);
    // Five steps in all: four from the first hold and one from the two ticks of the second.
    EXPECT_EQ(f.slot(0).left, 60 + 5 * 15);
    // A press far outside any real element is held at a clamped whole twip:
    // a drag moves the strip by the pointer's way from there.
    struct Far {
        double pressY;
        double moveY;
    };
    double top = f.slot(0).top;
    // The press is clamped to the nearest 32-bit limit but the move is not. Pressed at 1e300 it is
    // held at 2147483647, so a pointer 15 beyond that shifts the strip by 15; the second entry
    // does the same upwards.
    for (const Far far : {Far{1e300, 2147483647.0 + 15}, Far{-1e300, -2147483648.0 - 15}}) {
        SCOPED_TRACE(far.pressY);
        f.interaction.onButtonPress(0, MouseButton::right, 1, far.pressY);
        // Only the seventh move shifts the strip, so each round changes the top by 15 once.
        for (int i = 0; i < 7; ++i)
            f.interaction.onButtonMove(0, 1, far.moveY);
        // Carried from one round to the next, since the strip stays where the first drag left it.
        top += far.moveY > 0 ? 15 : -15;
        EXPECT_EQ(f.slot(0).top, top);
        f.interaction.onButtonRelease(0, MouseButton::right);
    }
}

} // namespace
