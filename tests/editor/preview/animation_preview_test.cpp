#include "core/menu_file.h"
#include "show/animation_frames.h"
#include "tests/editor/editor_test_fixture.h"

#include <gtest/gtest.h>

namespace orv::testing {
namespace {

struct SlotPlace {
    double left = 0;
    double top = 0;
    bool visible = false;
    bool operator==(const SlotPlace&) const = default;
};

// An editor showing three buttons 100 x 25 pixels, 5 apart, the first at
// (40, 30) pixels, on a 640 x 480 background, with the preview's window hooks
// recorded instead of shown. Every frame records where the slots stand.
struct PreviewFixture {
    EditorFixture f;
    EditorModel* m = nullptr;
    std::vector<std::string> calls;
    bool listEnabled = true;
    std::vector<std::array<SlotPlace, kCanvasSlots>> frames;
    std::vector<bool> listEnabledAtFrame;
    // Runs inside the given frame (counted from 1).
    std::map<int, std::function<void()>> during;

    PreviewFixture() {
        f.addPicture("back.bmp", 640, 480);
        std::vector<std::string> lines = menuLines(3);
        f.writeMenu("orvamenu.ini", lines);
        m = &f.startEditor();
        AnimationPreview& p = m->preview();
        p.enableStyleList = [this](bool enabled) {
            listEnabled = enabled;
            calls.push_back(enabled ? "list on" : "list off");
        };
        p.focusPanel = [this] { calls.push_back("focus panel"); };
        p.focusStyleList = [this] { calls.push_back("focus list"); };
        p.waitForFrame = [this] {
            frames.push_back(places());
            listEnabledAtFrame.push_back(listEnabled);
            const auto it = during.find(static_cast<int>(frames.size()));
            if (it != during.end())
                it->second();
        };
    }
    std::array<SlotPlace, kCanvasSlots> places() const {
        std::array<SlotPlace, kCanvasSlots> out;
        for (int k = 0; k < kCanvasSlots; ++k) {
            const ButtonSlot& s = m->canvas().state().slot(k);
            out[k] = {s.rect.left, s.rect.top, s.visible};
        }
        return out;
    }
    SlotPlace place(int k) const { return places()[k]; }
    // Slot k where the strip puts it, in twips.
    static SlotPlace home(int k, int gap = 5) { return {600, 450 + k * (25 + gap) * 15.0, true}; }
};

const std::vector<std::string> kWholePreview = {"list off", "focus panel", "list on", "focus list"};

TEST(AnimationPreview, ChoosingAStylePlaysItWithTheListDisabledThenMarksTheMenu) {
    struct Case {
        int style;
        int frames;
    };
    // Slot k's home top is 30 + 30k pixels: a glide from the top runs
    // (55 + 30k) / 2 + 1 frames; a spill 31 per slot after the first.
    const Case cases[] = {
        {0, 0}, {1, 28 + 43 + 58}, {5, 303}, {6, 62}, {13, 62}, {14, 62 + (640 - 40) / 2 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        PreviewFixture t;
        ASSERT_FALSE(t.m->flags().modified);
        const int yieldsBefore = t.f.layer.yields;
        t.m->panel().chooseAnimationStyle(c.style);
        EXPECT_EQ(static_cast<int>(t.frames.size()), c.frames);
        EXPECT_EQ(t.calls, kWholePreview);
        EXPECT_EQ(t.listEnabledAtFrame, std::vector<bool>(c.frames, false));
        EXPECT_TRUE(t.m->flags().modified);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(t.place(k), PreviewFixture::home(k)) << k;
        // The paced wait is the only yield: no layout pass ran after it.
        EXPECT_EQ(t.f.layer.yields, yieldsBefore);
    }
}

TEST(AnimationPreview, FramesMoveTheCanvasButtonsAndLeaveUnusedSlotsAlone) {
    PreviewFixture t;
    const auto before = t.places();
    t.m->panel().chooseAnimationStyle(1); // glide in from the top, top down
    ASSERT_EQ(t.frames.size(), 129u);
    // Frame 1: slot 0 at its home left, just above the canvas; the others
    // wait outside the top-right corner, shown.
    EXPECT_EQ(t.frames[0][0], (SlotPlace{600, -375, true}));
    EXPECT_EQ(t.frames[0][1], (SlotPlace{9600, -375, true}));
    EXPECT_EQ(t.frames[0][2], (SlotPlace{9600, -375, true}));
    EXPECT_EQ(t.frames[1][0], (SlotPlace{600, -345, true}));
    // Slot 0's last frame is the last glide value before its home, 435.
    EXPECT_EQ(t.frames[27][0], (SlotPlace{600, 435, true}));
    // Slot 1 starts when slot 0 is home.
    EXPECT_EQ(t.frames[28][0], PreviewFixture::home(0));
    EXPECT_EQ(t.frames[28][1], (SlotPlace{600, -375, true}));
    for (const auto& frame : t.frames) {
        for (int k = 3; k < kCanvasSlots; ++k)
            ASSERT_EQ(frame[k], before[k]) << k;
    }
    EXPECT_EQ(t.places(), ([&] {
                  auto after = before;
                  for (int k = 0; k < 3; ++k)
                      after[k] = PreviewFixture::home(k);
                  return after;
              }()));
}

TEST(AnimationPreview, ButtonsHiddenForAMissingBackgroundAreShownByThePreview) {
    PreviewFixture t;
    // The background goes away: the next layout pass hides every button.
    t.f.layer.files.erase(t.f.path("back.bmp"));
    t.m->flags().backgroundReloadPending = false;
    t.m->canvas().layoutCanvas();
    for (int k = 0; k < 3; ++k)
        ASSERT_FALSE(t.place(k).visible) << k;
    t.m->panel().chooseAnimationStyle(1);
    // Frame 1 already shows the first button, and every button ends shown.
    ASSERT_FALSE(t.frames.empty());
    EXPECT_TRUE(t.frames[0][0].visible);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(t.place(k).visible) << k;
    for (int k = 3; k < kCanvasSlots; ++k)
        EXPECT_FALSE(t.place(k).visible) << k;
}

TEST(AnimationPreview, NothingPlaysWhileAMenuIsLoading) {
    PreviewFixture t;
    t.m->flags().loadingInProgress = true;
    const auto before = t.places();
    t.m->preview().playAnimationPreview();
    EXPECT_TRUE(t.calls.empty());
    EXPECT_TRUE(t.frames.empty());
    EXPECT_EQ(t.places(), before);
    // A read setting the list starts nothing either.
    t.m->flags().loadingInProgress = false;
    t.m->panel().selectAnimationStyle(5);
    EXPECT_TRUE(t.calls.empty());
    EXPECT_EQ(t.m->panel().animationMotion(), 5);
}

TEST(AnimationPreview, ItsInputsAreWhatTheCanvasAndPanelHold) {
    PreviewFixture t;
    t.m->panel().chooseOrientation(1);
    t.m->panel().selectAnimationStyle(10);
    const AnimationInput input = t.m->preview().currentInput();
    ASSERT_EQ(input.buttons.size(), 3u);
    const double lefts[] = {600, 2175, 3750}; // 40 + 105k pixels
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(input.buttons[k].homeLeft, lefts[k]) << k;
        EXPECT_EQ(input.buttons[k].homeTop, 450) << k;
        EXPECT_EQ(input.buttons[k].width, 1500) << k;
        EXPECT_EQ(input.buttons[k].height, 375) << k;
    }
    EXPECT_EQ(input.canvasWidth, 9600);
    EXPECT_EQ(input.canvasHeight, 7200);
    EXPECT_EQ(input.orientation, 1);
    EXPECT_EQ(input.twipsPerPixel, 15);
    EXPECT_EQ(input.motion, 3);
    EXPECT_EQ(input.order, 1);
}

TEST(AnimationPreview, ACountThePanelCannotHoldPlaysTheFirstButtonAlone) {
    struct Case {
        int count;
        std::size_t played;
    };
    const Case cases[] = {{0, 1}, {-3, 1}, {21, 1}, {1, 1}, {20, 20}, {3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        PreviewFixture t;
        t.m->panel().settings().buttonCount = c.count;
        const auto input = t.m->preview().currentInput();
        EXPECT_EQ(input.buttons.size(), c.played);
    }
}

TEST(AnimationPreview, ALayoutPassDuringThePreviewEndsWithTheStripLaidOutFromItsPlace) {
    struct Case {
        const char* what;
        int style, frame;
    };
    // Bottom up, slot 0 still waits outside the canvas when the gap changes,
    // and the pass lays the strip out from there; top down, slot 0 is in
    // mid-flight; or already home.
    const Case cases[] = {
        {"slot 0 not yet played", 8, 3},
        {"slot 0 in mid-flight", 1, 3},
        {"slot 0 home", 1, 40},
        {"spill, slot 0 not yet played", 13, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreviewFixture t;
        t.during[c.frame] = [&t] { t.m->panel().setButtonGap(10); };
        t.m->panel().chooseAnimationStyle(c.style);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(t.place(k), PreviewFixture::home(k, 10)) << k;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(t.m->canvas().state().slot(k).homeLeft, 600) << k;
            EXPECT_EQ(t.m->canvas().state().slot(k).homeTop, 450 + k * 35 * 15) << k;
        }
        EXPECT_EQ(t.calls, kWholePreview);
    }
}

TEST(AnimationPreview, ASaveDuringThePreviewWritesTheFirstButtonWhereItStood) {
    using Action = std::function<void(EditorModel&)>;
    const Action none = [](EditorModel&) {};
    // A right-drag on button 2 by (10, 20) pixels: the strip follows from the
    // seventh move.
    const Action drag = [](EditorModel& m) {
        m.interaction().onButtonPress(1, MouseButton::right, 30, 30);
        for (int i = 0; i < 6; ++i)
            m.interaction().onButtonMove(1, 30, 30);
        m.interaction().onButtonMove(1, 30 + 150, 30 + 300);
        m.interaction().onButtonRelease(1, MouseButton::right);
    };
    // One tick of the right-hand cell: one pixel to the right.
    const Action nudge = [](EditorModel& m) {
        m.interaction().onNudgePress(5);
        m.interaction().onNudgeTick();
        m.interaction().onNudgeRelease(5);
    };
    const Action centre = [](EditorModel& m) {
        m.interaction().onNudgePress(kNudgeCentre);
        m.interaction().onNudgeRelease(kNudgeCentre);
    };
    struct Case {
        const char* what;
        int style;
        int frame;
        Action before;
        int left;
        int top;
    };
    // Style 9 plays slot 0 last, so it waits outside the canvas at frame 20;
    // style 1 plays it first, in mid-flight at frame 3.
    const Case cases[] = {
        {"save at frame 1", 9, 1, none, 40, 30},
        {"save at frame 20", 9, 20, none, 40, 30},
        {"save at frame 100", 9, 100, none, 40, 30},
        {"drag then save, slot 0 waiting", 9, 20, drag, 50, 50},
        {"drag then save, slot 0 in flight", 1, 3, drag, 50, 50},
        {"nudge then save, slot 0 waiting", 9, 20, nudge, 41, 30},
        {"nudge then save, slot 0 in flight", 1, 3, nudge, 41, 30},
        {"buttons sent home then save", 1, 3, centre, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreviewFixture t;
        t.f.layer.answers = {true, false, false};
        t.during[c.frame] = [&t, &c] {
            c.before(*t.m);
            t.m->saveMenu();
        };
        t.m->panel().chooseAnimationStyle(c.style);
        const ReadResult saved = readMenuDefinition({}, t.f.directory(), "orvamenu.ini");
        EXPECT_EQ(saved.definition.firstButtonLeft, c.left);
        EXPECT_EQ(saved.definition.firstButtonTop, c.top);
        EXPECT_EQ(saved.definition.animationStyle, c.style);
        // The preview ends with the strip laid out from where the author put
        // the first button, so the canvas shows what was saved.
        EXPECT_EQ(t.place(0), (SlotPlace{c.left * 15.0, c.top * 15.0, true}));
        EXPECT_EQ(t.place(1), (SlotPlace{c.left * 15.0, (c.top + 30) * 15.0, true}));
        EXPECT_EQ(t.m->canvas().state().slot(0).homeLeft, c.left * 15.0);
        EXPECT_EQ(t.m->canvas().state().slot(0).homeTop, c.top * 15.0);
    }
    // After the preview, the first button's own place is saved again.
    PreviewFixture t;
    t.m->panel().chooseAnimationStyle(1);
    EXPECT_FALSE(t.m->preview().firstButtonRestingPlace());
    t.m->canvas().setFirstButtonPosition(750, 900);
    t.m->saveMenu();
    const ReadResult saved = readMenuDefinition({}, t.f.directory(), "orvamenu.ini");
    EXPECT_EQ(saved.definition.firstButtonLeft, 50);
    EXPECT_EQ(saved.definition.firstButtonTop, 60);
}

TEST(AnimationPreview, OpeningAMenuDuringThePreviewEndsIt) {
    PreviewFixture t;
    std::vector<std::string> other = menuLines(2);
    other[8] = "100"; // firstButtonTop
    other[9] = "200"; // firstButtonLeft
    t.f.writeMenu("orvaother.ini", other);
    t.f.view.dialogAnswers.push_back(openAnswer("orvaother.ini"));
    t.f.layer.answers.push_back(false); // do not save the chosen style
    t.during[10] = [&t] {
        t.m->openMenu();
        // Still inside the frame: a save now writes the new menu's place.
        t.m->saveMenu();
    };
    t.m->panel().chooseAnimationStyle(1);
    const ReadResult saved = readMenuDefinition({}, t.f.directory(), "orvaother.ini");
    EXPECT_EQ(saved.definition.firstButtonLeft, 200);
    EXPECT_EQ(saved.definition.firstButtonTop, 100);
    EXPECT_EQ(t.frames.size(), 10u);
    EXPECT_EQ(t.m->currentMenuFile(), "orvaother.ini");
    EXPECT_EQ(t.place(0), (SlotPlace{3000, 1500, true}));
    EXPECT_EQ(t.place(1), (SlotPlace{3000, 1950, true}));
    EXPECT_FALSE(t.place(2).visible);
    EXPECT_EQ(t.calls, kWholePreview);
    EXPECT_FALSE(t.m->preview().playing());
    EXPECT_TRUE(t.f.layer.unexpected.empty());
}

TEST(AnimationPreview, TheProgramEndingStopsThePreviewAfterThatFrame) {
    PreviewFixture t;
    bool ending = false;
    t.m->preview().stopRequested = [&ending] { return ending; };
    t.during[4] = [&ending] { ending = true; };
    t.m->panel().chooseAnimationStyle(5);
    EXPECT_EQ(t.frames.size(), 4u);
    EXPECT_EQ(t.calls, kWholePreview);
    EXPECT_FALSE(t.m->preview().playing());
}

TEST(AnimationPreview, AStartDuringThePreviewIsIgnored) {
    PreviewFixture t;
    t.during[2] = [&t] { t.m->preview().playAnimationPreview(); };
    t.m->panel().chooseAnimationStyle(6);
    EXPECT_EQ(t.frames.size(), 62u);
    EXPECT_EQ(t.calls, kWholePreview);
    EXPECT_TRUE(t.m->preview().playing() == false);
}

TEST(AnimationPreview, WithoutAPaceEachFrameIsOneYield) {
    PreviewFixture t;
    t.m->preview().waitForFrame = nullptr;
    const int before = t.f.layer.yields;
    t.m->panel().chooseAnimationStyle(6);
    EXPECT_EQ(t.f.layer.yields - before, 62);
}

} // namespace
} // namespace orv::testing
