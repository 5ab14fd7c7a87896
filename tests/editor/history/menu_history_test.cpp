/*
 * Checks MenuHistory, an undo history of whole menu snapshots, through its public calls alone. The
 * tests start a history, record snapshots told apart by their button gap, and often let walk()
 * list what was kept and which one is shown. start() has to come first, since record() refuses a
 * snapshot before it. Two bounds, one in steps and one in bytes, drop the oldest snapshots, and
 * snapshotBytes() gives the size the second one adds up.
 */
#include "editor/history/menu_history.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace orv::testing {
namespace {

// The gap tells snapshots apart, while descriptionBytes makes one larger without changing its gap.
MenuSnapshot withGap(int gap, std::size_t descriptionBytes = 0) {
    MenuSnapshot s;
    s.definition.buttonGap = gap;
    s.definition.buttons[19].description.assign(descriptionBytes, 'x');
    return s;
}

// The gaps of every snapshot from the oldest kept to the newest, read by
// walking back and forth, with the one shown marked by its position.
struct Walk {
    std::vector<int> gaps;
    std::size_t current = 0;
    bool operator==(const Walk&) const = default;
};

// Needs a started history, as current() is read through without a check. Leaves the history at the
// snapshot it found shown.
Walk walk(MenuHistory& h) {
    Walk w;
    w.current = h.undoSteps();
    // Taken before the walk, which ends at the newest snapshot, so that this many undos lead back.
    // With gaps 0, 1, 2 and 1 shown, both redo and current are 1.
    const std::size_t redo = h.redoSteps();
    while (h.undo()) {
    }
    // redo() returns only what follows the oldest snapshot, so the oldest is added first.
    w.gaps.push_back(h.current()->definition.buttonGap);
    while (const MenuSnapshot* s = h.redo())
        w.gaps.push_back(s->definition.buttonGap);
    for (std::size_t i = 0; i < redo; ++i)
        h.undo();
    return w;
}

TEST(MenuHistory, RecordsOnlyAfterStartAndOnlyChanges) {
    MenuHistory h;
    // A refused snapshot must not start the history by itself.
    EXPECT_FALSE(h.record(withGap(1)));
    EXPECT_FALSE(h.started());
    EXPECT_EQ(h.current(), nullptr);
    EXPECT_EQ(h.undo(), nullptr);
    EXPECT_EQ(h.redo(), nullptr);
    EXPECT_EQ(h.redoSteps(), 0u);

    h.start(withGap(5));
    EXPECT_FALSE(h.record(withGap(5)));
    EXPECT_TRUE(h.record(withGap(6)));
    EXPECT_FALSE(h.record(withGap(6)));
    EXPECT_TRUE(h.record(withGap(5))); // back to an earlier value is a step too
    EXPECT_EQ(walk(h), (Walk{{5, 6, 5}, 2}));
}

TEST(MenuHistory, UndoAndRedoMoveOneStep) {
    MenuHistory h;
    h.start(withGap(0));
    for (int gap = 1; gap <= 3; ++gap)
        h.record(withGap(gap));
    // Each pair holds a direction, true for undo, and the gap shown after it. The walk begins at
    // gap 3.
    const std::vector<std::pair<bool, int>> moves = {
        {true, 2}, {true, 1}, {false, 2}, {true, 1}, {true, 0}, {false, 1}, {false, 2}, {false, 3},
    };
    for (const auto& [back, gap] : moves) {
        const MenuSnapshot* s = back ? h.undo() : h.redo();
        // Ends the test on null, because the next line reads through s.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->definition.buttonGap, gap);
        EXPECT_EQ(h.current(), s);
    }
    EXPECT_EQ(h.redo(), nullptr);
    EXPECT_EQ(h.current()->definition.buttonGap, 3);
}

TEST(MenuHistory, ANewStepDropsTheUndoneOnes) {
    MenuHistory h;
    h.start(withGap(0));
    h.record(withGap(1));
    h.record(withGap(2));
    h.undo();
    h.undo();
    // Equals the snapshot shown after the two undos, so it is no step and both undone ones stay.
    // Only the 7 below drops them.
    EXPECT_FALSE(h.record(withGap(0)));
    EXPECT_EQ(h.redoSteps(), 2u);
    h.record(withGap(7));
    EXPECT_EQ(walk(h), (Walk{{0, 7}, 1}));
    // Only gaps 0 and 7 still count; the bytes of the dropped 1 and 2 are given back.
    EXPECT_EQ(h.bytes(), 2 * snapshotBytes(withGap(0)));
}

TEST(MenuHistory, TheOldestStepsGoFirst) {
    struct Case {
        std::size_t maxSteps;
        int steps;
        Walk kept;
    };
    // The limit counts steps, not snapshots: a limit of 3 keeps four snapshots, so a fourth step
    // drops gap 0 and keeps 1 to 4.
    const Case cases[] = {
        {3, 2, {{0, 1, 2}, 2}},    {3, 3, {{0, 1, 2, 3}, 3}},
        {3, 4, {{1, 2, 3, 4}, 3}}, {3, 6, {{3, 4, 5, 6}, 3}},
        {1, 2, {{1, 2}, 1}},       {0, 2, {{1, 2}, 1}}, // a history keeps one step at least
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSteps * 100 + c.steps);
        MenuHistory h(c.maxSteps);
        h.start(withGap(0));
        for (int gap = 1; gap <= c.steps; ++gap)
            h.record(withGap(gap));
        EXPECT_EQ(walk(h), c.kept);
    }
}

