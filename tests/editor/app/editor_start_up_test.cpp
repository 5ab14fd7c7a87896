/*
 * Starts the editor under different conditions and checks the reported outcome, the messages in
 * their order, and what the panel, canvas and directory hold afterwards. The flag file Orvedit.ini
 * decides whether a start counts as the first, and it outlives the editor, so several tests start
 * twice on one fixture. A start reads the menu file, runs a layout pass that sizes the canvas, and
 * then pulls back a first button lying beyond it. The last test calls that readjustment directly
 * with plain numbers.
 */
#include "editor/canvas/button_readjustment.h"
#include "tests/editor/editor_test_fixture.h"
#include "tests/editor/file_size_limit.h"

#include <limits>

#include <gtest/gtest.h>

namespace orv::testing {
namespace {

using Kind = ScriptedWindowLayer::Kind;
using Shown = ScriptedWindowLayer::Shown;

const Shown kNotFound{Kind::message, "INI File not found.", "Orvanta Menu Editor",
                      MessageIcon::none};
const Shown kFirstUse{Kind::message,
                      "Before begining, please read the Information screen fully,\r"
                      "it will allow you to make full use of Orvanta in a minimum time.\r"
                      "Scroll down to read the text fully.\r"
                      "\r"
                      "Remember you can click \"More Info\" (the blue text) to bring\r"
                      "the Information Screen up again",
                      "Please Note", MessageIcon::information};
const Shown kReadjusted{Kind::message,
                        "The Buttons appeared to be placed off the form,\r"
                        "and so have been readjusted to appear on the form",
                        "Orvanta Menu Editor", MessageIcon::none};
const std::string kFlagContent = "This file is a flag that just says you have previously used the "
                                 "program, delete it to bring up the first use message.\r\n";

TEST(EditorStartUp, FirstStartInAnEmptyDirectory) {
    EditorFixture f;
    // The fixture comes with the flag file in place, so a test that wants a first start has to
    // remove it before starting the editor.
    std::filesystem::remove(f.dir.path() / "Orvedit.ini");
    EditorModel& m = f.startEditor();

    EXPECT_EQ(f.outcome, StartUpOutcome::running);
    EXPECT_EQ(f.layer.shown, (std::vector<Shown>{kNotFound, kFirstUse}));
    // The panel is shown after both messages, at the left edge, centred.
    EXPECT_EQ(f.view.panelShows, 1);
    EXPECT_EQ(f.view.messagesBeforePanel, 2u);
    EXPECT_EQ(f.view.panelPlace.left, 0);
    EXPECT_EQ(f.view.panelPlace.top, 105); // (768 * 15 - 8370) / 2 / 15 = 105
    EXPECT_EQ(f.view.panelPlace.width, 210);
    // 8370 twips / 15 = 558 pixels, the same height that the centring above works with.
    EXPECT_EQ(f.view.panelPlace.height, 558);
    EXPECT_TRUE(m.panel().informationVisible());
    EXPECT_EQ(readBytes(f.dir.path() / "Orvedit.ini"), kFlagContent);

    // The start values stand, and the first layout pass has shown the canvas.
    EXPECT_EQ(m.currentMenuFile(), "orvamenu.ini");
    EXPECT_EQ(m.panel().iniName(), "orvamenu.ini");
    EXPECT_EQ(m.panel().settings().bitmapName, "logo.bmp");
    EXPECT_EQ(m.panel().settings().buttonCount, 1);
    EXPECT_EQ(m.panel().orientationOption(), -1);
    EXPECT_EQ(m.panel().settings().windowPosition, 0);
    EXPECT_EQ(m.panel().animationStyle(), -1);
    EXPECT_EQ(m.canvas().state().slots[0].rect.left, 60);
    EXPECT_EQ(m.canvas().state().slots[0].rect.top, 120);
    EXPECT_TRUE(m.canvas().state().windowShown);
    EXPECT_EQ(m.helpFile(), f.path("orvamenu.hlp"));
    EXPECT_FALSE(m.flags().loadingInProgress);
    // Filling the panel with start values goes through the same model as an edit, but must not
    // leave the menu marked as changed.
    EXPECT_FALSE(m.flags().modified);
}

TEST(EditorStartUp, SecondStartShowsNeitherFrameNorMessage) {
    EditorFixture f;
    std::filesystem::remove(f.dir.path() / "Orvedit.ini");
    f.writeMenu("orvamenu.ini", menuLines());
    f.startEditor();
    ASSERT_EQ(f.layer.shown, std::vector<Shown>{kFirstUse});

    f.layer.shown.clear();
    EditorModel& second = f.startEditor();
    EXPECT_TRUE(f.layer.shown.empty());
    EXPECT_FALSE(second.panel().informationVisible());
    EXPECT_EQ(second.panel().menuCaption(), "Test Menu");

    // Deleting the flag file brings both back.
    std::filesystem::remove(f.dir.path() / "Orvedit.ini");
    EditorModel& third = f.startEditor();
    EXPECT_EQ(f.layer.shown, std::vector<Shown>{kFirstUse});
    EXPECT_TRUE(third.panel().informationVisible());
}

TEST(EditorStartUp, TheFlagFileIsNeverWrittenThroughALink) {
    EditorFixture f;
    // A separate directory for the link's target, so that a write following the link would show up
    // in its listing.
    TempDir elsewhere;
    std::filesystem::remove(f.dir.path() / "Orvedit.ini");
    // The target is never created, so the link dangles and the start still counts as the first
    // one.
    std::filesystem::create_symlink(elsewhere.path() / "planted.ini", f.dir.path() / "Orvedit.ini");
    f.startEditor();
    EXPECT_EQ(f.layer.shown, (std::vector<Shown>{kNotFound, kFirstUse}));
    // The dangling link is replaced by the flag file itself; nothing is made
    // where it pointed.
    EXPECT_FALSE(std::filesystem::is_symlink(f.dir.path() / "Orvedit.ini"));
    EXPECT_EQ(readBytes(f.dir.path() / "Orvedit.ini"), kFlagContent);
    EXPECT_EQ(elsewhere.listing(), "");
}

TEST(EditorStartUp, AFlagFileThatCannotBeWrittenShowsTheMessageAgain) {
    EditorFixture f;
    std::filesystem::remove(f.dir.path() / "Orvedit.ini");
    f.writeMenu("orvamenu.ini", menuLines());
    {
        // The flag text is longer than this limit, so writing it fails. Reading the menu is
        // unaffected, and the start must carry on to a shown canvas.
        const FileSizeLimit limit(8);
        EditorModel& m = f.startEditor();
        EXPECT_EQ(f.outcome, StartUpOutcome::running);
        EXPECT_EQ(f.layer.shown, std::vector<Shown>{kFirstUse});
        EXPECT_EQ(m.panel().menuCaption(), "Test Menu");
        EXPECT_TRUE(m.canvas().state().windowShown);
    }
    // No partial flag file may remain: its mere presence would make the next start skip the
    // first-use message, which the second start below expects to see.
    EXPECT_EQ(f.dir.listing(), "orvamenu.ini;");
    f.layer.shown.clear();
    f.startEditor();
    EXPECT_EQ(f.layer.shown, std::vector<Shown>{kFirstUse});
    EXPECT_EQ(readBytes(f.dir.path() / "Orvedit.ini"), kFlagContent);
}

// A second editor on the same set ends at once, but not without a word: the
// author who started it would otherwise see nothing happen.
TEST(EditorStartUp, AnotherInstanceEndsAtOnceAndSaysWhy) {
    EditorFixture f;
    std::filesystem::remove(f.dir.path() / "Orvedit.ini");
    EditorModel m(f.layer, f.directory(), 15);
    m.setView(&f.view);
    bool asked = false;
    const StartUpOutcome outcome = m.editorStartUp(std::nullopt, [&] {
        asked = true;
        // The loading flag is already set when the check runs.
        EXPECT_TRUE(m.flags().loadingInProgress);
        return true;
    });
    // Without this check the expectation inside the callback could pass by never having run.
    EXPECT_TRUE(asked);
    EXPECT_EQ(outcome, StartUpOutcome::anotherInstanceRunning);
    EXPECT_EQ(f.layer.shown,
              (std::vector<Shown>{{Kind::message,
                                   "The Menu Editor is already open on the menu set in\r" +
                                       f.directory() +
                                       "\rOnly one editor works on a set folder at a time; use "
                                       "the one that is open.",
                                   "Orvanta Menu Editor", MessageIcon::information}}));
    EXPECT_EQ(f.view.panelShows, 0);
    EXPECT_FALSE(m.canvas().state().windowShown);
    // The refused start must not use up the first-use message, so a later start can still show it.
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "Orvedit.ini"));
}

