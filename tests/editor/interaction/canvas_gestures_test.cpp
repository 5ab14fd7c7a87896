/*
 * Checks the canvas gestures by calling the press, move, release, click and tick handlers
 * directly, without real windows. Pointer positions are in twips and relative to the element under
 * the gesture, so once an element has followed the pointer, the same numbers sent again move it
 * again. InteractionFixture carries the model, the scripted window layer and the counters the
 * checks read; table cases each get a fresh one, so that move counts and held presses do not carry
 * over. The last test drives a whole EditorModel instead, up to the question at exit.
 */
#include "editor/interaction/interaction_messages.h"
#include "tests/editor/editor_test_fixture.h"
#include "tests/editor/interaction_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace orv;
using namespace orv::testing;

namespace {

using Kind = ScriptedWindowLayer::Kind;
using Shown = ScriptedWindowLayer::Shown;

// Slot 0 stands at (60, 120) twips; slot 1 at 570 below it (25 + 5 pixels).
constexpr double kSlot0Left = 60;
constexpr double kSlot0Top = 120;
// 120 + (25 + 5) * 15 = 570: the strip's step from one slot to the next is 450 twips at 15 twips
// per pixel.
constexpr double kSlot1Top = 570;

// --- Clicking versus dragging a button -----------------------------------

struct ThresholdCase {
    // Twips per pixel. It turns the pixel offsets below into what the handlers take: 17 pixels are
    // 255 twips at 15 but 204 at 12.
    int tpp;
    int dxPixels;
    int dyPixels;
    bool drags;
};

// The limit holds for each axis by itself and in pixels: 16 across together with 16 down is still
// a click, while 17 on one axis is a drag. A limit fixed in twips would fail one of the scales, as
// 16 pixels are 240 twips at 15 and 17 pixels only 204 at 12.
TEST(ButtonGestures, APressBecomesADragOnlyBeyondSixteenPixels) {
    const ThresholdCase cases[] = {
        {15, 16, 0, false},  {15, 17, 0, true},   {15, 0, 16, false},
        {15, 0, 17, true},   {15, -16, 0, false}, {15, 0, -17, true},
        {12, 16, 16, false}, {12, 17, 0, true},   {12, 0, 17, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.tpp << " twips, " << c.dxPixels << ", " << c.dyPixels);
        InteractionFixture f(c.tpp);
        const double left = f.slot(0).left;
        const double top = f.slot(0).top;
        const double dx = double(c.dxPixels) * c.tpp;
        const double dy = double(c.dyPixels) * c.tpp;
        f.interaction.onButtonPress(0, MouseButton::left, 300, 150);
        // The pointer keeps its place over the button after every move.
        for (int move = 1; move <= 7; ++move) {
            // Seven moves carry the same offset, yet the strip shifts by it only once: the first
            // turns the left press into a drag, the next five are only counted, and the seventh
            // shifts it.
            f.interaction.onButtonMove(0, 300 + dx, 150 + dy);
            // The move that turns a press into a drag moves nothing, nor do
            // the moves up to the sixth.
            if (move < 7) {
                EXPECT_EQ(f.slot(0).left, left);
            }
        }
        EXPECT_EQ(f.slot(0).left, c.drags ? left + dx : left);
        EXPECT_EQ(f.slot(0).top, c.drags ? top + dy : top);
        f.interaction.onButtonRelease(0, MouseButton::left);
        f.interaction.onButtonClick(0);
        // The click arrives after the release, so the drag has to be remembered past the release.
        // Otherwise this click would open the properties of the button just dropped.
        EXPECT_EQ(f.propertiesOpened, c.drags ? std::vector<int>{} : std::vector<int>{0});
        // The click that ended a drag was the only one it swallowed.
        f.interaction.onButtonClick(0);
        EXPECT_EQ(f.propertiesOpened, (c.drags ? std::vector<int>{0} : std::vector<int>{0, 0}));
    }
}

// The six moves of waiting are counted from the last release, not from the press. Without that
// reset the three moves of the first drag would count too, and the strip would start on the fourth
// move of the second.
TEST(ButtonGestures, AStripDragWaitsForTheSeventhMoveSinceTheLastRelease) {
    InteractionFixture f;
    // A first drag, released: the move count starts again from 0.
    f.interaction.onButtonPress(1, MouseButton::right, 300, 150);
    for (int i = 0; i < 3; ++i)
        f.interaction.onButtonMove(1, 300, 150);
    f.interaction.onButtonRelease(1, MouseButton::right);

    f.interaction.onButtonPress(1, MouseButton::right, 300, 150);
    for (int move = 1; move <= 6; ++move) {
        // The button stays put under the pointer, so the offset keeps growing by 30 and 15 a move.
        // The seventh move therefore brings the whole 210 and 105, not a single step.
        f.interaction.onButtonMove(1, 300 + 30.0 * move, 150 + 15.0 * move);
        EXPECT_EQ(f.slot(0).left, kSlot0Left) << "move " << move;
        EXPECT_EQ(f.slot(0).top, kSlot0Top) << "move " << move;
    }
    // The seventh move catches up with the pointer at once.
    f.interaction.onButtonMove(1, 300 + 210, 150 + 105);
    EXPECT_EQ(f.slot(0).left, kSlot0Left + 210);
    EXPECT_EQ(f.slot(0).top, kSlot0Top + 105);
    EXPECT_EQ(f.slot(1).top, kSlot1Top + 105);
    // It is the drag's first move of the strip: the canvas is repainted at
    // once on the twenty-first.
    for (int move = 2; move <= 21; ++move) {
        // Checked before each move: the last pass sees 20 strip moves and no repaint, and the call
        // below it makes the twenty-first.
        EXPECT_EQ(f.repaints, 0) << "strip move " << move;
        f.interaction.onButtonMove(1, 300 + 210, 150 + 105);
    }
    EXPECT_EQ(f.repaints, 1);
}

// The counter runs with no button held, so the wait is already over when the press comes. The
// first held move then gives 40 - 10 = 30 across and 25 - 10 = 15 down.
TEST(ButtonGestures, MovesOverButtonsCountWithoutAPress) {
    InteractionFixture f;
    for (int i = 0; i < 7; ++i)
        f.interaction.onButtonMove(2, 10, 10);
    // A right press after seven hovering moves drags from its first move.
    f.interaction.onButtonPress(2, MouseButton::right, 10, 10);
    f.interaction.onButtonMove(2, 40, 25);
    EXPECT_EQ(f.slot(0).left, kSlot0Left + 30);
    EXPECT_EQ(f.slot(0).top, kSlot0Top + 15);
}

// A right press drags from the start and has no distance to overcome: the 30 twips moved here are
// 2 pixels, well under the 16 that a left press needs.
TEST(ButtonGestures, ARightPressSuppressesTheClickUntilItsRelease) {
    InteractionFixture f;
    // 100.5 is held as 100, so the seventh move gives 130 - 100 = 30 down. Keeping the half would
    // give 29.5, and rounding up would give 29.
    f.interaction.onButtonPress(0, MouseButton::right, 100, 100.5);
    // The press is held at (100, 100): its y to the even neighbour.
    for (int move = 1; move <= 7; ++move)
        f.interaction.onButtonMove(0, 130, 130);
    EXPECT_EQ(f.slot(0).left, kSlot0Left + 30);
    EXPECT_EQ(f.slot(0).top, kSlot0Top + 30);
    f.interaction.onButtonRelease(0, MouseButton::right);
    // The release ran the layout pass.
    EXPECT_TRUE(f.flags.modified);
    // After the release, moves drag nothing and a click opens the dialog.
    for (int move = 1; move <= 7; ++move)
        f.interaction.onButtonMove(0, 400, 400);
    EXPECT_EQ(f.slot(0).left, kSlot0Left + 30);
    EXPECT_EQ(f.slot(0).top, kSlot0Top + 30);
    EXPECT_TRUE(f.propertiesOpened.empty());
    f.interaction.onButtonClick(0);
    EXPECT_EQ(f.propertiesOpened, std::vector<int>{0});
}

TEST(ButtonGestures, AMiddlePressNeitherDragsNorOpensTheDialog) {
    InteractionFixture f;
    f.interaction.onButtonPress(0, MouseButton::middle, 100, 100);
    // The offsets reach 5400 twips, or 360 pixels, over ten moves. That is past both the distance
    // limit and the six-move wait, so only the choice of mouse button keeps the strip still.
    for (int i = 0; i < 10; ++i)
        f.interaction.onButtonMove(0, 100 + 600.0 * i, 100);
    EXPECT_EQ(f.slot(0).left, kSlot0Left);
    f.interaction.onButtonRelease(0, MouseButton::middle);
    EXPECT_TRUE(f.propertiesOpened.empty());
}

TEST(ButtonGestures, ADragMovesOnlyTheSlotsInUseAndTheReleaseReLaysTheStrip) {
    InteractionFixture f;
    std::vector<TwipRect> before;
    for (int k = 0; k < kCanvasSlots; ++k)
        before.push_back(f.slot(k));
    // Slot 2 is held, but 450 - 300 = 150 across and 90 - 150 = -60 down apply to slots 0 to 2
    // alike. Slots from 3 on are not in use and must stay where they were copied from.
    f.interaction.onButtonPress(2, MouseButton::right, 300, 150);
    for (int i = 0; i < 7; ++i)
        f.interaction.onButtonMove(2, 450, 90);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(f.slot(k).left, kSlot0Left + 150) << k;
        EXPECT_EQ(f.slot(k).top, kSlot0Top + k * 450.0 - 60) << k;
    }
    for (int k = 3; k < kCanvasSlots; ++k) {
        EXPECT_EQ(f.slot(k).left, before[std::size_t(k)].left) << k;
        EXPECT_EQ(f.slot(k).top, before[std::size_t(k)].top) << k;
    }
    // A second catch-up move keeps the grab point.
    f.interaction.onButtonMove(2, 330, 150);
    // The press point stays (300, 150) for the whole drag: 330 - 300 adds 30 to the earlier 150,
    // and a y of 150 adds nothing to the earlier -60.
    EXPECT_EQ(f.slot(0).left, kSlot0Left + 180);
    EXPECT_EQ(f.slot(0).top, kSlot0Top - 60);

