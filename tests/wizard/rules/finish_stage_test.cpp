/*
 * Tests the last step of the Wizard at three levels: placing the elements on the background,
 * correcting the typed INI name, and the whole finish that writes the menu file. The first two are
 * table tests that need no files. The FinishMenu fixture runs the third against a real temporary
 * directory, while a scripted window layer supplies picture sizes, answers and copy results and
 * records what is shown. A test adjusts `inputs`, calls finish(), then compares the result, the
 * messages, the view trace and the bytes on disk. `written` lives in the fixture, so two finishes
 * in one test count as one run.
 */
#include "core/application_titles.h"
#include "core/menu_file.h"
#include "tests/core/test_files.h"
#include "tests/support/scripted_window_layer.h"
#include "wizard/rules/element_placement.h"
#include "wizard/rules/finish_stage.h"
#include "wizard/rules/ini_name_check.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace orv {
namespace {

using testing::ScriptedWindowLayer;
using testing::TempDir;

// One call of placeElements and the complete placement it must return. Orientation 0 stacks the
// buttons in a column and 1 lays them in a row, so the strip's length is the count times the
// button's height or width, plus a gap between neighbours.
struct PlacementCase {
    const char* name;
    int width, height, count, buttonWidth, buttonHeight, gap, orientation;
    // In order: top and left of the first button, the gap used, whether it was reduced, the
    // position of the control, then the corner, width and height of the text area.
    ElementPlacement expected;
};

// The strip ends 16 pixels short of the bottom and right edges. In the first case it is 5 * 21 + 4
// * 10 = 145 high, so it starts at 480 - 145 - 16 = 319, and its left is 640 - 57 - 16 = 567. The
// text area gets the room beside a column, here 567 - 16 = 551, or the room above a row, and no
// case goes below 17.
TEST(PlaceElements, PlacesStripControlAndTextArea) {
    // The gap drops just far enough for a start at 0: on a height of 161 with three buttons, 41
    // gives 161 - (63 + 82) - 16 = 0, while 42 would give -2. If even a gap of 0 leaves too little
    // room, the strip starts at 1, as five buttons of 100 do on a width of 400. Too little room
    // across the strip gives 0 instead and leaves the gap alone: 50 - 57 - 16 is negative, so the
    // left is 0.
    const PlacementCase cases[] = {
        {"fits as it is",
         640,
         480,
         5,
         57,
         21,
         10,
         0,
         {319, 567, 10, false, 598, 8, 16, 16, 551, 464}},
        {"gap lowered until the strip fits",
         200,
         161,
         3,
         57,
         21,
         50,
         0,
         {0, 127, 41, true, 158, 8, 16, 16, 111, 145}},
        {"horizontal, gap down to 0, starts at 1",
         400,
         300,
         5,
         100,
         21,
         20,
         1,
         {263, 1, 0, true, 358, 8, 16, 16, 384, 247}},
        {"one button as high as the background",
         100,
         100,
         1,
         57,
         100,
         5,
         0,
         {1, 27, 0, true, 58, 8, 16, 16, 17, 84}},
        {"background narrower than a button",
         50,
         480,
         2,
         57,
         21,
         5,
         0,
         {417, 0, 5, false, 8, 8, 16, 16, 17, 464}},
        {"horizontal, lower than a button",
         640,
         20,
         2,
         57,
         21,
         5,
         1,
         {0, 505, 5, false, 598, 8, 16, 16, 624, 17}},
        {"fits exactly, start 0",
         100,
         100,
         2,
         50,
         39,
         6,
         0,
         {0, 34, 6, false, 58, 8, 16, 16, 18, 84}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placeElements(c.width, c.height, c.count, c.buttonWidth, c.buttonHeight, c.gap,
                                c.orientation),
                  c.expected);
    }
}

// What the author reads, written out here so that a changed text in the
// code shows as a failure.
constexpr const char* kMaskQuestion =
    "Please note that the INI must conform to a \"orva*.ini\" mask for normal submenus. Your "
    "current entry does not conform to this mask, would you like the Wizard to change it?";
constexpr const char* kSaved = "Menu successfully created and saved.";
// The break is a lone carriage return, unlike the \r\n of the menu file. The comparison is exact,
// so it has to match the code.
constexpr const char* kGapReduced =
    "Gap between buttons has been reduced\rto attempt to place buttons fully on background.";
constexpr const char* kNoBackground = "Background Image Not Found.";
constexpr const char* kCannotWrite = "Unable to write, please check filename entered and try again";

// `answers` go to the questions in turn. `questions` is how often the author must be asked, which
// tells a name accepted silently from one kept after a No.
struct NameCase {
    const char* typed;
    std::vector<bool> answers;
    const char* kept;
    int questions;
};

// A name passes unasked if it starts with orva and ends in .ini, whatever the case. Yes to the
// first question gives it both: orva, up to four characters, then .ini, so "Start" becomes
// "orvaStar.ini". Characters are counted, not bytes, so "Ärger.ini" keeps "Ärge" although Ä takes
// two bytes in UTF-8. A prefix that is already there is not doubled, as "orvamenu" shows.
TEST(CheckIniFileName, QuestionsNamesOutsideTheMask) {
    // After a No, a name that lacks both the prefix and the extension is asked about once more,
    // and Yes then adds only .ini: "Start" with No and Yes ends as "Start.ini". "orvamenu" and
    // "menu.ini" already have one of the two and get a single question.
    const NameCase cases[] = {
        {"orvamenu.ini", {}, "orvamenu.ini", 0},
        {"ORVA1.INI", {}, "ORVA1.INI", 0},
        {"menu.ini", {true}, "orvamenu.ini", 1},
        {"Start", {true}, "orvaStar.ini", 1},
        {"Start", {false, false}, "Start", 2},
        {"Start", {false, true}, "Start.ini", 2},
        {"orvamenu", {true}, "orvamenu.ini", 1},
        {"orvamenu", {false}, "orvamenu", 1},
        {"menu.ini", {false}, "menu.ini", 1},
        {"ab", {true}, "orvaab.ini", 1},
        {"ab", {false, false}, "ab", 2},
        {"ab", {false, true}, "ab.ini", 2},
        {"", {true}, "orva.ini", 1},
        {"Ärger.ini", {true}, "orvaÄrge.ini", 1},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<bool> answers = c.answers;
        int questions = 0;
        const std::string kept = checkIniFileName(c.typed, [&](const std::string& question) {
            EXPECT_EQ(question, kMaskQuestion);
            // A question beyond the scripted answers counts as No, so an extra one shows up as a
            // wrong count and not as a read past the end.
            const bool answer = static_cast<std::size_t>(questions) < answers.size() &&
                                answers[static_cast<std::size_t>(questions)];
            ++questions;
            return answer;
        });
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(questions, c.questions);
    }
}

// Records what Finish changed outside its page, in order.
struct RecordingFinishView : FinishView {
    // One string for all three calls, so a comparison checks their order as well as their number.
    // An empty trace means that nothing outside the page was changed.
    std::string trace;
    void showReducedGap(int gap) override { trace += "gap " + std::to_string(gap) + ";"; }
    void markSaved() override { trace += "saved;"; }
    void returnToBackground() override { trace += "background;"; }
};

// `argument` gets a text that must not turn up in the file: WritesTheWholeFile expects the line
// between the exit value and the description to be empty.
MenuButton button(const char* caption, const char* command, int exit, const char* description) {
    MenuButton b;
    b.caption = caption;
    b.command = command;
    b.exitOnClick = exit;
    b.argument = "never written";
    b.description = description;
    return b;
}

// The members are public because the tables in the tests reach them through a FinishMenu&, which
// protected access would not allow from the classes that TEST_F derives.
class FinishMenu : public ::testing::Test {
  public:
    // Fills in a complete set of inputs that finishes without a question in a directory with no
    // old menu. Two tests call it again for each row to undo the row before. It leaves `view` and
    // `written` alone, and in `layer` it only enters the default background again, so those tests
    // reset what else they need.
    void SetUp() override {
        inputs.backgroundFile = "back.bmp";
        inputs.backgroundDirectory = program.path().string();
        inputs.windowPosition = 2;
        inputs.caption = "Demo CD";
        inputs.animateCaption = 1;
        inputs.buttons = {button("&Install", "setup.exe", 0, "Installs it.\r\nTakes a minute."),
                          button("E&xit", "", 1, "")};
        inputs.orientation = 0;
        inputs.buttonGap = 10;
        inputs.buttonWidth = 57;
        inputs.buttonHeight = 21;
        inputs.defaultText = "Welcome";
        inputs.textFontSize = 9.75;
        inputs.textBold = true;
        inputs.textRed = 255;
        inputs.textGreen = 128;
        inputs.textBlue = 0;
        inputs.iniFileName = "orvamenu.ini";
        putBackground(program, "back.bmp", {640, 480});
    }