TEST(EditorStartUp, ResolutionCheckAt590Pixels) {
    struct Case {
        int twipsPerPixel;
        double screenHeightPixels;
        bool starts;
    };
    // The bound is 590 pixels inclusive, whatever the twips per pixel. At 15 that is 8850 twips,
    // so 589.9 pixels, or 8848.5 twips, is refused; at 12 it is 7080 twips, so 589 pixels, or 7068
    // twips, is refused.
    const Case cases[] = {
        {15, 600, true},  {15, 590, true}, {15, 589.9, false},
        {15, 480, false}, {12, 590, true}, {12, 589, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.twipsPerPixel) + " " + std::to_string(c.screenHeightPixels));
        EditorFixture f(c.twipsPerPixel);
        f.layer.screenHeight = c.screenHeightPixels * c.twipsPerPixel;
        f.startEditor();
        if (c.starts) {
            EXPECT_EQ(f.outcome, StartUpOutcome::running);
            continue;
        }
        EXPECT_EQ(f.outcome, StartUpOutcome::resolutionTooLow);
        EXPECT_EQ(f.layer.shown,
                  (std::vector<Shown>{{Kind::message,
                                       "Your screen resolution is too low to run the Menu Editor.\r"
                                       "It requires an 800 x 600 pixel screen or better.\r"
                                       "\r"
                                       "Please adjust your display and retry.",
                                       "Orvanta Menu Editor", MessageIcon::none}}));
        EXPECT_EQ(f.view.panelShows, 0);
    }
}

