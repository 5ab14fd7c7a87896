// The test run without its window, on a real menu set in a temporary
// directory: what it shows, what each click does, and that it writes nothing.

#include "core/file_names.h"
#include "editor/tryout/tryout_model.h"
#include "editor/tryout/tryout_request.h"
#include "platform/system/window_command_line.h"
#include "tests/checker/menu_set_fixture.h"
#include "tests/support/bitmap_kinds.h"
#include "tests/support/child_run.h"
#include "tests/support/scripted_window_layer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace {

using orv::TryoutModel;
using orv::testing::MenuSet;
using Outcome = TryoutModel::Outcome;
using Kind = TryoutModel::Target::Kind;

// Sanitizers keep freed memory aside for a while and pad what is allocated.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kAllowanceKilobytes = 1024 * 1024;
#else
// Outside such a build nothing is added, so the click on the 45 MB command has to stay under the
// plain 450 * 1024 kB limit.
constexpr long kAllowanceKilobytes = 0;
#endif

// Builds a menu set on disk and a model over it, but does not start the model. A test can
// therefore still change files, the picture table, the loader or the edited menu, and then calls
// start() itself.
struct Tryout {
    // The stock first menu gains a default text and a description for button 3 here. A test that
    // writes firstMenu() over orvamenu.ini again loses both, so it must not expect the welcome
    // text afterwards.
    Tryout() {
        orv::MenuDefinition first = orv::testing::firstMenu();
        first.defaultText = "Welcome\r\nto the CD";
        first.buttons[2].description = "More things";
        set.writeMenu("orvamenu.ini", first);
        // Measured by the layer, as the canvas would load them.
        for (const char* name : {"back.bmp", "more.bmp"})
            layer.pictures[set.file(name)] = {200, 150};
    }
    // The order of these three members matters: the model is constructed from the layer and from
    // the set's path, so both must be declared above it.
    MenuSet set;
    orv::testing::ScriptedWindowLayer layer;
    TryoutModel model{layer, set.path()};
};

// Checks the whole scene of a started menu in window pixels. The other tests lean on these boxes,
// for example on the control being 32 pixels wide.
TEST(TryoutModel, StartShowsTheMenuAsThePlayerPlacesIt) {
    Tryout t;
    ASSERT_TRUE(t.model.start("orvamenu.ini"));
    const orv::MenuScene& s = t.model.scene();
    EXPECT_EQ(s.menuName, "orvamenu.ini");
    EXPECT_EQ(s.caption, "Main");
    EXPECT_EQ(s.backgroundPath, t.set.file("back.bmp"));
    // A 200 x 150 picture in the middle of a 1024 x 768 screen.
    EXPECT_EQ(s.window, (orv::PixelBox{412, 309, 200, 150}));
    // Buttons are 20 pixels high with a gap of 5, so tops advance by 25: slot 0 is at 10, slot 1
    // at 35 and slot 4 at 10 + 4 * 25 = 110.
    EXPECT_EQ(s.buttonCount, 5);
    EXPECT_EQ(s.buttons[0], (orv::PixelBox{10, 10, 100, 20}));
    EXPECT_EQ(s.buttons[1], (orv::PixelBox{10, 35, 100, 20}));
    EXPECT_EQ(s.buttons[4], (orv::PixelBox{10, 110, 100, 20}));
    EXPECT_EQ(s.captions[2], "&More");
    EXPECT_EQ(s.textArea, (orv::PixelBox{120, 40, 70, 100}));
    EXPECT_EQ(s.control, (orv::PixelBox{160, 4, 32, 14}));
    EXPECT_EQ(t.model.shownText(), "Welcome\r\nto the CD");
    // A start that succeeds puts up no message; the refusals further down are recognised by
    // exactly one entry in this list.
    EXPECT_TRUE(t.layer.shown.empty());
}

