/*
 * Drives PanelModel with no window behind it. A test builds a PanelFixture, calls the panel's
 * methods directly, then reads back its settings and flags, the fixture's counters and the
 * messages kept in the scripted layer's `shown`. File lookups are scripted as well: a bitmap
 * counts as existing when its full path stands in `layer.files`. Most tests walk a table of cases,
 * with SCOPED_TRACE naming the row that failed. Counters and flags accumulate within a fixture,
 * which is why some tests clear them just before the call they judge.
 */
#include "editor/app/information_text.h"
#include "editor/panel/panel_model.h"
#include "show/animation_styles.h"
#include "tests/core/test_files.h"
#include "tests/support/scripted_window_layer.h"

#include <functional>
#include <gtest/gtest.h>

namespace orv::testing {
namespace {

using Kind = ScriptedWindowLayer::Kind;
using Shown = ScriptedWindowLayer::Shown;

// Compared whole with the message shown. The lines are parted by a bare carriage return, with no
// line feed, so changing the line ends alone makes the comparison fail.
const std::string kBitmapRefusal = "You cannot enter path information into this box\r"
                                   "So just don't you try...\r"
                                   "\r"
                                   "You have to move the image to the\r"
                                   "directory where this program is, Sorry.";
// Differs from the bitmap text in its fourth line alone; comparing whole texts is what catches the
// two boxes getting each other's message.
const std::string kIniRefusal = "You cannot enter path information into this box\r"
                                "So just don't you try...\r"
                                "\r"
                                "You have to save the INI file to the\r"
                                "directory where this program is, Sorry.";

// A panel on its own, counting the layout passes and previews it asks for.
// A pass marks the menu modified, as the real one does.
struct PanelFixture {
    // The callbacks set here capture `this`, so a fixture must stay at the address where it was
    // built: a copy's panel would go on counting in the original.
    PanelFixture() : panel(layer, dir.path().string()) {
        panel.layoutCanvas = [this] {
            ++layouts;
            panel.flags().modified = true;
        };
        panel.playAnimationPreview = [this] { ++previews; };
        panel.retitleCanvas = [this](const std::string& title) { titles.push_back(title); };
    }
    // The directory and the layer are declared before the panel because its constructor takes
    // both, and members are built in order of declaration. They are also destroyed after it.
    TempDir dir;
    ScriptedWindowLayer layer;
    PanelModel panel;
    int layouts = 0;
    int previews = 0;
    std::vector<std::string> titles;
};

// Each row gives the box before the key: its text, the selection and what was typed. `after` and
// `cursor` are compared just for refused rows; the others leave them empty.
TEST(PanelModel, PathCharactersAreRefusedAndTakenBack) {
    struct Case {
        NameBox box;
        std::string text;
        std::size_t selectionStart, selectionLength;
        std::string typed;
        bool refused;
        std::string after;
        std::size_t cursor;
    };
    // Positions and lengths count bytes of UTF-8, not characters: in the "caf\xc3\xa9.bmp" row the
    // selection of 2 from 3 covers one accented letter. With "orvamenu.ini" and 4 bytes selected
    // from 4, the key replaces "menu", Backspace then removes the key, and "orva.ini" is left with
    // the cursor at 4.
    const Case cases[] = {
        {NameBox::bitmap, "logo.bmp", 4, 0, "\\", true, "logo.bmp", 4},
        {NameBox::bitmap, "logo.bmp", 0, 0, "/", true, "logo.bmp", 0},
        {NameBox::iniName, "orvamenu.ini", 12, 0, ":", true, "orvamenu.ini", 12},
        // The typed character replaced the selection, and Backspace only
        // takes the character back: the selection stays deleted.
        {NameBox::iniName, "orvamenu.ini", 4, 4, "\\", true, "orva.ini", 4},
        {NameBox::bitmap, "logo.bmp", 0, 8, ":", true, "", 0},
        {NameBox::bitmap, "caf\xc3\xa9.bmp", 3, 2, "/", true, "caf.bmp", 3},
        {NameBox::bitmap, "logo.bmp", 4, 0, "x", false, "", 0},
        {NameBox::iniName, "orvamenu.ini", 4, 4, ".", false, "", 0},
        {NameBox::iniName, "a", 1, 0, "\\\\", false, "", 0}, // not one typed character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " " + c.typed);
        // A fresh fixture for each row keeps `shown` to the messages of that one key.
        PanelFixture f;
        const NameBoxAfterKey after =
            f.panel.typeIntoNameBox(c.box, {c.text, c.selectionStart, c.selectionLength, c.typed});
        EXPECT_EQ(after.refused, c.refused);
        // For an accepted key the test asks for silence alone; the text and cursor returned are
        // not examined.
        if (!c.refused) {
            EXPECT_TRUE(f.layer.shown.empty());
            continue;
        }
        EXPECT_EQ(after.text, c.after);
        EXPECT_EQ(after.cursor, c.cursor);
        // Comparing the whole list also proves that a refusal shows exactly one message.
        EXPECT_EQ(f.layer.shown,
                  (std::vector<Shown>{{Kind::message,
                                       c.box == NameBox::bitmap ? kBitmapRefusal : kIniRefusal,
                                       "Orvanta Menu Editor", MessageIcon::none}}));
        // Losing the selection really changes the INI name, so the panel has to hold the shortened
        // one. Rows whose text comes back unchanged are left out, as the panel was not given that
        // text beforehand.
        if (c.box == NameBox::iniName && c.after != c.text) {
            EXPECT_EQ(f.panel.iniName(), c.after);
        }
    }
}

// The Backspace that takes a refused character back is a change of the
// bitmap name box like any other: the name it leaves is looked up again, even
// when it is the name the box held before the key.
TEST(PanelModel, ARefusedKeyInTheBitmapBoxLooksTheRestoredNameUp) {
    // `reloads` depends on the name that remains after the refusal. "xback.bmp" with its first
    // byte selected leaves "back.bmp", which is in the list and loads; "back.bmp" with four bytes
    // selected leaves ".bmp", which is not.
    struct Case {
        std::string text;
        std::size_t selectionStart, selectionLength;
        std::string after;
        bool reloads;
    };
    const Case cases[] = {
        {"back.bmp", 4, 0, "back.bmp", true},  {"back.bmp", 8, 0, "back.bmp", true},
        {"xback.bmp", 0, 1, "back.bmp", true}, {"back.bmp", 0, 4, ".bmp", false},
        {"gone.bmp", 4, 0, "gone.bmp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.selectionStart));
        PanelFixture f;
        f.layer.files = {f.dir.file("back.bmp")};
        // Puts the row's name into the panel as the state before the key. For "back.bmp" this
        // already asks for a layout and a reload, so the counter and the flag are cleared
        // afterwards; otherwise the key's own effect could not be told apart.
        f.panel.changeBitmapName(c.text);
        f.layouts = 0;
        f.panel.flags().backgroundReloadPending = false;

        const NameBoxAfterKey after = f.panel.typeIntoNameBox(
            NameBox::bitmap, {c.text, c.selectionStart, c.selectionLength, "\\"});
        EXPECT_TRUE(after.refused);
        EXPECT_EQ(after.text, c.after);
        EXPECT_EQ(f.panel.settings().bitmapName, c.after);
        // One pass at most, although the key and its Backspace are two changes of the text: the
        // name with the backslash in it must not cause a layout of its own.
        EXPECT_EQ(f.layouts, c.reloads ? 1 : 0);
        EXPECT_EQ(f.panel.flags().backgroundReloadPending, c.reloads);
        EXPECT_EQ(f.layer.shown.size(), 1u);
    }
}

TEST(PanelModel, ABitmapNameReloadsOnlyWhenItNamesAFileOfTheDirectory) {
    struct Case {
        std::string name;
        bool reloads;
    };
    // One fixture serves all rows, so a row starts from the name the row before it left. "back.bm"
    // comes straight after "back.bmp", as when a letter is deleted, and must not reload on the
    // strength of the earlier name.
    PanelFixture f;
    // The file outside the directory is listed on purpose: "../outside.bmp" then fails to load
    // because of its path, not because the file is absent.
    f.layer.files = {f.dir.file("back.bmp"), f.dir.file("logo.bmp"),
                     (f.dir.path().parent_path() / "outside.bmp").string()};
    const Case cases[] = {
        {"b", false},
        {"ba", false},
        {"back.bmp", true},
        {"back.bm", false},
        {"C:\\pics\\logo.bmp", false},
        {"../outside.bmp", false},
        {f.dir.file("logo.bmp"), false}, // a full path to an existing file is pasted text
        {"logo.bmp", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.layouts = 0;
        f.panel.flags().backgroundReloadPending = false;
        f.panel.changeBitmapName(c.name);
        // The name is stored as given whether or not it loads, paths included.
        EXPECT_EQ(f.panel.settings().bitmapName, c.name);
        EXPECT_EQ(f.layouts, c.reloads ? 1 : 0);
        EXPECT_EQ(f.panel.flags().backgroundReloadPending, c.reloads);
    }
    // Names with path characters pass silently here; the refusal message belongs to
    // typeIntoNameBox.
    EXPECT_TRUE(f.layer.shown.empty());
}

// The box's name and the name used for saving are separate: ticking Default switches
// saveFileName() to "orvamenu.ini" while iniName() keeps "orvaother.ini", so unticking brings the
// author's name back.
TEST(PanelModel, DefaultGreysTheNameBoxWithoutChangingIt) {
    PanelFixture f;
    f.panel.changeIniName("orvaother.ini");
    EXPECT_EQ(f.panel.saveFileName(), "orvaother.ini");
    f.panel.setDefaultChecked(true);
    EXPECT_FALSE(f.panel.iniNameEnabled());
    EXPECT_EQ(f.panel.iniName(), "orvaother.ini");
    EXPECT_EQ(f.panel.saveFileName(), "orvamenu.ini");
    f.panel.setDefaultChecked(false);
    EXPECT_TRUE(f.panel.iniNameEnabled());
    EXPECT_EQ(f.panel.saveFileName(), "orvaother.ini");
    EXPECT_FALSE(f.panel.flags().modified);
    EXPECT_EQ(f.layouts, 0);
}

// Style 0 and styles 1 to 7 keep their number as the motion, with order 0. Styles 8 to 14 repeat
// motions 1 to 7 with order 1, so 13 gives motion 13 - 7 = 6. Numbers outside 0 to 14 give style
// -1 with motion and order 0; as style 0 has the same motion and order, the style alone tells them
// apart.
TEST(PanelModel, AnimationStylesSplitIntoMotionAndOrder) {
    struct Case {
        int index, style, motion, order;
    };
    // A number no style has (a menu file may hold any) chooses none.
    const Case cases[] = {{0, 0, 0, 0},   {1, 1, 1, 0},   {2, 2, 2, 0},   {3, 3, 3, 0},
                          {4, 4, 4, 0},   {5, 5, 5, 0},   {6, 6, 6, 0},   {7, 7, 7, 0},
                          {8, 8, 1, 1},   {9, 9, 2, 1},   {10, 10, 3, 1}, {11, 11, 4, 1},
                          {12, 12, 5, 1}, {13, 13, 6, 1}, {14, 14, 7, 1}, {15, -1, 0, 0},
                          {99, -1, 0, 0}, {-1, -1, 0, 0}, {-2, -1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        PanelFixture f;
        f.panel.chooseAnimationStyle(c.index);
        EXPECT_EQ(f.panel.animationStyle(), c.style);
        EXPECT_EQ(f.panel.animationMotion(), c.motion);
        EXPECT_EQ(f.panel.animationOrder(), c.order);
        // The preview is asked for and the menu marked even when the number chooses no style.
        EXPECT_EQ(f.previews, 1);
        EXPECT_TRUE(f.panel.flags().modified);
    }
    EXPECT_STREQ(animationStyleNames()[13], "Spill Out, Bottom Up");
}

// Six setters must give six passes, so none may skip its layout or ask for it twice.
TEST(PanelModel, ControlsThatLayOutTheCanvasAndThoseThatDoNot) {
    PanelFixture f;
    f.panel.setButtonCount(7);
    f.panel.setButtonGap(0);
    f.panel.setButtonWidth(500);
    f.panel.setButtonHeight(15);
    f.panel.chooseWindowPosition(4);
    f.panel.chooseOrientation(1);
    EXPECT_EQ(f.layouts, 6);
    const LayoutSettings& s = f.panel.settings();
    EXPECT_EQ(s.buttonCount, 7);
    EXPECT_EQ(s.buttonGap, 0);
    EXPECT_EQ(s.buttonWidth, 500);
    EXPECT_EQ(s.buttonHeight, 15);
    EXPECT_EQ(s.windowPosition, 4);
    EXPECT_EQ(s.orientation, 1);
    EXPECT_TRUE(f.panel.flags().modified);

    // None of these lays out the canvas or marks the menu modified.
    f.panel.flags().loadingInProgress = false;
    // The passes above left the flag set; it is cleared so that a change by the next three calls
    // would show.
    f.panel.flags().modified = false;
    f.panel.changeIniName("orvax.ini");
    f.panel.showInformation();
    f.panel.hideInformation();
    EXPECT_EQ(f.layouts, 6);
    EXPECT_FALSE(f.panel.flags().modified);
}

// Save writes the menu's caption and "Animate Caption", so changing either
// is work that Exit must not lose without a question; neither lays the
// canvas out. Setting what the box already holds changes nothing, and a menu
// being read leaves the flag to the read.
TEST(PanelModel, CaptionAndAnimateCaptionMarkTheMenuModified) {
    // `change` is applied to a new panel, whose caption is empty and whose Animate Caption is off;
    // the "unchanged" rows rely on those start values.
    struct Case {
        const char* name;
        bool loading;
        std::function<void(PanelModel&)> change;
        bool modified;
        std::vector<std::string> titles;
    };
    // The title is sent on even when the flag stays clear: setting an empty caption again still
    // logs one empty title, and a caption set during loading reaches the canvas too.
    const Case cases[] = {
        {"caption typed",
         false,
         [](PanelModel& p) { p.changeMenuCaption("Caption"); },
         true,
         {"Caption"}},
        {"caption unchanged", false, [](PanelModel& p) { p.changeMenuCaption(""); }, false, {""}},
        {"caption read",
         true,
         [](PanelModel& p) { p.changeMenuCaption("Caption"); },
         false,
         {"Caption"}},
        {"Animate Caption ticked",
         false,
         [](PanelModel& p) { p.setAnimateCaption(true); },
         true,
         {}},
        {"Animate Caption as it was",
         false,
         [](PanelModel& p) { p.setAnimateCaption(false); },
         false,
         {}},
        {"Animate Caption read", true, [](PanelModel& p) { p.setAnimateCaption(true); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelFixture f;
        // Loading has to be set before the change, since it decides whether the change marks the
        // menu.
        f.panel.flags().loadingInProgress = c.loading;
        f.panel.flags().modified = false;
        c.change(f.panel);
        EXPECT_EQ(bool(f.panel.flags().modified), c.modified);
        EXPECT_EQ(f.titles, c.titles);
        EXPECT_EQ(f.layouts, 0);
    }
}

// Lines here end in "\r\n", unlike the refusal messages with their bare "\r".
TEST(PanelModel, InformationTextHasItsEightParagraphs) {
    // Compared whole, typos included: paragraph 6 is three lines, and only
    // the last paragraph has no empty line after it.
    const std::string expected =
        "Buttons that have no link associated with them function as exit buttons in the program. "
        "If they are clicked in Orvanta the program will exit. You would typically have one "
        "button (named E&XIT or similar) with no link to function as an exit button.\r\n"
        "\r\n"
        "You set the button properties (image, command and more) by LEFT-clicking (and not "
        "dragging) on the indiviual buttons.\r\n"
        "\r\n"
        "You can drag the buttons on the form directly (by RIGHT-clicking and dragging), or for "
        "pixel by pixel movement use the orange area here. If you lose any of the elements "
        "(buttons, text or minimise/ exit control) then you can click on the center of the "
        "orange area to be prompted to reset their positions.\r\n"
        "\r\n"
        "The \"Bitmap to be Used\" Field is for the background bitmap. You have to place all "
        "background bitmaps and INIs in the same directoy as Orvanta, therefore these fields "
        "cannot have path information in them. The size of the program screen is the size of the "
        "background image.\r\n"
        "\r\n"
        "To use Autorun you must have a \"Autorun.inf\" file in the root directory of your CD. The "
        "contents of this file are in the format:\r\n"
        "\r\n"
        "[autorun]\r\n"
        "open=Orvamenu\\Orvamenu.exe\r\n"
        "icon=Orvamenu\\Orvicon.ico\r\n"
        "\r\n"
        "See Help (Button below or F1) for more information on the program\r\n"
        "\r\n"
        "Click on \"More Info\" to bring this up again.\r\n";
    EXPECT_EQ(informationText(), expected);
}

} // namespace
} // namespace orv::testing