TEST(EditorStartUp, CommandLineNamesAFileOfTheProgramDirectory) {
    struct Case {
        std::string argument;
        std::string currentMenuFile;
        bool found;
    };
    // Quotes are dropped and just the part after the last backslash, slash or drive colon is kept,
    // so a file named in another directory is looked up in the program directory. A path ending in
    // a backslash leaves an empty name, and .. has nothing to strip and stays as it is.
    const Case cases[] = {
        {"\"C:\\Some Dir\\orva_x.ini\"", "orva_x.ini", true},
        {"D:orva_x.ini", "orva_x.ini", true},
        {"/elsewhere/orva_x.ini", "orva_x.ini", true},
        {"orva_x.ini", "orva_x.ini", true},
        {"C:\\menus\\", "", false},
        {"..", "..", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        EditorFixture f;
        auto lines = menuLines();
        lines[2] = "From The Argument";
        f.writeMenu("orva_x.ini", lines);
        EditorModel& m = f.startEditor(c.argument);
        // A name that is not found still becomes the current file, even when empty; there is no
        // falling back to orvamenu.ini.
        EXPECT_EQ(m.currentMenuFile(), c.currentMenuFile);
        EXPECT_EQ(m.panel().iniName(), c.currentMenuFile);
        EXPECT_EQ(m.panel().menuCaption(), c.found ? "From The Argument" : "");
        EXPECT_EQ(f.messageTexts(),
                  c.found ? std::vector<std::string>{} : std::vector<std::string>{kNotFound.text});
    }
}

TEST(EditorStartUp, ReadjustsAFirstButtonBeyondTheCanvasOnlyAtStartUp) {
    EditorFixture f;
    auto lines = menuLines(3);
    lines[8] = "90";  // top: 1350 twips
    lines[9] = "400"; // left: 6000 twips, beyond the canvas's 4470
    f.writeMenu("orvamenu.ini", lines);
    EditorModel& m = f.startEditor();

    EXPECT_EQ(f.layer.shown, std::vector<Shown>{kReadjusted});
    const auto& slots = m.canvas().state().slots;
    // The left of 6000 twips exceeds 4470, so both coordinates are divided by 15: 6000 / 15 = 400
    // and 1350 / 15 = 90. The top changes too, although it was not what lay beyond the canvas.
    EXPECT_DOUBLE_EQ(slots[0].rect.left, 400);
    EXPECT_DOUBLE_EQ(slots[0].rect.top, 90);
    // The other buttons followed the first.
    EXPECT_DOUBLE_EQ(slots[1].rect.left, 400);
    // Buttons follow at 30 pixels, or 450 twips, apart, which puts the second at 540 and the third
    // at 990.
    EXPECT_DOUBLE_EQ(slots[1].rect.top, 90 + 30 * 15);
    EXPECT_DOUBLE_EQ(slots[2].rect.top, 90 + 60 * 15);
    EXPECT_FALSE(m.flags().modified);

    // Open reads the same file again without readjusting it.
    f.layer.shown.clear();
    f.view.dialogAnswers = {openAnswer("orvamenu.ini")};
    m.openMenu();
    EXPECT_TRUE(f.layer.shown.empty());
    // The file still says 400 pixels, as the readjustment was not saved, so the left is 400 * 15 =
    // 6000 again.
    EXPECT_DOUBLE_EQ(m.canvas().state().slots[0].rect.left, 6000);
    EXPECT_DOUBLE_EQ(m.canvas().state().slots[1].rect.left, 6000);
}

// The check runs after the first layout pass has sized the canvas to the
// loaded background: 400 pixels lie beyond the placeholder's 298 but inside
// a background 800 pixels wide.
TEST(EditorStartUp, ReadjustmentMeasuresTheLoadedBackground) {
    struct Case {
        const char* left; // pixels
        bool readjusted;
        double leftAfter; // twips
    };
    // The background is 800 * 15 = 12000 twips wide. 790 pixels give 11850 and stay; 801 give
    // 12015, which is beyond the edge, and one division brings them to 801 twips.
    const Case cases[] = {
        {"400", false, 6000},
        {"790", false, 11850},
        {"801", true, 801}, // 12015 twips divided by 15
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        EditorFixture f;
        auto lines = menuLines(2);
        lines[9] = c.left;
        f.writeMenu("orvamenu.ini", lines);
        // The file just has to exist, so its content does not matter; the picture's size comes
        // from addPicture.
        writeBytes(f.dir.path() / "back.bmp", "x");
        f.addPicture("back.bmp", 800, 600);
        EditorModel& m = f.startEditor();
        EXPECT_EQ(m.canvas().state().window.width, 800 * 15);
        EXPECT_EQ(f.layer.shown,
                  c.readjusted ? std::vector<Shown>{kReadjusted} : std::vector<Shown>{});
        EXPECT_DOUBLE_EQ(m.canvas().state().slots[0].rect.left, c.leftAfter);
    }
}

// Reading a file spreads its values through the panel's setters, each of
// which would start a layout pass; none runs (none yields) until the file is
// read, and then exactly one does.
TEST(EditorStartUp, NoLayoutPassRunsWhileAFileIsRead) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(3));
    writeBytes(f.dir.path() / "back.bmp", "x");
    f.addPicture("back.bmp", 400, 300);
    auto other = menuLines(5);
    // Gap and button count differ from the first file, so reading this one gives the setters real
    // changes that could start a pass.
    other[5] = "7";
    f.writeMenu("orvaother.ini", other);
    EditorModel& m = f.startEditor();
    // Set up after start-up, so it counts yields during the Open alone. The loading flag tells a
    // yield during reading from one in the pass that follows.
    int yieldsWhileReading = 0;
    f.layer.onYield = [&] { yieldsWhileReading += m.flags().loadingInProgress ? 1 : 0; };

    const int before = f.layer.yields;
    f.view.dialogAnswers = {openAnswer("orvaother.ini")};
    m.openMenu();
    const int open = f.layer.yields - before;
    EXPECT_EQ(yieldsWhileReading, 0);
    EXPECT_EQ(m.panel().settings().buttonCount, 5);
    EXPECT_EQ(m.panel().settings().buttonGap, 7);

    // One yield of its own, and then the yields of one full pass.
    const int beforePass = f.layer.yields;
    // Runs one pass over the state the Open has just produced and measures its yields, so the
    // expected number need not be fixed here. Changing the menu in between would make the two
    // counts differ.
    m.canvas().layoutCanvas();
    EXPECT_EQ(open, 1 + (f.layer.yields - beforePass));
}