    // Enters a background in three places: on disk, in the layer's file list and in its table of
    // picture sizes. The bytes are no real bitmap, so the size can only come from the table.
    void putBackground(const TempDir& directory, const std::string& name, PictureSize size) {
        testing::writeBytes(directory.file(name), "BM picture");
        layer.files.insert(directory.file(name));
        layer.pictures[directory.file(name)] = size;
    }

    // finishMenu adds the name it wrote to `written`, so a later call in the same test knows which
    // menus are its own.
    FinishResult finish() {
        return finishMenu(inputs, program.path().string(), layer, view, written);
    }

    // Builds the whole list to compare with layer.shown, so an extra, missing or reordered message
    // fails the test too.
    std::vector<ScriptedWindowLayer::Shown> messages(std::initializer_list<const char*> texts) {
        std::vector<ScriptedWindowLayer::Shown> shown;
        for (const char* text : texts)
            shown.push_back({ScriptedWindowLayer::Kind::message, text, "Orvanta Setup Wizard",
                             MessageIcon::none});
        return shown;
    }

    // `name` is the spelling on disk, which may differ in case from the typed one.
    static ScriptedWindowLayer::Shown replaceQuestion(const std::string& name) {
        return {ScriptedWindowLayer::Kind::ask,
                "The INI file \"" + name +
                    "\" already exists, would you like the Wizard to replace it?",
                "Orvanta Setup Wizard", MessageIcon::question};
    }