    // Raised in mid-drag to show that the release lays the strip out by the count it finds then.
    // Slot 5, which the drag left alone, lands five steps below slot 0, at 120 - 60 + 2250 = 2310.
    f.settings.buttonCount = 6;
    f.interaction.onButtonRelease(2, MouseButton::right);
    EXPECT_EQ(f.slot(5).left, kSlot0Left + 180);
    EXPECT_EQ(f.slot(5).top, kSlot0Top - 60 + 5 * 450.0);
    EXPECT_EQ(f.s().slot(5).homeTop, kSlot0Top - 60 + 5 * 450);
}

TEST(ButtonGestures, ALongDragRepaintsTheCanvasEveryTwentyOneMoves) {
    InteractionFixture f;
    f.interaction.onButtonPress(0, MouseButton::right, 100, 100);
    // Six moves at the press point use up the wait, so that each call in the loop below is a strip
    // move and counts from 1.
    for (int i = 0; i < 6; ++i)
        f.interaction.onButtonMove(0, 100, 100);
    // {strip moves so far, repaints}
    const int expected[][2] = {{20, 0}, {21, 1}, {41, 1}, {42, 2}};
    int moves = 0;
    for (const auto& e : expected) {
        // The rows are running totals, and the loop goes on from the last one. No repaint between
        // 21 and 41 and a second at 42 show that the count starts again after a repaint.
        while (moves < e[0]) {
            f.interaction.onButtonMove(0, 101, 100);
            ++moves;
        }
        EXPECT_EQ(f.repaints, e[1]) << "after " << moves;
    }
}