// Also covers the horizontal strip, so that the button places are seen not to depend on where the
// window stands.
TEST(TryoutModel, TheWindowStandsWhereItsPositionPutsIt) {
    struct Case {
        int position;
        orv::PixelBox window;
    };
    // With a 200 x 150 picture on a 1024 x 768 screen the far edges are 1024 - 200 = 824 and 768 -
    // 150 = 618, and the centre is half of each, 412 and 309. Position 0 is the centre, 1 to 4 are
    // the corners, row by row from the top left.
    const Case cases[] = {{0, {412, 309, 200, 150}},
                          {1, {0, 0, 200, 150}},
                          {2, {824, 0, 200, 150}},
                          {3, {0, 618, 200, 150}},
                          {4, {824, 618, 200, 150}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Tryout t;
        orv::MenuDefinition d = orv::testing::firstMenu();
        d.windowPosition = c.position;
        d.orientation = 1;
        d.firstButtonLeft = 3.9; // the reader rounds it down
        t.set.writeMenu("orvamenu.ini", d);
        ASSERT_TRUE(t.model.start("orvamenu.ini"));
        EXPECT_EQ(t.model.scene().window, c.window);
        // A horizontal strip: each button right of the one before.
        EXPECT_EQ(t.model.scene().buttons[0], (orv::PixelBox{3, 10, 100, 20}));
        // The left edge is the rounded first left plus one width and one gap: 3 + 100 + 5 = 108.
        // Had 3.9 been rounded up, both buttons would stand one pixel further right.
        EXPECT_EQ(t.model.scene().buttons[1], (orv::PixelBox{108, 10, 100, 20}));
    }
}

// The layer's picture table still lists back.bmp as 200 x 150 in these cases. The placeholder
// therefore has to come from the state of the file itself, not from a failed lookup in the table.
TEST(TryoutModel, ABitmapThePlayerCannotLoadShowsThePlaceholder) {
    const std::pair<const char*, std::string> cases[] = {
        {"a PNG under a bitmap's name", "\x89PNG\r\n\x1a\n0000000000000000"},
        {"an empty file", ""},
        {"RLE8 whose header claims 16000 x 16000",
         orv::testing::bitmapFile(16000, 16000, 8, 40, 1, 1, 0, -1, orv::testing::rle({0, 1}))},
        {"8 bits, a palette of 300", orv::testing::bitmapFile(300, 200, 8, 40, 1, 0, 300)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        Tryout t;
        t.set.write("back.bmp", bytes);
        ASSERT_TRUE(t.model.start("orvamenu.ini"));
        // An empty path is how the scene says that the placeholder is drawn. The window then takes
        // the placeholder's 269 x 221, which centres at 377.5 and 273.5 and so lands on 378 and
        // 274.
        EXPECT_EQ(t.model.scene().backgroundPath, "");
        // (1024 - 269) / 2 and (768 - 221) / 2: the halves go to the even pixel.
        EXPECT_EQ(t.model.scene().window, (orv::PixelBox{378, 274, 269, 221}));
    }
    // A file that is absent altogether ends the same way as one with unusable contents: the menu
    // still starts, without a background path.
    Tryout t;
    t.set.remove("back.bmp");
    ASSERT_TRUE(t.model.start("orvamenu.ini"));
    EXPECT_EQ(t.model.scene().backgroundPath, "");
}

// The window's size is the picture's as loaded, whatever the header claims;
// a header the player would take on a picture that does not load shows the
// placeholder.
TEST(TryoutModel, TheWindowTakesTheLoadedPicturesSize) {
    struct Case {
        const char* what;
        std::optional<orv::PictureSize> loaded;
        orv::PixelBox window;
    };
    // The 300 x 20 case cannot be mistaken for the size of the file on disk: (1024 - 300) / 2 =
    // 362 and (768 - 20) / 2 = 374. The last case gives the same box as an unusable file.
    const Case cases[] = {
        {"loads as its header says", orv::PictureSize{200, 150}, {412, 309, 200, 150}},
        {"loads at another size", orv::PictureSize{300, 20}, {362, 374, 300, 20}},
        {"does not load", std::nullopt, {378, 274, 269, 221}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tryout t;
        std::vector<std::string> asked;
        // The loader has to be in place before start(), which is where the picture is asked for.
        // It captures the list and the case by reference, and both outlive the model's use of it
        // in this loop.
        t.model.setPictureLoader([&](const std::string& path) {
            asked.push_back(path);
            return c.loaded;
        });
        ASSERT_TRUE(t.model.start("orvamenu.ini"));
        // Comparing the whole list also holds the number of loads: one start asks for the picture
        // once, by its full path in the set.
        EXPECT_EQ(asked, std::vector<std::string>{t.set.file("back.bmp")});
        EXPECT_EQ(t.model.scene().window, c.window);
        EXPECT_EQ(t.model.scene().backgroundPath, c.loaded ? t.set.file("back.bmp") : "");
    }
}

TEST(TryoutModel, AMenuThatCannotBeShownIsRefusedAsTheEditorRefusesIt) {
    // The names cover a menu that does not exist, paths with a folder part, an empty name, a name
    // that is no menu file and an oversized file. They share one message, so the user is not told
    // which reason applied.
    for (const char* name :
         {"orvanone.ini", "../orvamenu.ini", "sub/orvamenu.ini", "", "Docs", "orvabig.ini"}) {
        SCOPED_TRACE(name);
        Tryout t;
        // Far beyond any real menu: refused unread.
        t.set.write("orvabig.ini", "");
        // Growing the file to a single byte above the limit tests the limit itself, which a much
        // larger file would not.
        std::filesystem::resize_file(t.set.file("orvabig.ini"), orv::kLargestFileRead + 1);
        EXPECT_FALSE(t.model.start(name));
        // This must be an ASSERT: the next two lines index the first entry, which would be out of
        // bounds if no message had been shown.
        ASSERT_EQ(t.layer.shown.size(), 1u);
        EXPECT_EQ(t.layer.shown[0].text, "INI File not found.");
        EXPECT_EQ(t.layer.shown[0].title, "Orvanta Menu Editor");
    }
    Tryout t;
    // As the player finds it on a CD.
    EXPECT_TRUE(t.model.start("ORVAMENU.INI"));
    // The scene carries the name as it is spelled on disk, not as it was asked for, so later
    // comparisons of menu names see one spelling.
    EXPECT_EQ(t.model.scene().menuName, "orvamenu.ini");
}

// Follows a command line through both stages, first to the name to try and then to what a model
// does with that name. The name stage passes odd names on unchanged; refusing them is left to
// start().
TEST(TryoutRequest, TheCommandLineNamesTheMenuToTryAsGiven) {
    struct Case {
        QStringList arguments;
        // The menu a copy in the set folder tries; nothing when the editor
        // starts as usual or the command line is refused.
        std::optional<std::string> name;
        // What the run then does: shows this menu, or refuses with "INI File
        // not found." (the program then ends with status 1).
        std::optional<std::string> shown;
    };
    // The switch is matched in its exact letter case and may stand before or after the file. A
    // missing file name falls back to orvamenu.ini, while an empty one stays empty and is refused
    // later, so the two must not be merged.
    const Case cases[] = {
        {{"Orvedit"}, std::nullopt, std::nullopt},
        {{"Orvedit", "orvamore.ini"}, std::nullopt, std::nullopt},
        {{"Orvedit", "--TRY"}, std::nullopt, std::nullopt},
        {{"Orvedit", "--try", "ORVAMORE.INI", "extra"}, std::nullopt, std::nullopt},
        {{"Orvedit", "--try"}, "orvamenu.ini", "orvamenu.ini"},
        {{"Orvedit", "--try", "orvamore.ini"}, "orvamore.ini", "orvamore.ini"},
        {{"Orvedit", "orvamore.ini", "--try"}, "orvamore.ini", "orvamore.ini"},
        {{"Orvedit", "--try", "ORVAMORE.INI"}, "ORVAMORE.INI", "orvamore.ini"},
        {{"Orvedit", "--try", "orvagone.ini"}, "orvagone.ini", std::nullopt},
        {{"Orvedit", "--try", ""}, "", std::nullopt},
        {{"Orvedit", "--try", "./orvamenu.ini"}, "./orvamenu.ini", std::nullopt},
        {{"Orvedit", "--try", "C:\\menus\\orvamenu.ini"}, "C:\\menus\\orvamenu.ini", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const orv::WindowCommandLine line =
            orv::readWindowCommandLine(orv::WindowProgram::editor, c.arguments);
        // Stays without a value unless the command line is accepted and asks for a test run, which
        // is what the first four cases expect.
        std::optional<std::string> name;
        if (line.outcome == orv::WindowCommandLine::Outcome::run && line.tryMenu)
            name = orv::tryoutMenuName(
                line.menuFile ? std::optional(line.menuFile->toStdString()) : std::nullopt, true);
        // Compared before the loop moves on, so the cases without a name are checked as well.
        EXPECT_EQ(name, c.name);
        if (!name)
            continue;
        Tryout t;
        const bool started = t.model.start(*name);
        EXPECT_EQ(started, c.shown.has_value());
        if (c.shown) {
            EXPECT_EQ(t.model.scene().menuName, *c.shown);
            EXPECT_TRUE(t.layer.shown.empty());
        } else {
            ASSERT_EQ(t.layer.shown.size(), 1u);
            EXPECT_EQ(t.layer.shown[0].text, "INI File not found.");
            EXPECT_EQ(t.layer.shown[0].title, "Orvanta Menu Editor");
        }
    }
}

// An installed editor started on a menu file elsewhere has made that file's
// folder the set, so only the name part is tried there.
TEST(TryoutRequest, AnInstalledEditorTriesTheNamePartOfTheMenuFile) {
    // The second argument is false here and true in the test above. With true, "./orvamenu.ini"
    // keeps its folder part; with false, everything up to the last slash is dropped.
    EXPECT_EQ(
        orv::tryoutMenuName(std::string("/home/a/discs/product/Orvamenu/orvamore.ini"), false),
        "orvamore.ini");
    EXPECT_EQ(orv::tryoutMenuName(std::nullopt, false), "orvamenu.ini");
}

// A click on a button with each kind of command, on the set as it is or with
// one file taken away: the exact text the text area then shows.
TEST(TryoutModel, AClickShowsWhatThePlayerWouldDoAndWhatTheCheckerFinds) {
    // A null command keeps the one firstMenu() gives that slot, and a null removed leaves the set
    // complete. The argument has no such default: it is written in every case, so an empty string
    // clears it.
    struct Case {
        const char* what;
        int slot;
        const char* command;
        const char* argument;
        const char* removed;
        const char* text;
    };
    const Case cases[] = {
        {"a document on the CD", 0, nullptr, "", nullptr,
         "Would open \\Docs\\manual.txt, on the CD"},
        {"a missing document", 0, nullptr, "", "Docs/manual.txt",
         "Would open \\Docs\\manual.txt, on the CD\r\n"
         "orvamenu.ini:31: error: button 1 \"&Docs\": \"\\Docs\\manual.txt\" names no file under "
         "the CD root"},
        {"a directory found without its closing backslash", 0, "\\Docs", "", nullptr,
         "Would open the directory \\Docs in the file explorer, on the CD"},
        {"a name in another letter case", 0, "\\docs\\MANUAL.TXT", "", nullptr,
         "Would open \\docs\\MANUAL.TXT, on the CD\r\n"
         "orvamenu.ini:31: warning: button 1 \"&Docs\": \"\\docs\\MANUAL.TXT\" is found only as "
         "\"\\Docs\\manual.txt\", in another letter case"},
        {"a missing program with its argument", 0, "\\setup\\setup.exe", "-q", nullptr,
         "Would start \\setup\\setup.exe with the argument -q, on the CD\r\n"
         "orvamenu.ini:31: error: button 1 \"&Docs\": \"\\setup\\setup.exe\" names no file under "
         "the CD root"},
        {"a file of the player's directory", 1, nullptr, "", nullptr,
         "Would open readme.txt, in the player's own directory"},
        {"a missing file of the player's directory", 1, nullptr, "", "readme.txt",
         "Would open readme.txt, in the player's own directory\r\n"
         "orvamenu.ini:36: error: button 2 \"&Read Me\": \"%readme.txt\" names no file in the "
         "menu directory"},
        {"a missing sub-menu", 2, nullptr, "", "orvamore.ini",
         "Would open the menu orvamore.ini\r\n"
         "orvamenu.ini:41: error: button 3 \"&More\": sub-menu \"orvamore.ini\" names no file in "
         "the menu directory"},
        {"a sub-menu off the mask", 2, "more.ini", "", nullptr,
         "Would open the menu more.ini\r\n"
         "orvamenu.ini:41: error: button 3 \"&More\": \"more.ini\" is no path, web address or "
         "\"%\" file, and as a sub-menu it does not fit \"orva*.ini\""},
        {"a web address", 3, nullptr, "", nullptr,
         "Would open http://www.example.com/ in the browser"},
        {"a web address without a host", 3, "http://", "", nullptr,
         "Would open http:// in the browser\r\n"
         "orvamenu.ini:46: warning: button 4 \"&Web\": \"http://\" is not a web address the "
         "browser can open: it must begin with \"http://\", \"https://\" or \"ftp://\" and a "
         "host"},
        {"a program on drive C:", 3, "C:\\windows\\Notepad.exe", "a.txt", nullptr,
         "Would start C:\\windows\\Notepad.exe with the argument a.txt, on drive C: of the "
         "user's machine\r\n"
         "orvamenu.ini:46: warning: button 4 \"&Web\": \"C:\\windows\\Notepad.exe\" is on drive "
         "C:, which the CD cannot guarantee on the user's machine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tryout t;
        orv::MenuDefinition d = orv::testing::firstMenu();
        if (c.command)
            d.buttons[static_cast<std::size_t>(c.slot)].command = c.command;
        d.buttons[static_cast<std::size_t>(c.slot)].argument = c.argument;
        // The menu is written and the file removed before start(), so the model meets the set in
        // its final state.
        t.set.writeMenu("orvamenu.ini", d);
        if (c.removed)
            t.set.remove(c.removed);
        ASSERT_TRUE(t.model.start("orvamenu.ini"));
        // Even a command with an error leaves the run on the same menu: the finding is shown as
        // text below the sentence and does not end anything.
        EXPECT_EQ(t.model.clickButton(c.slot), Outcome::stays);
        EXPECT_EQ(t.model.shownText(), c.text);
        EXPECT_EQ(t.model.scene().menuName, "orvamenu.ini");
        EXPECT_FALSE(t.model.ended());
    }
}

// A "\" command of 45 MB is looked up once per click, and the text area
// shows the start of each long line only.
TEST(TryoutModel, AClickOnALongPathShowsItsStart) {
    // Each round adds eight characters that go into Docs and back out again, so however long the
    // path grows it still leads to Docs\manual.txt. The loop stops 64 characters short of 45 MB
    // and the tail adds 16, so the reserved space is enough and the string is not reallocated.
    std::string command;
    command.reserve(45u << 20);
    while (command.size() < (45u << 20) - 64)
        command += "\\Docs\\..";
    command += "\\Docs\\manual.txt";
    Tryout t;
    {
        // The inner block destroys this definition, with its own copy of the 45 MB command, before
        // the measured run begins.
        orv::MenuDefinition d = orv::testing::firstMenu();
        d.buttons[0].command = command;
        t.set.writeMenu("orvamenu.ini", d);
    }
    const std::size_t longest = TryoutModel::kLongestShownLine;
    // Both lines are cut separately, and the limit counts the text in front of the path too. The
    // dots come on top of it, so a cut line is three characters longer than kLongestShownLine.
    const std::string expected =
        ("Would open " + command).substr(0, longest) + "...\r\n" +
        ("orvamenu.ini:31: warning: button 1 \"&Docs\": \"" + command).substr(0, longest) + "...";
    command = {};
    // The steps are joined with && into one result: a failed start skips the click, and any
    // failing step makes the run count as not passed.
    const auto run = orv::testing::runInChild([&t, &expected] {
        return t.model.start("orvamenu.ini") && t.model.clickButton(0) == Outcome::stays &&
               t.model.shownText() == expected;
    });
    EXPECT_TRUE(run.passed);
    // The limit is ten times the size of the command. That leaves room for several copies of it
    // while reading and checking, but not for a number of copies that grows with the path's many
    // parts.
    EXPECT_LT(run.peakKilobytes, 450 * 1024 + kAllowanceKilobytes);
    EXPECT_LT(run.seconds, 30);
    std::printf("45 MB command, one click: %.1f s, peak %ld kB\n", run.seconds, run.peakKilobytes);
}

TEST(TryoutModel, ASubMenuOpensInPlaceAndLeadsBack) {
    Tryout t;
    ASSERT_TRUE(t.model.start("orvamenu.ini"));
    EXPECT_EQ(t.model.clickButton(2), Outcome::menuOpened);
    const orv::MenuScene& s = t.model.scene();
    EXPECT_EQ(s.menuName, "orvamore.ini");
    EXPECT_EQ(s.caption, "More");
    EXPECT_EQ(s.backgroundPath, t.set.file("more.bmp"));
    EXPECT_EQ(s.buttonCount, 2);
    EXPECT_EQ(s.captions[0], "&Back");
    EXPECT_EQ(s.captions[1], "E&xit");
    // The sub-menu has no default text, and the welcome text of the menu before it must not remain
    // on show.
    EXPECT_EQ(t.model.shownText(), "");
    EXPECT_EQ(t.model.clickButton(0), Outcome::menuOpened);
    EXPECT_EQ(t.model.scene().caption, "Main");
    // Going back shows the first menu's default text again, as a fresh start of it would.
    EXPECT_EQ(t.model.shownText(), "Welcome\r\nto the CD");
}

TEST(TryoutModel, ExitButtonsAndExitOnClickEndTheRun) {
    {
        Tryout t;
        ASSERT_TRUE(t.model.start("orvamenu.ini"));
        EXPECT_EQ(t.model.clickButton(4), Outcome::runEnded); // empty command
        EXPECT_TRUE(t.model.ended());
        // Nothing more happens once the run has ended.
        EXPECT_EQ(t.model.clickButton(2), Outcome::stays);
        EXPECT_EQ(t.model.scene().menuName, "orvamenu.ini");
    }
    // These slots hold a document, a sub-menu and a web address. For the sub-menu the flag takes
    // precedence over opening it: the outcome is runEnded, not menuOpened.
    for (int slot : {0, 2, 3}) {
        SCOPED_TRACE(slot);
        Tryout t;
        orv::MenuDefinition d = orv::testing::firstMenu();
        d.buttons[static_cast<std::size_t>(slot)].exitOnClick = 1;
        t.set.writeMenu("orvamenu.ini", d);
        ASSERT_TRUE(t.model.start("orvamenu.ini"));
        EXPECT_EQ(t.model.clickButton(slot), Outcome::runEnded);
        EXPECT_TRUE(t.model.ended());
    }
}

TEST(TryoutModel, OnlyButtonsOfTheMenuTakeClicks) {
    Tryout t;
    ASSERT_TRUE(t.model.start("orvamenu.ini"));
    // The menu has five buttons, slots 0 to 4, so -1 and 5 are the nearest values outside. The
    // model has to check the range itself, since callers may hand it any number.
    for (int slot : {-1, 5, 19, 20}) {
        EXPECT_EQ(t.model.clickButton(slot), Outcome::stays);
        EXPECT_EQ(t.model.shownText(), "Welcome\r\nto the CD");
    }
}

TEST(TryoutModel, ThePointerShowsDescriptionsAndASentenceStaysOnItsButton) {
    Tryout t;
    ASSERT_TRUE(t.model.start("orvamenu.ini"));
    // The steps run in order on one model, and each starts from the text the previous one left.
    // Descriptions alternate with the default text so that a step which changed nothing would be
    // noticed.
    const struct {
        TryoutModel::Target target;
        const char* text;
    } steps[] = {
        {{Kind::button, 0}, "The manual"},
        {{Kind::button, 1}, "Welcome\r\nto the CD"}, // no description
        {{Kind::button, 2}, "More things"},
        {{Kind::textArea, -1}, "Welcome\r\nto the CD"},
        {{Kind::button, 0}, "The manual"},
        {{Kind::control, -1}, "Welcome\r\nto the CD"},
        {{Kind::button, 7}, "Welcome\r\nto the CD"}, // hidden slot
        {{Kind::button, 2}, "More things"},
        {{Kind::background, -1}, "Welcome\r\nto the CD"},
    };
    for (const auto& step : steps) {
        t.model.pointerOver(step.target);
        EXPECT_EQ(t.model.shownText(), step.text);
    }

    // The steps above end on the background, so the pointer is first brought back to the button
    // that is then clicked.
    t.model.pointerOver({Kind::button, 0});
    t.model.clickButton(0);
    const std::string sentence = "Would open \\Docs\\manual.txt, on the CD";
    EXPECT_EQ(t.model.shownText(), sentence);
    // A repeated report for the same button, as small pointer movements produce, must not replace
    // the sentence with the description.
    t.model.pointerOver({Kind::button, 0});
    EXPECT_EQ(t.model.shownText(), sentence);
    // Leaving the button drops the sentence for good: coming back shows the description, not the
    // earlier result.
    t.model.pointerOver({Kind::background, -1});
    t.model.pointerOver({Kind::button, 0});
    EXPECT_EQ(t.model.shownText(), "The manual");
}

TEST(TryoutModel, TheControlMinimisesOnItsLeftHalfAndEndsOnItsRight) {
    // The position counts from the control's own left edge. The control is 32 pixels wide, so 15
    // is the last pixel of the left half, 16 the first of the right half and 31 the last one.
    const std::pair<int, Outcome> cases[] = {{0, Outcome::minimise},
                                             {15, Outcome::minimise},
                                             {16, Outcome::runEnded},
                                             {31, Outcome::runEnded}};
    for (const auto& [x, outcome] : cases) {
        SCOPED_TRACE(x);
        Tryout t;
        ASSERT_TRUE(t.model.start("orvamenu.ini"));
        EXPECT_EQ(t.model.clickControl(x), outcome);
        EXPECT_EQ(t.model.ended(), outcome == Outcome::runEnded);
    }
    Tryout t;
    ASSERT_TRUE(t.model.start("orvamenu.ini"));
    EXPECT_EQ(t.model.escape(), Outcome::runEnded);
    EXPECT_TRUE(t.model.ended());
    // Position 0 would minimise in a live run; after the end it does nothing.
    EXPECT_EQ(t.model.clickControl(0), Outcome::stays);
    // A new start runs again.
    ASSERT_TRUE(t.model.start("orvamenu.ini"));
    EXPECT_FALSE(t.model.ended());
}

// The edited menu is matched by file name each time a menu of that name is opened, at the start
// and also when a sub-menu leads back. Other menus still come from the disk.
TEST(TryoutModel, TheEditedMenuStandsInForItsFile) {
    Tryout t;
    orv::MenuDefinition edited = orv::testing::firstMenu();
    edited.caption = "Edited, not saved";
    // The file on disk has five buttons and another caption, so the two checks after the start can
    // tell which version was used.
    edited.buttonCount = 3;
    edited.buttons[0].command = "\\gone.txt";
    t.model.setEditedMenu("orvamenu.ini", edited);
    ASSERT_TRUE(t.model.start("orvamenu.ini"));
    EXPECT_EQ(t.model.scene().caption, "Edited, not saved");
    EXPECT_EQ(t.model.scene().buttonCount, 3);
    // Its records stand where a save will put them.
    t.model.clickButton(0);
    EXPECT_EQ(t.model.shownText(),
              "Would open \\gone.txt, on the CD\r\n"
              "orvamenu.ini:31: error: button 1 \"&Docs\": \"\\gone.txt\" names no file under the "
              "CD root");
    t.model.clickButton(2);
    EXPECT_EQ(t.model.scene().caption, "More");
    t.model.clickButton(0); // "orvamenu.ini" leads back to the edited menu
    EXPECT_EQ(t.model.scene().caption, "Edited, not saved");

    // An edited menu that was never saved runs all the same.
    Tryout unsaved;
    // No file of this name is in the set. Without the edited menu this start would be refused like
    // any missing menu.
    unsaved.model.setEditedMenu("orvanew.ini", edited);
    ASSERT_TRUE(unsaved.model.start("orvanew.ini"));
    EXPECT_EQ(unsaved.model.scene().menuName, "orvanew.ini");
}

// Every entry of the set, with its size and time, so that a test can tell
// that nothing was written, made or removed.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>
listing(const std::string& directory) {
    // Keyed by path, so two listings compare equal whatever order the directory is walked in.
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> entries;
    // Directories are given size 0 because file_size is meant for regular files; their write time
    // is kept, as for files.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
        entries[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0,
                                          entry.last_write_time()};
    return entries;
}

TEST(TryoutModel, ARunWritesNothing) {
    Tryout t;
    orv::MenuDefinition d = orv::testing::firstMenu();
    // The "%" form names a file in the player's own directory, which is where the script below is
    // written.
    d.buttons[1].command = "%run.sh";
    t.set.writeMenu("orvamenu.ini", d);
    // A program that would leave a mark if anything started it.
    t.set.write("run.sh", "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
    // The script must be executable, or an attempt to start it could fail without leaving its mark
    // and the test would pass wrongly.
    std::filesystem::permissions(t.set.file("run.sh"), std::filesystem::perms::owner_all);
    // Taken after the whole setup, since writing the menu and the script changes the set too.
    const auto before = listing(t.set.path());
    ASSERT_TRUE(t.model.start("orvamenu.ini"));
    // These three clicks stay on the first menu. The next two open the sub-menu and come back, and
    // the exit button has to be last, because clicks after the end are ignored and would test
    // nothing.
    for (int slot : {0, 1, 3})
        t.model.clickButton(slot);
    t.model.clickButton(2);
    t.model.clickButton(0);
    t.model.clickButton(4);
    EXPECT_EQ(listing(t.set.path()), before);
}

// The canvas stands at the same place titled with the caption alone; the
// taskbar tells the run apart by its title.
TEST(TryoutModel, TheTitleNamesTheRunBeforeTheCaption) {
    // Only a truly empty caption drops the dash. A single space counts as a caption and gives two
    // spaces at the end, and a caption that already looks like a run's title still gets the
    // prefix.
    const std::pair<const char*, const char*> cases[] = {
        {"Main", "Test Run - Main"},
        {"", "Test Run"},
        {" ", "Test Run -  "},
        {"Test Run - Main", "Test Run - Test Run - Main"},
    };
    for (const auto& [caption, title] : cases)
        EXPECT_EQ(orv::testRunTitle(caption), title) << caption;
}

} // namespace

namespace {

TEST(MenuScene, ColourLinesDrawAsThePlayerDrawsThem) {
    // Values are rounded to the nearest whole number with halves going to the even one, so 12.5
    // gives 12 and 13.5 gives 14, and are then held within 0 to 255. Text that is no number, or an
    // empty line, counts as 0, and blanks around a number are ignored.
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"255", 255}, {"128", 128}, {"300", 255},   {"-5", 0}, {"abc", 0},
        {"", 0},  {"12.5", 12}, {"13.5", 14}, {"254.6", 255}, {" 7 ", 7}};
    for (const auto& [line, drawn] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(orv::drawnColourComponent(line), drawn);
    }
    orv::MenuDefinition d = orv::testing::firstMenu();
    d.textRed = "10";
    d.textGreen = "400";
    d.textBlue = "x";
    // The picture size is passed in pixels but the screen size in units of which 15 make a pixel,
    // hence the factors. The three colours are treated independently: an unreadable blue leaves
    // red and green as they are.
    const orv::MenuScene s = orv::layOutScene(d, 200, 150, 1024 * 15.0, 768 * 15.0, 15);
    EXPECT_EQ(s.textRed, 10);
    EXPECT_EQ(s.textGreen, 255);
    EXPECT_EQ(s.textBlue, 0);
}

} // namespace