    TempDir program;
    ScriptedWindowLayer layer;
    RecordingFinishView view;
    FinishInputs inputs;
    WrittenMenus written;
};

TEST_F(FinishMenu, WritesTheWholeFile) {
    EXPECT_EQ(finish(), (FinishResult{FinishStatus::written, false}));
    // Values are told apart only by the order of their lines. The top of the first button is 480 -
    // (2 * 21 + 10) - 16 = 412. The line break in the description is stored as the single byte
    // 0xB6, because a real one would shift every line after it.
    const std::string expected = "Orvanta Setup Wizard Menu Definition File. Version: 4.2.0\r\n"
                                 "Made with the Orvanta Setup Wizard; open it in the Menu Editor "
                                 "to fine-tune the layout.\r\n"
                                 "Demo CD\r\n"
                                 "back.bmp\r\n"
                                 "2\r\n"
                                 "10\r\n"
                                 "57\r\n"
                                 "21\r\n"
                                 "412\r\n"
                                 "567\r\n"
                                 "0\r\n"
                                 "-\r\n"
                                 "-\r\n"
                                 "598\r\n"
                                 "8\r\n"
                                 "Welcome\r\n"
                                 "9.75\r\n"
                                 "True\r\n"
                                 "False\r\n"
                                 "False\r\n"
                                 "255\r\n"
                                 "128\r\n"
                                 "0\r\n"
                                 "16\r\n"
                                 "16\r\n"
                                 "551\r\n"
                                 "464\r\n"
                                 "0\r\n"
                                 "1\r\n"
                                 "&Install\r\n"
                                 "setup.exe\r\n"
                                 "0\r\n"
                                 "\r\n"
                                 "Installs it.\xB6Takes a minute.\r\n"
                                 "E&xit\r\n"
                                 "\r\n"
                                 "1\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n";
    EXPECT_EQ(testing::readBytes(program.file("orvamenu.ini")), expected);
    EXPECT_EQ(view.trace, "saved;");
    // The beep goes with a finish that kept the gap; the next test expects none after a reduced
    // one.
    EXPECT_EQ(layer.beeps, 1);
    EXPECT_EQ(layer.shown, messages({kSaved}));
    // The background already lies in the program directory, so there is nothing to copy.
    EXPECT_TRUE(layer.copies.empty());

    // Reading the file back shows that writer and reader agree, with 0xB6 turned into \r\n again.
    const ReadResult read =
        readMenuDefinition(MenuDefinition{}, program.path().string(), "orvamenu.ini");
    ASSERT_EQ(read.status, ReadStatus::found);
    EXPECT_EQ(read.definition.buttonCount, 2);
    EXPECT_EQ(read.definition.buttons[0].description, "Installs it.\r\nTakes a minute.");
}

// The third button and the 200 by 161 picture repeat the second placement case, where 50 becomes
// 41. The view gets the new gap before it is told that the menu is saved, and the author's
// messages come in the same order.
TEST_F(FinishMenu, ReducedGapIsShownOnTheBarAndTold) {
    putBackground(program, "small.bmp", {200, 161});
    inputs.backgroundFile = "small.bmp";
    inputs.buttonGap = 50;
    inputs.buttons.push_back(button("Three", "", 0, ""));
    EXPECT_EQ(finish(), (FinishResult{FinishStatus::written, true}));
    EXPECT_EQ(view.trace, "gap 41;saved;");
    EXPECT_EQ(layer.beeps, 0);
    EXPECT_EQ(layer.shown, messages({kGapReduced, kSaved}));
    const ReadResult read =
        readMenuDefinition(MenuDefinition{}, program.path().string(), "orvamenu.ini");
    // The file holds the gap that was used, not the 50 that was entered.
    EXPECT_EQ(read.definition.buttonGap, 41);
    EXPECT_EQ(read.definition.firstButtonTop, 0);
}

// An empty name, an absent file, a path with a directory and the short "a.b" share one outcome.
// "a.b" is put in place beforehand, so it is turned down for its name and not for a missing file.
TEST_F(FinishMenu, MissingBackgroundGoesBackAndWritesNothing) {
    const char* names[] = {"", "gone.bmp", "../back.bmp", "a.b"};
    putBackground(program, "a.b", {640, 480});
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Both records grow with each finish, so they are emptied to compare only what this name
        // caused.
        layer.shown.clear();
        view.trace.clear();
        inputs.backgroundFile = name;
        EXPECT_EQ(finish(), (FinishResult{FinishStatus::backgroundMissing, false}));
        EXPECT_EQ(layer.shown, messages({kNoBackground}));
        EXPECT_EQ(view.trace, "background;");
    }
    // One check after the loop is enough, since a menu written for any of the names would still be
    // there.
    EXPECT_EQ(program.listing().find("orvamenu.ini"), std::string::npos);
    EXPECT_TRUE(layer.copies.empty());
}