TEST(ButtonGestures, AClickSelectsTheSlotAndMarksTheMenuModified) {
    InteractionFixture f;
    f.interaction.onButtonClick(2);
    EXPECT_EQ(f.interaction.selectedSlot(), 2);
    EXPECT_TRUE(f.flags.modified);
    EXPECT_EQ(f.propertiesOpened, std::vector<int>{2});

    // A suppressed click still selects and marks, but opens nothing.
    InteractionFixture g;
    // With no release after it, this press still suppresses the click that follows.
    g.interaction.onButtonPress(1, MouseButton::right, 10, 10);
    // Cleared so that the flag seen below can only come from the click.
    g.flags.modified = false;
    g.interaction.onButtonClick(1);
    EXPECT_EQ(g.interaction.selectedSlot(), 1);
    EXPECT_TRUE(g.flags.modified);
    EXPECT_TRUE(g.propertiesOpened.empty());
    // Only that one click was swallowed.
    g.interaction.onButtonClick(1);
    EXPECT_EQ(g.propertiesOpened, std::vector<int>{1});
}

// Slots run from 0 to 19. A refused index returns false and keeps the last selection. Unlike a
// click, selecting this way neither sets the modified flag nor opens the dialog.
TEST(ButtonGestures, SelectButtonTakesOnlyExistingSlots) {
    InteractionFixture f;
    EXPECT_EQ(f.interaction.selectedSlot(), 0);
    EXPECT_TRUE(f.interaction.selectButton(19));
    EXPECT_EQ(f.interaction.selectedSlot(), 19);
    EXPECT_FALSE(f.interaction.selectButton(20));
    EXPECT_FALSE(f.interaction.selectButton(-1));
    EXPECT_EQ(f.interaction.selectedSlot(), 19);
    EXPECT_FALSE(f.flags.modified);
    EXPECT_TRUE(f.propertiesOpened.empty());
}

// --- The text area -------------------------------------------------------

TEST(TextAreaGestures, MovingKeepsTheWidthExactlyAndTheHeightToAWholeTwip) {
    InteractionFixture f;
    // The width is 4000.75 - 1000.25 = 3000.5 and is carried along as it is; the height is 1700.6
    // - 500 = 1200.6 and becomes 1201 with the first move.
    f.model.setTextRect(1000.25, 500, 4000.75, 1700.6);
    f.interaction.onTextAreaPress(MouseButton::left, 300, 200.5);
    EXPECT_TRUE(f.s().handlesVisible);
    EXPECT_TRUE(f.s().frameVisible);
    // The press is held at y 200, its half to the even neighbour.
    f.interaction.onTextAreaMove(450, 380);
    // 450 - 300 = 150 takes left to 1150.25, and 380 - 200 = 180 takes top to 680. Right and
    // bottom follow from the size: 1150.25 + 3000.5 and 680 + 1201.
    EXPECT_EQ(f.edges(), (std::vector<double>{1150.25, 680, 4150.75, 1881}));
    EXPECT_EQ(f.s().label.left, 1150.25);
    EXPECT_EQ(f.s().label.width, 3000.5);
    EXPECT_EQ(f.s().label.height, 1201);
    // The next move goes from where the label now is.
    f.interaction.onTextAreaMove(290, 190);
    EXPECT_EQ(f.edges(), (std::vector<double>{1140.25, 670, 4140.75, 1871}));
    f.interaction.onTextAreaRelease();
    EXPECT_TRUE(f.flags.modified);
    EXPECT_EQ(f.formatOpened, 0);
    // After the release a move moves nothing.
    f.interaction.onTextAreaMove(600, 600);
    EXPECT_EQ(f.edges(), (std::vector<double>{1140.25, 670, 4140.75, 1871}));
}

TEST(TextAreaGestures, AMoveWithoutAPressOnlyShowsTheDefaultText) {
    InteractionFixture f;
    // Another text is put up first, so that the return to the default can be seen.
    f.model.showText("About 1");
    const auto before = f.edges();
    f.interaction.onTextAreaMove(400, 400);
    EXPECT_EQ(f.s().labelText, "Welcome");
    EXPECT_EQ(f.edges(), before);
}