TEST(MenuHistory, LongTextsAreKeptWithinTheMemoryBound) {
    const std::size_t big = 1000;
    const std::size_t each = snapshotBytes(withGap(0, big));
    EXPECT_EQ(each, sizeof(MenuSnapshot) + std::string("logo.bmp").size() + 3 +
                        20 * std::string(kUntitledCaption).size() + 3 + big);
    struct Case {
        std::size_t maxBytes;
        Walk kept;
    };
    // Six snapshots go in, gaps 0 to 5, all of the same size. One byte less than four of them need
    // leaves room for three.
    const Case cases[] = {
        {4 * each, {{2, 3, 4, 5}, 3}},
        {4 * each - 1, {{3, 4, 5}, 2}},
        {3 * each, {{3, 4, 5}, 2}},
        {1, {{4, 5}, 1}}, // one step back is kept whatever its size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxBytes);
        // A limit of 100 steps is out of reach here, so only the byte bound drops snapshots.
        MenuHistory h(100, c.maxBytes);
        h.start(withGap(0, big));
        for (int gap = 1; gap <= 5; ++gap)
            h.record(withGap(gap, big));
        EXPECT_EQ(walk(h), c.kept);
        EXPECT_EQ(h.bytes(), c.kept.gaps.size() * each);
    }
}

TEST(MenuHistory, EveryTextOfASnapshotCountsTowardsTheMemoryBound) {
    // Each text a snapshot holds, lengthened by seven bytes, makes the
    // snapshot count exactly seven bytes more.
    using Grow = void (*)(MenuSnapshot&);
    const std::pair<const char*, Grow> cases[] = {
        {"format version", [](MenuSnapshot& s) { s.definition.formatVersion += "1234567"; }},
        {"caption", [](MenuSnapshot& s) { s.definition.caption += "1234567"; }},
        {"background", [](MenuSnapshot& s) { s.definition.backgroundFile += "1234567"; }},
        {"default text", [](MenuSnapshot& s) { s.definition.defaultText += "1234567"; }},
        {"red", [](MenuSnapshot& s) { s.definition.textRed += "1234567"; }},
        {"green", [](MenuSnapshot& s) { s.definition.textGreen += "1234567"; }},
        {"blue", [](MenuSnapshot& s) { s.definition.textBlue += "1234567"; }},
        {"INI name", [](MenuSnapshot& s) { s.iniName += "1234567"; }},
        {"kept colour line", [](MenuSnapshot& s) { s.keptColour.lines[2] += "1234567"; }},
        {"button caption", [](MenuSnapshot& s) { s.definition.buttons[0].caption += "1234567"; }},
        {"button command", [](MenuSnapshot& s) { s.definition.buttons[7].command += "1234567"; }},
        {"button argument",
         [](MenuSnapshot& s) { s.definition.buttons[19].argument += "1234567"; }},
        {"button description",
         [](MenuSnapshot& s) { s.definition.buttons[3].description += "1234567"; }},
    };
    const MenuSnapshot plain = withGap(0);
    for (const auto& [field, grow] : cases) {
        SCOPED_TRACE(field);
        MenuSnapshot grown = plain;
        grow(grown);
        // The size goes by the length of each text, not by the capacity its string has reserved.
        EXPECT_EQ(snapshotBytes(grown), snapshotBytes(plain) + 7);
    }
}

TEST(MenuHistory, StartForgetsEverything) {
    MenuHistory h;
    h.start(withGap(0));
    h.record(withGap(1));
    h.record(withGap(2));
    // Leaves a step on either side, so the checks below would notice if start() kept one.
    h.undo();
    h.start(withGap(9));
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.current()->definition.buttonGap, 9);
    EXPECT_EQ(h.bytes(), snapshotBytes(withGap(9)));
}

} // namespace
} // namespace orv::testing