// The typed name differs in case from the file. The copy's target and the text in the menu both
// take the spelling found on disk, so the menu names the copied file exactly, even where file
// names are case-sensitive.
TEST_F(FinishMenu, BackgroundFromElsewhereIsCopiedFirst) {
    TempDir elsewhere;
    putBackground(elsewhere, "Photo.bmp", {640, 480});
    inputs.backgroundDirectory = elsewhere.path().string();
    inputs.backgroundFile = "photo.BMP"; // found whatever the case
    EXPECT_EQ(finish().status, FinishStatus::written);
    // Stops the test on a wrong count, because the next lines index copies[0].
    ASSERT_EQ(layer.copies.size(), 1u);
    EXPECT_EQ(layer.copies[0].first, elsewhere.file("Photo.bmp"));
    EXPECT_EQ(layer.copies[0].second, program.file("Photo.bmp"));
    const ReadResult read =
        readMenuDefinition(MenuDefinition{}, program.path().string(), "orvamenu.ini");
    EXPECT_EQ(read.definition.backgroundFile, "Photo.bmp");
}

// Each failure must end in writeFailed with one error message, no call to the view and the old
// bytes still in the file. The first four rows fail on the name itself, before the replace
// question; the others fail after the author has said Yes to it.
TEST_F(FinishMenu, FailuresKeepTheOldFileAndTheStage) {
    struct Case {
        const char* name;
        // Spoils one thing in the valid state that SetUp leaves. It gets the fixture as an
        // argument, so the rows need no capture.
        std::function<void(FinishMenu&)> arrange;
        std::string message;
        // A bare name asks about the old menu before anything can fail.
        bool asked;
    };
    // The overlong name has 4 + 300 + 4 = 308 characters, more than the 255 bytes that common file
    // systems allow, and must end in a message and not in an exception. The writer's messages
    // count buttons from 1, so buttons[1] is "button 2".
    const Case cases[] = {
        {"name with a directory", [](FinishMenu& t) { t.inputs.iniFileName = "../orvamenu.ini"; },
         kCannotWrite, false},
        {"name with a slash", [](FinishMenu& t) { t.inputs.iniFileName = "sub/orvamenu.ini"; },
         kCannotWrite, false},
        {"name too long for the file system",
         [](FinishMenu& t) { t.inputs.iniFileName = "orva" + std::string(300, 'x') + ".ini"; },
         kCannotWrite, false},
        {"empty name", [](FinishMenu& t) { t.inputs.iniFileName = ""; }, kCannotWrite, false},
        {"bitmap unreadable", [](FinishMenu& t) { t.layer.pictures.clear(); }, kCannotWrite, true},
        // The name is fine: the writer names the text that is not.
        {"caption with a character the file cannot hold",
         [](FinishMenu& t) { t.inputs.caption = "Ω"; },
         "An Error Ocurred while saving: 1001: The character \"Ω\" (U+03A9) in the menu caption "
         "cannot be stored in a menu file.",
         true},
        {"button caption with a CJK character",
         [](FinishMenu& t) { t.inputs.buttons[1].caption = "中"; },
         "An Error Ocurred while saving: 1001: The character \"中\" (U+4E2D) in the caption of "
         "button 2 cannot be stored in a menu file.",
         true},
        {"caption with a line break", [](FinishMenu& t) { t.inputs.caption = "Two\r\nLines"; },
         "An Error Ocurred while saving: 1002: The menu caption holds a line break.", true},
        {"command with a line break",
         [](FinishMenu& t) { t.inputs.buttons[0].command = "a.exe\nb.exe"; },
         "An Error Ocurred while saving: 1002: The command of button 1 holds a line break.", true},
        {"copy fails",
         [](FinishMenu& t) {
             // A source outside the program directory makes a copy necessary. SetUp does not turn
             // copySucceeds back on, so a row added after this one would find copies still
             // failing.
             t.inputs.backgroundDirectory = t.program.file("other");
             std::filesystem::create_directory(t.inputs.backgroundDirectory);
             testing::writeBytes(t.inputs.backgroundDirectory + "/back.bmp", "BM");
             t.layer.files.insert(t.inputs.backgroundDirectory + "/back.bmp");
             t.layer.copySucceeds = false;
         },
         kCannotWrite, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to run before `arrange`, whose change it would otherwise overwrite. It also brings
        // back what the previous row spoiled, such as the cleared pictures.
        SetUp();
        layer.shown.clear();
        // Yes to the replace question, so that the row gets past it to its own failure.
        layer.answers = {true};
        view.trace.clear();
        testing::writeBytes(program.file("orvamenu.ini"), "old menu");
        c.arrange(*this);
        EXPECT_EQ(finish(), (FinishResult{FinishStatus::writeFailed, false}));
        std::vector<ScriptedWindowLayer::Shown> expected = messages({c.message.c_str()});
        if (c.asked)
            expected.insert(expected.begin(), replaceQuestion("orvamenu.ini"));
        EXPECT_EQ(layer.shown, expected);
        EXPECT_EQ(view.trace, "");
        // Even after a Yes, a failed finish must not have emptied or shortened the file.
        EXPECT_EQ(testing::readBytes(program.file("orvamenu.ini")), "old menu");
        EXPECT_TRUE(written.empty());
    }
}

// The typed name is orvamenu.ini in all rows. A file called OrvaMenu.INI still counts as that
// menu: it is asked about, and after a Yes it is overwritten under its own spelling, so there are
// never two menus whose names differ only in case.
TEST_F(FinishMenu, AnOldMenuIsReplacedOnlyAfterAYes) {
    struct Case {
        const char* what;
        const char* onDisk;
        bool answer;
    };
    const Case cases[] = {
        {"Yes", "orvamenu.ini", true},
        {"No", "orvamenu.ini", false},
        {"Yes, the old menu in another case", "OrvaMenu.INI", true},
        {"No, the old menu in another case", "OrvaMenu.INI", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh run on an empty program directory.
        for (const auto& entry : std::filesystem::directory_iterator(program.path()))
            std::filesystem::remove_all(entry.path());
        // The layer is replaced before SetUp, which enters back.bmp in it; the other way round
        // that entry would be lost. The directory is emptied before SetUp for the same reason.
        layer = ScriptedWindowLayer();
        view = RecordingFinishView();
        written.clear();
        SetUp();
        FinishMenu& t = *this;
        TempDir elsewhere;
        // A background from elsewhere makes a copy due, so the rows with No can show that the
        // question comes before the copy.
        t.putBackground(elsewhere, "photo.bmp", {640, 480});
        t.inputs.backgroundDirectory = elsewhere.path().string();
        t.inputs.backgroundFile = "photo.bmp";
        testing::writeBytes(t.program.file(c.onDisk), "old menu");
        t.layer.answers = {c.answer};
        const FinishResult result = t.finish();
        // The question names the file that would be lost.
        ASSERT_FALSE(t.layer.shown.empty());
        EXPECT_EQ(t.layer.shown[0], replaceQuestion(c.onDisk));
        if (c.answer) {
            EXPECT_EQ(result.status, FinishStatus::written);
            EXPECT_NE(testing::readBytes(t.program.file(c.onDisk)), "old menu");
            EXPECT_EQ(t.view.trace, "saved;");
            // The name remembered for the run is the one on disk, not the typed one.
            EXPECT_EQ(t.written, WrittenMenus{c.onDisk});
        } else {
            // No: the page stays, and nothing is copied or written.
            EXPECT_EQ(result, (FinishResult{FinishStatus::notReplaced, false}));
            EXPECT_EQ(t.layer.shown.size(), 1u);
            EXPECT_EQ(t.view.trace, "");
            EXPECT_TRUE(t.layer.copies.empty());
            EXPECT_EQ(testing::readBytes(t.program.file(c.onDisk)), "old menu");
            EXPECT_TRUE(t.written.empty());
        }
        // Either way the directory holds one menu, under its old name.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(t.program.path()))
            names.insert(entry.path().filename().string());
        // photo.bmp is missing even after a Yes, because the scripted layer records the copy
        // without making a file. The exact set also shows that no temporary file stays behind.
        EXPECT_EQ(names, (std::set<std::string>{"back.bmp", c.onDisk}));
        EXPECT_TRUE(t.layer.unexpected.empty());
    }
}

// `written` carries orvamenu.ini from the first finish into the second, and the name is matched
// without regard to case. No answer is scripted, and the success message must be the only thing
// shown.
TEST_F(FinishMenu, ASecondFinishOfTheRunReplacesItsOwnMenuWithoutAsking) {
    EXPECT_EQ(finish().status, FinishStatus::written);
    EXPECT_EQ(written, WrittenMenus{"orvamenu.ini"});
    inputs.caption = "Second";
    inputs.iniFileName = "ORVAMENU.ini"; // the same file in another case
    layer.shown.clear();
    EXPECT_EQ(finish().status, FinishStatus::written);
    EXPECT_EQ(layer.shown, messages({kSaved}));
    EXPECT_TRUE(layer.unexpected.empty());
    const ReadResult read =
        readMenuDefinition(MenuDefinition{}, program.path().string(), "orvamenu.ini");
    EXPECT_EQ(read.definition.caption, "Second");
    // Another name of the set that this run did not write still asks.
    testing::writeBytes(program.file("orvasub.ini"), "old menu");
    inputs.iniFileName = "orvasub.ini";
    layer.shown.clear();
    layer.answers = {false};
    EXPECT_EQ(finish().status, FinishStatus::notReplaced);
    EXPECT_EQ(layer.shown, std::vector<ScriptedWindowLayer::Shown>{replaceQuestion("orvasub.ini")});
}

// An old menu is there, yet no replace question is expected: the directory is found unwritable
// first. The old menu and the picture from SetUp have to be in place before the right to write is
// taken away.
TEST_F(FinishMenu, UnwritableDirectoryKeepsTheOldFile) {
    testing::writeBytes(program.file("orvamenu.ini"), "old menu");
    std::filesystem::permissions(program.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // Root may write whatever the mode bits say, and the finish would then go on to the question.
    // access() tells whether taking the right away had any effect.
    if (::access(program.path().c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with rights that ignore permissions";
    EXPECT_EQ(finish().status, FinishStatus::writeFailed);
    EXPECT_EQ(layer.shown, messages({kCannotWrite}));
    EXPECT_EQ(testing::readBytes(program.file("orvamenu.ini")), "old menu");
}

} // namespace
} // namespace orv