TEST(TextAreaGestures, ARightPressSelectsAndItsReleaseOpensFormatTextArea) {
    InteractionFixture f;
    f.interaction.onTextAreaPress(MouseButton::right, 300, 300);
    EXPECT_TRUE(f.s().handlesVisible);
    // A right press selects but does not hold the text area, so a move by 600 each way changes no
    // edge.
    f.interaction.onTextAreaMove(900, 900);
    EXPECT_EQ(f.edges(), (std::vector<double>{1500, 1500, 4500, 3000}));
    EXPECT_EQ(f.formatOpened, 0);
    // The dialog waits for the release and needs the right press before it. The first release uses
    // that press up, which is why a second one opens nothing.
    f.interaction.onTextAreaRelease();
    EXPECT_EQ(f.formatOpened, 1);
    EXPECT_FALSE(f.flags.modified);
    EXPECT_TRUE(f.observer.calls.empty());
    // A stray second release opens nothing more.
    f.interaction.onTextAreaRelease();
    EXPECT_EQ(f.formatOpened, 1);
}

TEST(TextAreaGestures, OnlyABackgroundClickOrAControlPressDeselects) {
    const std::vector<std::pair<std::string, std::function<void(CanvasInteraction&)>>> actions = {
        {"background click", [](CanvasInteraction& i) { i.onBackgroundClick(); }},
        {"control press", [](CanvasInteraction& i) { i.onControlPress(MouseButton::left, 5, 5); }},
        {"control right press",
         [](CanvasInteraction& i) { i.onControlPress(MouseButton::right, 5, 5); }},
        {"deselect", [](CanvasInteraction& i) { i.deselectTextArea(); }},
        {"button press", [](CanvasInteraction& i) { i.onButtonPress(0, MouseButton::left, 5, 5); }},
        {"button click", [](CanvasInteraction& i) { i.onButtonClick(0); }},
        {"handle press", [](CanvasInteraction& i) { i.onHandlePress(SizingHandle::right); }},
        {"nudge hold",
         [](CanvasInteraction& i) {
             i.onNudgePress(1);
             i.onNudgeRelease(1);
         }},
    };
    // Paired with the actions by index, so both lists must keep the same order and length. The
    // first four actions take the selection away; the button, handle and nudge gestures leave it.
    const bool stays[] = {false, false, false, false, true, true, true, true};
    for (std::size_t a = 0; a < actions.size(); ++a) {
        SCOPED_TRACE(actions[a].first);
        InteractionFixture f;
        // Selected first, so that a false in the list above means the action itself removed the
        // handles and the frame.
        f.interaction.selectTextArea();
        f.model.showText("About 2");
        actions[a].second(f.interaction);
        EXPECT_EQ(f.s().handlesVisible, stays[a]);
        EXPECT_EQ(f.s().frameVisible, stays[a]);
    }
    // The text area is not selected here: a background click brings the default text back without
    // a selection to end.
    InteractionFixture f;
    f.model.showText("About 2");
    f.interaction.onBackgroundClick();
    EXPECT_EQ(f.s().labelText, "Welcome");
}

TEST(TextAreaGestures, SelectingPlacesTheTextAreaFirst) {
    InteractionFixture f;
    // Only the edges are set here. Selecting has to bring the label and the handles to them before
    // showing anything; the bottom-right handle then stands 2 pixels, 30 twips, inside the corner,
    // at 900 - 30 and 600 - 30.
    f.model.setTextRect(150, 300, 900, 600);
    f.interaction.selectTextArea();
    EXPECT_EQ(f.s().label.left, 150);
    EXPECT_EQ(f.s().handle(SizingHandle::bottomRight).left, 870);
    EXPECT_EQ(f.s().handle(SizingHandle::bottomRight).top, 570);
    EXPECT_TRUE(f.s().handlesVisible);
}

// --- Resizing with the handles -------------------------------------------

struct HandleCase {
    SizingHandle handle;
    std::vector<double> edges; // left, top, right, bottom after the move
};