TEST(EditorStartUp, ButtonsOnTheCanvasOrNegativeStayWhereTheyAre) {
    EditorFixture f;
    auto lines = menuLines();
    lines[8] = "-500";
    lines[9] = "-2000";
    f.writeMenu("orvamenu.ini", lines);
    EditorModel& m = f.startEditor();
    EXPECT_TRUE(f.layer.shown.empty());
    // Being left of or above the canvas does not trigger the readjustment, however far: -2000 * 15
    // = -30000 and -500 * 15 = -7500 are kept.
    EXPECT_DOUBLE_EQ(m.canvas().state().slots[0].rect.left, -30000);
    EXPECT_DOUBLE_EQ(m.canvas().state().slots[0].rect.top, -7500);
}

TEST(ButtonReadjustment, DividesBothByFifteenUntilOnTheCanvas) {
    struct Case {
        double left, top, width, height;
        double newLeft, newTop;
        bool changed;
    };
    // Division goes on until both values fit, and each step applies to both. A top of 60000 gives
    // 4000, still above 3315, and then about 266.7, so the left of 100 is divided by 225 as well.
    // 1e9 is still about 19753 after four steps and fits at about 1317 after the fifth, 15 to the
    // fifth being 759375. Dividing infinity would never end, so it becomes 0 while the finite top
    // stays at 10.
    const Case cases[] = {
        {6000, 1350, 4035, 3315, 400, 90, true},
        {4035, 3315, 4035, 3315, 4035, 3315, false}, // on the edge is on the canvas
        {100, 60000, 4035, 3315, 100.0 / 225, 60000.0 / 225, true},
        {1e9, 10, 4035, 3315, 1e9 / 759375, 10.0 / 759375, true}, // five divisions
        {-6000, -6000, 4035, 3315, -6000, -6000, false},
        {std::numeric_limits<double>::infinity(), 10, 4035, 3315, 0, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
        const ReadjustedPosition p = readjustOffCanvasButtons(c.left, c.top, c.width, c.height);
        // Repeated division by 15 can round differently from one division by 759375, so the
        // comparison has to allow the last few bits to differ.
        EXPECT_DOUBLE_EQ(p.left, c.newLeft);
        EXPECT_DOUBLE_EQ(p.top, c.newTop);
        EXPECT_EQ(p.changed, c.changed);
    }
}

} // namespace
} // namespace orv::testing
