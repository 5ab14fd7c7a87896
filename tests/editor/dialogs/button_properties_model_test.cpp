/*
 * Drives the model behind the button properties dialog without a real window: a scripted layer
 * answers its questions from a queue and records the boxes shown. Most tests open the model on a
 * slot, change the entry it has read, call confirm, and then compare the recorded boxes with the
 * editor's own canvas and button table. Scripted answers and the CD root must be set before
 * confirm, because the questions are raised inside it. Other tests cover the default caption taken
 * from a bitmap name, the information boxes and the dialog's place on the screen.
 */
#include "core/command_texts.h"
#include "editor/dialogs/bitmap_lookup.h"
#include "editor/dialogs/button_properties_model.h"
#include "tests/editor/editor_test_fixture.h"

#include <gtest/gtest.h>

namespace orv::testing {
namespace {

using Kind = ScriptedWindowLayer::Kind;

// Asked when the command is not empty and does not start with a backslash. The tests compare the
// whole text, so the carriage returns and the wording have to match the program's character for
// character.
const std::string kNoPath = "Just a note to say you must add a leading slash, \"\\\"\r"
                            "if you wish to open a file or start a program on the\r"
                            "CD (unless its another INI)\r"
                            "\r"
                            "Would would you like to keep your current command?";
const std::string kNoCommand = "You currently have a blank command line, which will\r"
                               "function as an exit button in the program\r"
                               "\r"
                               "Do you wish to make this button an exit button??";

// A started editor on a two-button menu; slot 1 is "Button 2" with the
// command \docs\2.txt and the description "About 2".
struct DialogFixture : EditorFixture {
    DialogFixture() {
        writeMenu("orvamenu.ini", menuLines(2));
        startEditor();
        // Boxes recorded during start-up are dropped, so each test can compare the list from
        // empty.
        layer.shown.clear();
    }
    // The model works on the editor's live canvas and button table, which is why a confirmed entry
    // can be read back through button() and canvasSlot().
    ButtonPropertiesModel open(int slot) {
        return ButtonPropertiesModel(layer, model->canvas(), model->buttons(), directory(), slot);
    }
    const MenuButton& button(int slot) { return model->buttons()[slot]; }
    const ButtonSlot& canvasSlot(int slot) { return model->canvas().state().slot(slot); }
};

// The caption comes from the canvas and the other four values from the button record. The argument
// arrives with %CD% unexpanded, line breaks in the description are kept, and the stored number 1
// turns into a ticked box. Opening shows no box.
TEST(ButtonPropertiesOpen, ReadsTheCanvasCaptionAndTheButtonRecord) {
    DialogFixture f;
    f.model->buttons()[1].argument = "%CD%:\\setup";
    f.model->buttons()[1].description = "first\r\nsecond";
    f.model->buttons()[1].exitOnClick = 1;
    const ButtonPropertiesModel dialog = f.open(1);
    EXPECT_EQ(dialog.slot(), 1);
    EXPECT_EQ(dialog.entry(),
              (ButtonEntry{"Button 2", "\\docs\\2.txt", "%CD%:\\setup", "first\r\nsecond", true}));
    EXPECT_FALSE(f.open(0).entry().exitOnClick);
    EXPECT_TRUE(f.layer.shown.empty());
}

TEST(ButtonPropertiesOpen, ASlotOutsideTheTableEditsTheNearestSlot) {
    DialogFixture f;
    // Slots run from 0 to 19. Naming the last one makes it recognisable when 20 is asked for and
    // 19 is opened; -1 ends at slot 0 in the same way.
    f.model->canvas().setCaption(19, "Last");
    const struct {
        int asked;
        int slot;
        const char* caption;
    } cases[] = {{-1, 0, "Button 1"}, {19, 19, "Last"}, {20, 19, "Last"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const ButtonPropertiesModel dialog = f.open(c.asked);
        EXPECT_EQ(dialog.slot(), c.slot);
        EXPECT_EQ(dialog.entry().caption, c.caption);
    }
}

TEST(ButtonPropertiesOpen, AnEmptyCaptionTakesTheFirstBitmapOfTheProgramDirectory) {
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> directories;
        std::string caption;
    };
    // A name counts when it ends in .bmp in upper, lower or mixed case, so logo.bmpx and bmp are
    // passed over while .bmp alone is taken. The lowest name in byte order wins: Back.BMP comes
    // before zeta.bmp. The case with back.bmp and Back.BMP needs a file system that tells the two
    // names apart.
    const Case cases[] = {
        {{}, {}, ""},
        {{"readme.txt", "logo.bmpx", "bmp"}, {}, ""},
        {{"zeta.bmp", "Back.BMP"}, {}, "Back.BMP"},
        {{"back.bmp", "Back.BMP"}, {}, "Back.BMP"}, // byte order: capitals first
        {{"x.Bmp"}, {"a.bmp"}, "x.Bmp"},            // a directory is no bitmap
        {{".bmp"}, {}, ".bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        DialogFixture f;
        for (const auto& name : c.files)
            writeBytes(f.dir.path() / name, "BM");
        for (const auto& name : c.directories)
            std::filesystem::create_directory(f.dir.path() / name);
        // The caption must be emptied before the dialog opens, because the bitmap name is filled
        // in on opening.
        f.model->canvas().setCaption(1, "");
        EXPECT_EQ(f.open(1).entry().caption, c.caption);
        // A caption of its own is kept.
        EXPECT_EQ(f.open(0).entry().caption, "Button 1");
    }
}

TEST(ButtonPropertiesOpen, FirstBitmapNameOfADirectoryThatCannotBeListed) {
    // A failed listing gives no name instead of an exception, the same as a caller would handle a
    // directory without bitmaps.
    EXPECT_EQ(firstBitmapName("/nonexistent/orvanta"), std::nullopt);
}

TEST(ButtonPropertiesConfirm, ChecksTheEntryAndStoresOnlyOnStore) {
    struct Case {
        const char* name;
        std::string caption;
        std::string command;
        std::deque<bool> answers;
        std::vector<ScriptedWindowLayer::Shown> shown;
        EntryOutcome outcome;
        EntryFocus focus;
        // The command as the dialog holds it after confirm, which can differ from the typed one
        // even when nothing is stored.
        std::string commandShown;
    };
    const auto asked = [](const std::string& text, const char* title) {
        return ScriptedWindowLayer::Shown{Kind::ask, text, title, MessageIcon::question};
    };
    const Case cases[] = {
        {"empty caption keeps the slashes",
         "",
         "/docs/a.txt",
         {},
         {{Kind::message, "You must enter a caption for the button.", "Orvanta Menu Editor",
           MessageIcon::none}},
         EntryOutcome::returnToDialog,
         EntryFocus::none,
         "/docs/a.txt"},
        {"slashes on the CD need no question",
         "Read me",
         "/docs/readme.txt",
         {},
         {},
         EntryOutcome::store,
         EntryFocus::none,
         "\\docs\\readme.txt"},
        {"sub-menu, No",
         "More",
         "orva_01.ini",
         {false},
         {asked(kNoPath, "No Path Information")},
         EntryOutcome::returnToDialog,
         EntryFocus::selectWholeCommand,
         "orva_01.ini"},
        {"sub-menu, Yes",
         "More",
         "orva_01.ini",
         {true},
         {asked(kNoPath, "No Path Information")},
         EntryOutcome::store,
         EntryFocus::none,
         "orva_01.ini"},
        {"drive path, No, shows the new slashes",
         "Notes",
         "C:/windows/notepad.exe",
         {false},
         {asked(kNoPath, "No Path Information")},
         EntryOutcome::returnToDialog,
         EntryFocus::selectWholeCommand,
         "C:\\windows\\notepad.exe"},
        {"empty command, Yes",
         "Exit",
         "",
         {true},
         {asked(kNoCommand, "No Command Information")},
         EntryOutcome::store,
         EntryFocus::none,
         ""},
        {"empty command, No",
         "Exit",
         "",
         {false},
         {asked(kNoCommand, "No Command Information")},
         EntryOutcome::returnToDialog,
         EntryFocus::focusCommand,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFixture f;
        f.layer.answers = c.answers;
        // This has to be a copy: button() returns a reference into the table that confirm may
        // write to.
        const MenuButton before = f.button(1);
        ButtonPropertiesModel dialog = f.open(1);
        // All five values differ from what the slot held, so a partial store or a store in a
        // refused case would show up below.
        dialog.entry() = {c.caption, c.command, "-x", "line one\r\nline two", true};
        const bool modifiedBefore = f.model->flags().modified;

        const ButtonEntryCheck check = dialog.confirm();
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_EQ(check.focus, c.focus);
        EXPECT_EQ(dialog.entry().command, c.commandShown);
        EXPECT_EQ(f.layer.shown, c.shown);
        EXPECT_TRUE(f.layer.unexpected.empty());
        // Confirm leaves the modified flag as it was, even when it stores the entry.
        EXPECT_EQ(f.model->flags().modified, modifiedBefore);

        const CanvasState& canvas = f.model->canvas().state();
        if (c.outcome == EntryOutcome::store) {
            EXPECT_EQ(f.canvasSlot(1).caption, c.caption);
            EXPECT_EQ(f.button(1).command, c.commandShown);
            EXPECT_EQ(f.button(1).argument, "-x");
            EXPECT_EQ(f.button(1).description, "line one\r\nline two");
            EXPECT_EQ(f.button(1).exitOnClick, 1);
            // Storing also puts the new description into the canvas label and makes the label
            // visible, so the canvas shows the edit at once.
            EXPECT_EQ(canvas.labelText, "line one\r\nline two");
            EXPECT_TRUE(canvas.labelVisible);
        } else {
            EXPECT_EQ(f.canvasSlot(1).caption, "Button 2");
            EXPECT_EQ(f.button(1).command, before.command);
            EXPECT_EQ(f.button(1).argument, before.argument);
            EXPECT_EQ(f.button(1).description, before.description);
            EXPECT_EQ(f.button(1).exitOnClick, before.exitOnClick);
            // The label's earlier text is not fixed here; it only must not be the refused
            // description.
            EXPECT_NE(canvas.labelText, "line one\r\nline two");
        }
        // No other slot changes.
        EXPECT_EQ(f.canvasSlot(0).caption, "Button 1");
        EXPECT_EQ(f.button(0).command, "\\docs\\1.txt");
    }
}

// The command \docs\1.txt starts with a backslash, so confirm stores without a question and no
// answer is scripted. The flag and the label are filled beforehand to show that an unticked box
// writes 0 and that an empty description clears the label text while the label stays visible.
TEST(ButtonPropertiesConfirm, StoresTheExitFlagAsTheBoxShowsItAndAnEmptyDescription) {
    DialogFixture f;
    f.model->buttons()[0].exitOnClick = 1;
    f.model->canvas().showText("About 1");
    ButtonPropertiesModel dialog = f.open(0);
    dialog.entry().exitOnClick = false;
    dialog.entry().description.clear();
    ASSERT_EQ(dialog.confirm().outcome, EntryOutcome::store);
    EXPECT_EQ(f.button(0).exitOnClick, 0);
    EXPECT_EQ(f.button(0).description, "");
    EXPECT_EQ(f.model->canvas().state().labelText, "");
    EXPECT_TRUE(f.model->canvas().state().labelVisible);
}

TEST(ButtonPropertiesQuickInfo, ShowsTheInformationBoxes) {
    DialogFixture f;
    ButtonPropertiesModel dialog = f.open(0);
    dialog.showCommandInfo();
    dialog.showArgumentInfo();
    const std::vector<ScriptedWindowLayer::Shown> expected = {
        {Kind::message, quickInfoOnCommand(), "Orvanta Menu Editor", MessageIcon::information},
        {Kind::message, quickInfoOnArgument(), "Orvanta Menu Editor", MessageIcon::information},
    };
    EXPECT_EQ(f.layer.shown, expected);
}

TEST(ButtonPropertiesPlace, RightEdgeCentredAndTheCardAtTheTopRight) {
    struct Case {
        double screenWidth;
        double screenHeight;
        int tpp;
        double width;
        double height;
        TwipPoint dialog;
        TwipPoint card;
    };
    // The left edge is the screen width less the dialog width less five times tpp: 15360 - 4095 -
    // 75 = 11190. The top is half the remaining height: (11520 - 4950) / 2 = 3285, and halves are
    // kept, as in 2572.5. The card shares the left edge and sits five times tpp from the top, 75
    // or 60. Nothing is clamped, so (3000 - 4950) / 2 gives -975.
    const Case cases[] = {
        {1024 * 15, 768 * 15, 15, 4095, 4950, {11190, 3285}, {11190, 75}},
        {800 * 12, 600 * 12, 12, 4095, 4950, {5445, 1125}, {5445, 60}},
        {1024 * 15, 768 * 15, 15, 6495, 6375, {8790, 2572.5}, {8790, 75}},
        // Larger than the screen: hangs off the edges.
        {300 * 15, 200 * 15, 15, 4095, 4950, {330, -975}, {330, 75}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        DialogFixture f;
        f.layer.screenWidth = c.screenWidth;
        f.layer.screenHeight = c.screenHeight;
        f.layer.tpp = c.tpp;
        ButtonPropertiesModel dialog = f.open(0);
        EXPECT_EQ(dialog.place(c.width, c.height), c.dialog);
        EXPECT_EQ(dialog.cardPlace(c.width), c.card);
    }
}

// The CD root is disc/ in the program's temporary folder, on drive H:. After
// the Part's checks, a command that names a file or directory under it by
// its whole path is offered in its CD form; No keeps what was typed.
TEST(ButtonPropertiesOk, OffersTheCdFormOfAPathUnderTheCdRoot) {
    struct Case {
        const char* name;
        std::string typed; // DISC stands for the CD root's native path
        std::deque<bool> answers;
        std::vector<std::string> questions; // titles, in order
        std::string offered;                // the CD form the last question offers
        // The command expected in the button record; BACKSLASHED stands for the CD root's path
        // written with backslashes.
        std::string stored;
    };
    const std::string offer = kCdFormTitle;
    const std::string noPath = "No Path Information";
    const std::string setupExe = "\\setup\\setup.exe";
    // A path under DISC starts with a slash, which becomes a backslash, so only the CD form is
    // offered. A command on H: lacks the leading backslash and first gets the path question; after
    // Yes the CD form follows, and the drive letter matches in either case. Another drive, a
    // command already in CD form and a missing file get no offer.
    const Case cases[] = {
        {"whole native path, Yes", "DISC/setup/setup.exe", {true}, {offer}, setupExe, setupExe},
        {"whole native path, No",
         "DISC/setup/setup.exe",
         {false},
         {offer},
         setupExe,
         "BACKSLASHED\\setup\\setup.exe"},
        {"a directory with its closing slash",
         "DISC/Docs/",
         {true},
         {offer},
         "\\Docs\\",
         "\\Docs\\"},
        {"the CD root's drive",
         "H:\\Docs\\",
         {true, true},
         {noPath, offer},
         "\\Docs\\",
         "\\Docs\\"},
        {"the CD root's drive, No",
         "h:\\setup\\setup.exe",
         {true, false},
         {noPath, offer},
         setupExe,
         "h:\\setup\\setup.exe"},
        {"another drive", "C:\\setup\\setup.exe", {true}, {noPath}, "", "C:\\setup\\setup.exe"},
        {"already the CD form", setupExe, {}, {}, "", setupExe},
        {"a missing file", "DISC/setup/missing.exe", {}, {}, "", "BACKSLASHED\\setup\\missing.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFixture f;
        const std::string disc = f.directory() + "/disc";
        std::filesystem::create_directories(disc + "/setup");
        std::filesystem::create_directories(disc + "/Docs");
        writeBytes(disc + "/setup/setup.exe", "x");
        std::string backslashed = disc;
        for (char& ch : backslashed)
            ch = ch == '/' ? '\\' : ch;
        // Replaces the first occurrence of each mark. Text without a mark, such as H:\Docs\,
        // passes through unchanged.
        const auto expand = [&](std::string text) {
            for (const auto& [mark, value] :
                 {std::pair<std::string, std::string>{"BACKSLASHED", backslashed}, {"DISC", disc}})
                if (const auto at = text.find(mark); at != std::string::npos)
                    text.replace(at, mark.size(), value);
            return text;
        };
        int driveAsked = 0;
        ButtonPropertiesModel dialog = f.open(1);
        // The drive is handed over as a function, so the test can count how often it is asked for.
        // The counter is declared before the dialog because the function refers to it.
        dialog.setCdRoot({disc, [&] {
                              ++driveAsked;
                              return std::string("H:");
                          }});
        dialog.entry().command = expand(c.typed);
        f.layer.answers = c.answers;
        // The outcome is store in each case: refusing the CD form keeps the typed command but does
        // not lead back to the dialog.
        EXPECT_EQ(dialog.confirm().outcome, EntryOutcome::store);
        std::vector<std::string> titles;
        for (const auto& shown : f.layer.shown)
            titles.push_back(shown.title);
        EXPECT_EQ(titles, c.questions);
        EXPECT_EQ(f.button(1).command, expand(c.stored));
        if (!c.offered.empty()) {
            // The command as the slash rule left it, and its CD form.
            std::string asked = expand(c.typed);
            for (char& ch : asked)
                ch = ch == '/' ? '\\' : ch;
            // The offer is the last box, since it comes after the path question. It quotes the
            // command with its slashes already converted, not as typed.
            EXPECT_EQ(f.layer.shown.back().text, cdFormQuestion(asked, c.offered));
            EXPECT_EQ(f.layer.shown.back().icon, MessageIcon::question);
        }
        // The drive table is read only for a command that names a drive.
        EXPECT_EQ(driveAsked, c.typed[1] == ':' ? 1 : 0);
    }
}

TEST(ButtonPropertiesOk, TheCdFormQuestionInFull) {
    // The question is spelled out here because the other test builds its expected text with
    // cdFormQuestion itself and would not notice a change in wording.
    EXPECT_EQ(cdFormQuestion("\\home\\a\\discs\\product\\setup\\setup.exe", "\\setup\\setup.exe"),
              "This command reaches into your CD's folder by a full path:\r"
              "\\home\\a\\discs\\product\\setup\\setup.exe\r"
              "\r"
              "On the CD it will be found as:\r"
              "\\setup\\setup.exe\r"
              "\r"
              "Would you like to use the CD path instead?");
    EXPECT_STREQ(kCdFormTitle, "CD Path Information");
}

} // namespace
} // namespace orv::testing