TEST(HandleGestures, EachHandleMovesItsEdgesToThePointerPlusTwoPixels) {
    // The handles of 1500, 1500, 4500, 3000 at 15 twips per pixel: corners
    // at 1470 and 4470 across, 1470 and 2970 down; middles at 2970 and 2220.
    // A move by (100.4, 60.6) puts an edge at the handle + 130.4 across, and
    // + 91 (90.6 to a whole twip) down.
    const HandleCase cases[] = {
        {SizingHandle::topLeft, {1600.4, 1561, 4500, 3000}},
        {SizingHandle::top, {1500, 1561, 4500, 3000}},
        {SizingHandle::topRight, {1500, 1561, 4600.4, 3000}},
        {SizingHandle::right, {1500, 1500, 4600.4, 3000}},
        {SizingHandle::bottomRight, {1500, 1500, 4600.4, 3061}},
        {SizingHandle::bottom, {1500, 1500, 4500, 3061}},
        {SizingHandle::bottomLeft, {1600.4, 1500, 4500, 3061}},
        {SizingHandle::left, {1600.4, 1500, 4500, 3000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(handleIndex(c.handle));
        InteractionFixture f;
        f.interaction.selectTextArea();
        // The press alone makes the handle active and sets the modified flag, before any move.
        f.interaction.onHandlePress(c.handle);
        EXPECT_EQ(f.s().activeHandle, c.handle);
        EXPECT_TRUE(f.flags.modified);
        f.interaction.onHandleMove(100.4, 60.6);
        const auto edges = f.edges();
        // Compared with a small tolerance, since a sum such as 1470 + 100.4 + 30 need not be
        // exactly the double 1600.4.
        for (int e = 0; e < 4; ++e)
            EXPECT_DOUBLE_EQ(edges[e], c.edges[e]) << "edge " << e;
        EXPECT_DOUBLE_EQ(f.s().label.width, c.edges[2] - c.edges[0]);
        f.interaction.onHandleRelease();
        // With no active handle left, the move by 500 each way below must change no edge.
        EXPECT_FALSE(f.s().activeHandle);
        f.interaction.onHandleMove(500, 500);
        EXPECT_EQ(f.edges(), edges);
    }
}

TEST(HandleGestures, TheBottomRightHandleDraggedPastTheTopLeftStopsTwoPixelsShort) {
    // Two scales show that the margin is 2 pixels and not a fixed number of twips: m is 30 at 15
    // twips per pixel and 24 at 12.
    for (const int tpp : {15, 12}) {
        SCOPED_TRACE(tpp);
        InteractionFixture f(tpp);
        const double m = 2.0 * tpp;
        f.interaction.onHandlePress(SizingHandle::bottomRight);
        // The bottom-right handle stands at (4500 - m, 3000 - m). The first move is taken.
        f.interaction.onHandleMove(-1500, -750);
        // Across, (4500 - m) - 1500 + m = 3000; down, (3000 - m) - 750 + m = 2250. The margin
        // cancels out, so both scales share these numbers.
        EXPECT_EQ(f.edges(), (std::vector<double>{1500, 1500, 3000, 2250}));
        // Past the top-left handle: both edges would come within m of the opposite one.
        f.interaction.onHandleMove(-1500, -750);
        EXPECT_EQ(f.edges(), (std::vector<double>{1500, 1500, 3000, 2250}));
        // Exactly m from the opposite edges: still refused.
        f.interaction.onHandleMove(1500 + m - 3000, 1500 + m - 2250);
        // The handle now stands at 3000 - m, so this move would put the right edge at exactly 1500
        // + m. The limit is exclusive: an edge has to stay more than m away from the opposite one.
        EXPECT_EQ(f.edges(), (std::vector<double>{1500, 1500, 3000, 2250}));
        // One twip more is taken.
        f.interaction.onHandleMove(1501 + m - 3000, 1501 + m - 2250);
        // At 15 twips per pixel the edges land on 1531, which leaves a box 31 twips wide and high,
        // just over the margin of 30.
        EXPECT_EQ(f.edges(), (std::vector<double>{1500, 1500, 1501 + m, 1501 + m}));
        EXPECT_GT(f.s().label.width, m);
        EXPECT_GT(f.s().label.height, m);
    }
}

TEST(HandleGestures, TheTopLeftHandleStopsTwoPixelsShortOfTheRightAndBottom) {
    InteractionFixture f;
    f.interaction.onHandlePress(SizingHandle::topLeft);
    // The top-left handle at (1470, 1470): P = 1470 + x + 30.
    f.interaction.onHandleMove(4500 - 30 - 1500, 3000 - 30 - 1500);
    // Across, P = 1470 + 2970 + 30 = 4470, exactly 30 short of the right edge; down, 2970 is
    // exactly 30 short of the bottom. Both are refused, as at the opposite corner.
    EXPECT_EQ(f.edges(), (std::vector<double>{1500, 1500, 4500, 3000}));
    f.interaction.onHandleMove(4500 - 31 - 1500, 3000 - 31 - 1500);
    // One twip less each way is taken, at 4469 and 2969, and leaves a box of 31 by 31 twips.
    EXPECT_EQ(f.edges(), (std::vector<double>{4469, 2969, 4500, 3000}));
}

// --- The minimise/exit control -------------------------------------------

TEST(ControlGestures, ALeftDragMovesTheControlAndYieldsOncePerMove) {
    InteractionFixture f;
    // The stored position and the placed control are separate values in the state, so both are set
    // to the same start.
    f.model.setControlPosition(300, 450);
    f.model.placeControl(300, 450);
    // The press is held at (60, 90): its y to the even neighbour.
    f.interaction.onControlPress(MouseButton::left, 60, 90.5);
    // Read after the press, so that only the yield of the move is counted.
    const int yields = f.layer.yields;
    f.interaction.onControlMove(160.5, 40);
    // 160.5 - 60 = 100.5 is added with its fraction and gives 400.5; 40 - 90 = -50 takes the top
    // from 450 to 400.
    EXPECT_EQ(f.s().controlLeft, 400.5);
    EXPECT_EQ(f.s().controlTop, 400);
    EXPECT_EQ(f.s().control.left, 400.5);
    EXPECT_EQ(f.s().control.top, 400);
    EXPECT_EQ(f.layer.yields, yields + 1);
    // The pointer is back at the press point within the control, which has moved along with it, so
    // the offset is zero and nothing shifts.
    f.interaction.onControlMove(60, 90);
    EXPECT_EQ(f.s().control.left, 400.5);
    EXPECT_EQ(f.s().control.top, 400);
    f.interaction.onControlRelease();
    f.interaction.onControlMove(500, 500);
    EXPECT_EQ(f.s().control.left, 400.5);
    EXPECT_TRUE(f.flags.modified);
    EXPECT_TRUE(f.layer.shown.empty());
}

// Such a press shows the help and holds nothing, so the move and the release after it find no drag
// to carry on.
TEST(ControlGestures, AnyOtherPressExplainsTheControlAndChangesNothing) {
    const Shown help{Kind::message,
                     "If the user clicks on the left half of this area the menu will minimise,\r"
                     "and if s/he clicks the right half the menu will exit.\r\r"
                     "Simply left-click and drag the control to where you wish it on the form.",
                     "Orvanta Menu Editor", MessageIcon::none};
    for (const MouseButton button : {MouseButton::right, MouseButton::middle}) {
        InteractionFixture f;
        f.interaction.onControlPress(button, 60, 60);
        EXPECT_EQ(f.layer.shown, std::vector<Shown>{help});
        f.interaction.onControlMove(600, 600);
        f.interaction.onControlRelease();
        EXPECT_EQ(f.s().control.left, 0);
        EXPECT_EQ(f.s().control.top, 0);
        EXPECT_FALSE(f.flags.modified);
        EXPECT_TRUE(f.observer.calls.empty());
    }
}

// A press with an x of 0 starts no drag, even though its y is 100. The moves by 300 must then
// change neither the edges nor either position of the control, and the releases must set no flag.
TEST(PressAtTheLeftEdge, StartsNoMoveOfTheTextAreaOrTheControl) {
    InteractionFixture f;
    f.interaction.onTextAreaPress(MouseButton::left, 0, 100);
    f.interaction.onTextAreaMove(300, 300);
    EXPECT_EQ(f.edges(), (std::vector<double>{1500, 1500, 4500, 3000}));
    f.interaction.onTextAreaRelease();
    f.interaction.onControlPress(MouseButton::left, 0, 100);
    f.interaction.onControlMove(300, 300);
    EXPECT_EQ(f.s().control.left, 0);
    EXPECT_EQ(f.s().controlLeft, 0);
    f.interaction.onControlRelease();
    EXPECT_FALSE(f.flags.modified);
    EXPECT_TRUE(f.observer.calls.empty());
    EXPECT_EQ(f.formatOpened, 0);
}

// --- The nudge pad -------------------------------------------------------

struct NudgeCase {
    // Cells are numbered from 0 to 8 row by row from the top left: 1 moves up, 3 left, 5 right and
    // 7 down, while 4 is the centre and asks questions instead.
    int cell;
    int ticks;
    int dxPixels;
    int dyPixels;
};

// Tick 1 moves one pixel, ticks 2 to 9 move nothing, and from tick 10 on each tick moves one more:
// 25 ticks give 1 + 16 = 17 pixels, and 11 give 1 + 2 = 3. A corner cell moves along both axes at
// once.
TEST(NudgePad, AHeldCellMovesSlotZeroOnTheFirstTickAndFromTheTenth) {
    const NudgeCase cases[] = {
        {5, 25, 17, 0}, {0, 25, -17, -17}, {2, 25, 17, -17}, {8, 25, 17, 17}, {1, 1, 0, -1},
        {7, 1, 0, 1},   {3, 9, -1, 0},     {3, 10, -2, 0},   {6, 11, -3, 3},  {1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cell " << c.cell << ", " << c.ticks << " ticks");
        InteractionFixture f;
        f.interaction.onNudgePress(c.cell);
        // The press starts the timer but moves nothing itself, which is why the case with 0 ticks
        // expects no offset.
        EXPECT_EQ(f.timerCalls, std::vector<int>{40});
        EXPECT_EQ(f.interaction.state().borderedCell, c.cell);
        for (int i = 0; i < c.ticks; ++i)
            f.interaction.onNudgeTick();
        EXPECT_EQ(f.slot(0).left, kSlot0Left + 15.0 * c.dxPixels);
        EXPECT_EQ(f.slot(0).top, kSlot0Top + 15.0 * c.dyPixels);
        // Only slot 0 moves until the release.
        EXPECT_EQ(f.slot(1).top, kSlot1Top);
        f.interaction.onNudgeRelease(c.cell);
        EXPECT_EQ(f.timerCalls, (std::vector<int>{40, 0}));
        EXPECT_EQ(f.interaction.state().borderedCell, -1);
        // A tick that comes late moves nothing.
        const TwipRect released = f.slot(0);
        f.interaction.onNudgeTick();
        EXPECT_EQ(f.slot(0).left, released.left);
        EXPECT_EQ(f.slot(0).top, released.top);
        // While the cell was held the other slots stayed behind; the release lays them out under
        // slot 0 again, one step of 450 apart.
        EXPECT_EQ(f.slot(1).top, f.slot(0).top + 450);
        EXPECT_EQ(f.slot(1).left, f.slot(0).left);
        // This holds for the case with 0 ticks too: the release sets the flag even though nothing
        // moved.
        EXPECT_TRUE(f.flags.modified);
    }
}

TEST(NudgePad, StepsArePixelsAtAnyScale) {
    InteractionFixture f(12);
    const double left = f.slot(0).left;
    // A step is 12 twips at this scale, so the four moving ticks give 48.
    f.holdCell(5, 12);
    EXPECT_EQ(f.slot(0).left, left + 4 * 12); // ticks 1, 10, 11 and 12
}

// One set of answers in the order the questions are asked, and the reset that each Yes has to
// bring.
struct CentreCase {
    std::vector<bool> answers;
    bool buttonsHome;
    bool textBoxReset;
    bool controlHome;
};

// The press of cell 4 asks all three questions in turn, whatever the earlier answers were; a No
// skips only its own reset.
TEST(NudgePad, TheCentreCellAsksThreeQuestionsEachActingAlone) {
    const std::vector<Shown> questions = {
        {Kind::ask, "Would you like to send your buttons to home (0, 0)?", "Retrieve Buttons",
         MessageIcon::question},
        {Kind::ask, "Would you like to reset your Text Box?", "Find TextBox",
         MessageIcon::question},
        {Kind::ask, "Would you like to send your Minimise/ Exit Control to home (0, 0)?",
         "Retrieve Window Control Area", MessageIcon::question},
    };
    const CentreCase cases[] = {
        {{false, false, false}, false, false, false}, {{true, false, false}, true, false, false},
        {{false, true, false}, false, true, false},   {{false, false, true}, false, false, true},
        {{true, true, true}, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.buttonsHome << c.textBoxReset << c.controlHome);
        InteractionFixture f;
        // Placed away from home, since a control already there could not show whether the reset
        // took place.
        f.model.setControlPosition(300, 450);
        f.model.placeControl(300, 450);
        f.layer.answers.assign(c.answers.begin(), c.answers.end());
        f.interaction.onNudgePress(4);
        EXPECT_EQ(f.layer.shown, questions);
        EXPECT_TRUE(f.layer.unexpected.empty());
        EXPECT_EQ(f.interaction.state().borderedCell, -1);
        // No repeat timer for the centre: it would only tick on.
        EXPECT_TRUE(f.timerCalls.empty());

        EXPECT_EQ(f.slot(0).left, c.buttonsHome ? 0 : kSlot0Left);
        EXPECT_EQ(f.slot(0).top, c.buttonsHome ? 0 : kSlot0Top);
        EXPECT_EQ(f.slot(1).top, c.buttonsHome ? 450 : kSlot1Top);
        // Left and top go to 1, right and bottom to 64 pixels: 64 * 15 = 960. The label is
        // therefore 960 - 1 = 959 twips wide.
        const std::vector<double> reset = {1, 1, 960, 960};
        const std::vector<double> kept = {1500, 1500, 4500, 3000};
        EXPECT_EQ(f.edges(), c.textBoxReset ? reset : kept);
        EXPECT_EQ(f.s().handlesVisible, c.textBoxReset);
        if (c.textBoxReset) {
            EXPECT_EQ(f.s().label.width, 959);
        }
        // At home the stored position is 1 while the placed control stands at 0, so the two must
        // not be taken as equal here.
        EXPECT_EQ(f.s().controlLeft, c.controlHome ? 1 : 300);
        EXPECT_EQ(f.s().controlTop, c.controlHome ? 1 : 450);
        EXPECT_EQ(f.s().control.left, c.controlHome ? 0 : 300);
        EXPECT_EQ(f.s().control.top, c.controlHome ? 0 : 450);
        // Each reset that moved something is an unsaved change.
        const bool changed = c.buttonsHome || c.textBoxReset || c.controlHome;
        EXPECT_EQ(f.flags.modified, changed);

        // The release arrives after the questions, or not at all; either
        // way it changes nothing.
        f.interaction.onNudgeRelease(4);
        // The centre cell holds nothing, so a tick must not step slot 0 as it would for another
        // cell.
        f.interaction.onNudgeTick();
        EXPECT_EQ(f.flags.modified, changed);
        EXPECT_EQ(f.slot(0).left, c.buttonsHome ? 0 : kSlot0Left);
        EXPECT_EQ(f.slot(0).top, c.buttonsHome ? 0 : kSlot0Top);
    }
}

TEST(NudgePad, TheCentreCellUsesTheScaleForTheTextBox) {
    InteractionFixture f(12);
    f.layer.answers = {false, true, false};
    f.interaction.onNudgePress(4);
    // 64 * 12 = 768, while left and top stay at 1 twip whatever the scale.
    EXPECT_EQ(f.edges(), (std::vector<double>{1, 1, 768, 768}));
}

// --- The modified flag ---------------------------------------------------

TEST(ModifiedFlag, SetByTheGesturesThatChangeTheMenuOnly) {
    using Action = std::function<void(InteractionFixture&)>;
    // Each row gives a name, a gesture and whether the flag must be up after it. The rows that
    // move something and bring it back show that the net change counts, not the moves made.
    const std::vector<std::tuple<std::string, Action, bool>> cases = {
        {"click on a button", [](auto& f) { f.interaction.onButtonClick(0); }, true},
        {"press and release on a button",
         [](auto& f) {
             // A middle press drags nothing, yet the release after it sets the flag all the same.
             f.interaction.onButtonPress(0, MouseButton::middle, 5, 5);
             f.interaction.onButtonRelease(0, MouseButton::middle);
         },
         true},
        {"moves over a button", [](auto& f) { f.interaction.onButtonMove(0, 5, 5); }, false},
        {"handle press", [](auto& f) { f.interaction.onHandlePress(SizingHandle::topRight); },
         true},
        {"text area moved",
         [](auto& f) {
             f.interaction.onTextAreaPress(MouseButton::left, 30, 30);
             f.interaction.onTextAreaMove(45, 30);
             f.interaction.onTextAreaRelease();
         },
         true},
        {"text area moved down only",
         [](auto& f) {
             f.interaction.onTextAreaPress(MouseButton::left, 30, 30);
             // One twip, less than a pixel, is enough to count as a change.
             f.interaction.onTextAreaMove(30, 31);
             f.interaction.onTextAreaRelease();
         },
         true},
        {"text area moved and back",
         [](auto& f) {
             f.interaction.onTextAreaPress(MouseButton::left, 30, 30);
             // The first move adds 45 - 30 = 15 and the next takes it off again with 15 - 30 =
             // -15. A flag raised by the first move and left up would fail this row.
             f.interaction.onTextAreaMove(45, 30);
             f.interaction.onTextAreaMove(15, 30);
             f.interaction.onTextAreaRelease();
         },
         false},
        {"text area pressed without a move",
         [](auto& f) {
             f.interaction.onTextAreaPress(MouseButton::left, 30, 30);
             f.interaction.onTextAreaRelease();
         },
         false},
        {"text area right press",
         [](auto& f) {
             f.interaction.onTextAreaPress(MouseButton::right, 30, 30);
             f.interaction.onTextAreaRelease();
         },
         false},
        {"text area selected", [](auto& f) { f.interaction.selectTextArea(); }, false},
        {"background click", [](auto& f) { f.interaction.onBackgroundClick(); }, false},
        {"control dragged",
         [](auto& f) {
             f.interaction.onControlPress(MouseButton::left, 30, 30);
             f.interaction.onControlMove(90, 90);
             f.interaction.onControlRelease();
         },
         true},
        {"control dragged and back",
         [](auto& f) {
             f.interaction.onControlPress(MouseButton::left, 30, 30);
             f.interaction.onControlMove(90, 90);
             // Positions are within the control, which has moved with the
             // pointer: this move takes it back where it was.
             f.interaction.onControlMove(-30, -30);
             f.interaction.onControlRelease();
         },
         false},
        {"control pressed without a move",
         [](auto& f) {
             f.interaction.onControlPress(MouseButton::left, 30, 30);
             f.interaction.onControlRelease();
         },
         false},
        {"control drag ended by another press",
         [](auto& f) {
             // No release of the control arrives in this row. The 15 twips it moved down must
             // still have set the flag after the two events that follow, or the change would go
             // unnoticed at exit.
             f.interaction.onControlPress(MouseButton::left, 30, 30);
             f.interaction.onControlMove(30, 45);
             f.interaction.onBackgroundClick();
             f.interaction.onTextAreaPress(MouseButton::right, 5, 5);
         },
         true},
        {"control right press",
         [](auto& f) { f.interaction.onControlPress(MouseButton::right, 3, 3); }, false},
        {"nudge hold", [](auto& f) { f.holdCell(7, 3); }, true},
        {"centre, all No",
         [](auto& f) {
             f.layer.answers = {false, false, false};
             f.interaction.onNudgePress(4);
         },
         false},
        {"centre, text box reset",
         [](auto& f) {
             f.layer.answers = {false, true, false};
             f.interaction.onNudgePress(4);
         },
         true},
        {"centre, text box already home",
         [](auto& f) {
             // The edges are already those of a reset, so a Yes changes nothing and leaves the
             // flag down.
             f.model.setTextRect(1, 1, 960, 960);
             f.layer.answers = {false, true, false};
             f.interaction.onNudgePress(4);
         },
         false},
        {"centre, control reset",
         [](auto& f) {
             f.layer.answers = {false, false, true};
             f.interaction.onNudgePress(4);
         },
         true},
        {"centre, control already home",
         [](auto& f) {
             // The stored home is (1, 1), not (0, 0), so a Yes is no change from here.
             f.model.setControlPosition(1, 1);
             f.layer.answers = {false, false, true};
             f.interaction.onNudgePress(4);
         },
         false},
        {"centre, buttons reset",
         [](auto& f) {
             f.layer.answers = {true, false, false};
             f.interaction.onNudgePress(4);
         },
         true},
    };
    for (const auto& [name, action, modified] : cases) {
        SCOPED_TRACE(name);
        InteractionFixture f;
        action(f);
        EXPECT_EQ(f.flags.modified, modified);
        EXPECT_TRUE(f.layer.unexpected.empty());
    }
}

// Ties the flag to what it is for: a move by 15 twips in a whole editor, with its menu read from a
// file, has to bring up the question before exit.
TEST(ModifiedFlag, AMovedTextAreaOrControlMakesExitAsk) {
    struct Case {
        const char* what;
        std::function<void(EditorModel&)> gesture;
    };
    const Case cases[] = {
        {"text area moved",
         [](EditorModel& m) {
             m.interaction().onTextAreaPress(MouseButton::left, 45, 45);
             m.interaction().onTextAreaMove(60, 45);
             m.interaction().onTextAreaRelease();
             // 16 pixels are 240 twips, and 60 - 45 = 15 more make 255.
             EXPECT_EQ(m.canvas().state().textLeft, 16 * 15 + 15);
         }},
        {"control dragged",
         [](EditorModel& m) {
             const double left = m.canvas().state().controlLeft;
             m.interaction().onControlPress(MouseButton::left, 45, 45);
             m.interaction().onControlMove(60, 45);
             m.interaction().onControlRelease();
             EXPECT_EQ(m.canvas().state().controlLeft, left + 15);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        f.writeMenu("orvamenu.ini", menuLines(2));
        EditorModel& m = f.startEditor();
        // Starting up must leave the flag down, or the question at exit would prove nothing about
        // the gesture.
        ASSERT_FALSE(m.flags().modified);
        // Emptied so that the comparison below sees only what is shown after the start.
        f.layer.shown.clear();
        c.gesture(m);
        f.layer.answers = {false};
        // The No keeps the editor open, which exitEditor reports as false.
        EXPECT_FALSE(m.exitEditor());
        EXPECT_EQ(
            f.layer.shown,
            (std::vector<Shown>{{Kind::ask, "Are you sure you want to exit without Writing INI?",
                                 "Confirm Scrap Modifications", MessageIcon::question}}));
    }
}

} // namespace
