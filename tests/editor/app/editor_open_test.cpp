/*
 * Drives the menu editor's model through opening, saving, leaving and showing help, with scripted
 * windows in place of real ones. A test writes files into the fixture's folder, starts the editor
 * and queues its answers before the call that will ask for them. It then compares the recorded
 * messages and dialogs, the state of panel and canvas, and the files on disk. Messages from
 * start-up are often cleared first so that they do not mix with those under test. The lookup tests
 * share one table of name variants, so that menus, bitmap, help file and first-use flag are held
 * to the same rule.
 */
#include "core/menu_file.h"
#include "tests/editor/editor_test_fixture.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <gtest/gtest.h>

namespace orv::testing {
namespace {

using Kind = ScriptedWindowLayer::Kind;
using Shown = ScriptedWindowLayer::Shown;

// The question expected when a menu is opened over unsaved changes; comparing the whole record
// also checks its title and icon.
const Shown kSaveQuestion{Kind::ask, "Do you wish to save changes to current INI?",
                          "Orvanta Menu Editor", MessageIcon::question};

TEST(EditorOpen, ListsMenuFilesInAnyCaseAndPreselectsTheCurrentOneExactly) {
    EditorFixture f;
    // Two of these names differ only in letter case and must exist side by side, so the test needs
    // a file system that tells case apart. The last two names must not be listed: one has the
    // wrong beginning, the other the wrong ending.
    f.writeMenu("orvamenu.ini", menuLines());
    f.writeMenu("ORVA2.INI", menuLines());
    f.writeMenu("Orvamenu.INI", menuLines());
    f.writeMenu("notorva.ini", menuLines());
    f.writeMenu("orvamenu.ini.bak", menuLines());
    EditorModel& m = f.startEditor("ORVAMENU.ini");
    f.layer.shown.clear();

    f.view.dialogAnswers = {cancelAnswer()};
    m.openMenu();
    ASSERT_EQ(f.view.dialogs.size(), 1u);
    EXPECT_EQ(f.view.dialogs[0].names,
              (std::vector<std::string>{"ORVA2.INI", "Orvamenu.INI", "orvamenu.ini"}));
    // "ORVAMENU.ini" read "Orvamenu.INI", the first in byte order of the two
    // that match it ignoring case; the list marks only an entry of exactly
    // the current name, so none.
    EXPECT_EQ(m.panel().iniName(), "ORVAMENU.ini");
    EXPECT_EQ(m.panel().menuCaption(), "Test Menu");
    EXPECT_EQ(f.view.dialogs[0].selected, -1);

    // The answers are used in order: the first call opens orvamenu.ini and the second is
    // cancelled. With the call above that makes three dialogs, so dialogs[2] is the last. It marks
    // entry 2, where orvamenu.ini stands in the sorted list.
    f.view.dialogAnswers = {openAnswer("orvamenu.ini"), cancelAnswer()};
    m.openMenu();
    m.openMenu();
    EXPECT_EQ(f.view.dialogs[2].selected, 2);
}

// How a name stands on disk beside the name the editor looks for.
enum class Variant { exact, upper, firstFlipped };

// For "orvamore.ini" the variants are "ORVAMORE.INI" and "Orvamore.ini". The casts to unsigned
// char are needed because toupper and its kin are undefined for negative values. The name must not
// be empty, as its first letter is read.
std::string variantOf(const std::string& name, Variant variant) {
    std::string result = name;
    if (variant == Variant::upper)
        for (auto& c : result)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (variant == Variant::firstFlipped)
        result[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(result[0]))
                                          ? std::tolower(static_cast<unsigned char>(result[0]))
                                          : std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

// Sorted because a directory iterator gives the names in no set order, and the results are
// compared as whole lists.
std::vector<std::string> sortedListing(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The rule every lookup of a bare name in the program directory follows: the
// exact name, else the name that differs only in letter case, the first in
// byte order of several ("ORVAMORE.INI" before "Orvamore.ini").
struct LookupCase {
    const char* label;
    std::vector<Variant> onDisk;
    // The variant that a lookup must return, or nothing when no name matches.
    std::optional<Variant> found;
};
// In the third row "Orvamore.ini" is written first, yet "ORVAMORE.INI" must be found, so byte
// order decides and not the order of creation. The fourth row puts the exact name last in byte
// order and still expects it.
const LookupCase kLookupCases[] = {
    {"exact", {Variant::exact}, Variant::exact},
    {"other case", {Variant::firstFlipped}, Variant::firstFlipped},
    {"two variants, first in byte order", {Variant::firstFlipped, Variant::upper}, Variant::upper},
    {"exact before another case", {Variant::upper, Variant::exact}, Variant::exact},
    {"none", {}, std::nullopt},
};

TEST(EditorLookup, MenuFilesAtStartUpAndOpen) {
    const std::string wanted = "orvamore.ini";
    for (const auto& c : kLookupCases) {
        SCOPED_TRACE(c.label);
        EditorFixture f;
        for (const Variant v : c.onDisk) {
            auto lines = menuLines(2);
            lines[2] = variantOf(wanted, v);
            f.writeMenu(variantOf(wanted, v), lines);
        }
        // This menu is what the second half starts with. When the wanted file is not found, its
        // caption "Start" must still be on the panel.
        auto own = menuLines(1);
        own[2] = "Start";
        f.writeMenu("orvamenu.ini", own);
        const std::string foundCaption = c.found ? variantOf(wanted, *c.found) : "";

        EditorModel& started = f.startEditor(wanted);
        EXPECT_EQ(started.panel().menuCaption(), foundCaption);
        EXPECT_EQ(f.messageTexts(), c.found ? std::vector<std::string>{}
                                            : std::vector<std::string>{"INI File not found."});

        EditorModel& m = f.startEditor();
        f.layer.shown.clear();
        f.view.dialogAnswers = {openAnswer(wanted)};
        m.openMenu();
        EXPECT_EQ(m.panel().menuCaption(), c.found ? foundCaption : "Start");
        EXPECT_EQ(f.messageTexts(), c.found ? std::vector<std::string>{}
                                            : std::vector<std::string>{"INI File not found."});
        // The name box keeps the name as it was asked for.
        EXPECT_EQ(m.currentMenuFile(), wanted);
    }
}

TEST(EditorLookup, SavingReplacesTheFileThatTheNameFinds) {
    const std::string wanted = "orvamore.ini";
    for (const auto& c : kLookupCases) {
        SCOPED_TRACE(c.label);
        EditorFixture f;
        for (const Variant v : c.onDisk)
            f.writeMenu(variantOf(wanted, v), menuLines(2));
        EditorModel& m = f.startEditor();
        m.panel().changeIniName(wanted);
        // The files on disk have 2 buttons; the count of 4 marks the one that was saved over.
        m.panel().setButtonCount(4);
        f.layer.shown.clear();
        // Listed after the start and before the save, so anything the start itself wrote is
        // already included. Only when no variant was found may the save add a name, and then it is
        // the one asked for.
        std::vector<std::string> expected = sortedListing(f.dir.path());
        if (!c.found)
            expected.push_back(wanted);
        std::sort(expected.begin(), expected.end());

        m.saveMenu();
        EXPECT_EQ(f.messageTexts(), std::vector<std::string>{"Menu Saved"});
        // No second menu that differs only in case: the found file is
        // replaced under its own name, every other variant stays as it was.
        EXPECT_EQ(sortedListing(f.dir.path()), expected);
        // With nothing found, the save creates the exact name, so that is the file to read back.
        const std::string replaced = variantOf(wanted, c.found.value_or(Variant::exact));
        EXPECT_EQ(readMenuDefinition({}, f.directory(), replaced).definition.buttonCount, 4);
        for (const Variant v : c.onDisk) {
            if (variantOf(wanted, v) != replaced) {
                EXPECT_EQ(readBytes(f.path(variantOf(wanted, v))), fileText(menuLines(2)));
            }
        }
    }
}

TEST(EditorLookup, BitmapHelpFileAndFirstUseFlag) {
    for (const auto& c : kLookupCases) {
        SCOPED_TRACE(c.label);
        EditorFixture f;
        // The flag file must be absent at first, so that the variants written below are the only
        // ones a lookup can find.
        std::filesystem::remove(f.dir.path() / "Orvedit.ini");
        int width = 300;
        for (const Variant v : c.onDisk) {
            for (const std::string name : {"back.bmp", "orvamenu.hlp", "Orvedit.ini"}) {
                writeBytes(f.dir.path() / variantOf(name, v), "x");
                // The window layer keeps its own set of existing files, so each variant is entered
                // there as well as written to disk.
                f.layer.files.insert(f.path(variantOf(name, v)));
            }
            f.layer.pictures[f.path(variantOf("back.bmp", v))] = {width, 200};
            width += 100;
        }
        const auto foundPath = [&](const std::string& name) {
            return c.found ? f.path(variantOf(name, *c.found)) : std::string();
        };
        EditorModel& m = f.startEditor();
        // The first-use message shows only when no flag file is found.
        EXPECT_EQ(m.panel().informationVisible(), !c.found);
        // Each variant brings three files: bitmap, help file and flag. Two variants give 6 and
        // nothing more. With none found the folder must hold exactly one file after the start,
        // which is one the start wrote.
        EXPECT_EQ(sortedListing(f.dir.path()).size(),
                  2 * c.onDisk.size() + c.onDisk.size() + (c.found ? 0 : 1));

        m.panel().changeBitmapName("back.bmp");
        // When no variant exists the path is empty, so the canvas has no background.
        EXPECT_EQ(m.canvas().state().backgroundPath, foundPath("back.bmp"));

        f.layer.shown.clear();
        m.showHelp();
        EXPECT_EQ(f.view.helpOpened, c.found ? std::vector<std::string>{foundPath("orvamenu.hlp")}
                                             : std::vector<std::string>{});
    }
}

TEST(EditorOpen, ReadsTheChosenFileAndShowsItsName) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(2));
    auto other = menuLines(4);
    other[2] = "Other Menu";
    other[10] = "1";
    f.writeMenu("orvaother.ini", other);
    EditorModel& m = f.startEditor();

    f.view.dialogAnswers = {openAnswer("orvaother.ini")};
    m.openMenu();
    EXPECT_TRUE(f.layer.shown.empty());
    EXPECT_EQ(m.currentMenuFile(), "orvaother.ini");
    EXPECT_EQ(m.panel().iniName(), "orvaother.ini");
    EXPECT_EQ(m.panel().menuCaption(), "Other Menu");
    EXPECT_EQ(m.panel().orientationOption(), 1);
    EXPECT_EQ(m.panel().settings().buttonCount, 4);
    // Slots count from 0, so slot 3 is the fourth button; it is visible only because the new file
    // has 4 buttons and the first had 2.
    EXPECT_TRUE(m.canvas().state().slots[3].visible);
    EXPECT_EQ(m.canvas().state().slots[3].caption, "Button 4");
    EXPECT_FALSE(m.flags().loadingInProgress);
    EXPECT_FALSE(m.flags().modified);
}

TEST(EditorOpen, NoThenCancelKeepsTheChangesButClearsTheFlag) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(2));
    EditorModel& m = f.startEditor();
    m.panel().setButtonCount(5);
    ASSERT_TRUE(m.flags().modified);

    // The answer false is No to saving, and the file dialog is then cancelled. The flag is already
    // cleared by the No, so the 5 buttons stay on the panel although the file still has 2.
    f.layer.answers = {false};
    f.view.dialogAnswers = {cancelAnswer()};
    m.openMenu();
    EXPECT_EQ(f.layer.shown, std::vector<Shown>{kSaveQuestion});
    EXPECT_EQ(m.currentMenuFile(), "orvamenu.ini");
    EXPECT_EQ(m.panel().settings().buttonCount, 5);
    EXPECT_TRUE(m.canvas().state().slots[4].visible);
    EXPECT_FALSE(m.flags().modified);
    // Nothing was written, and Exit no longer asks.
    EXPECT_EQ(readBytes(f.path("orvamenu.ini")), fileText(menuLines(2)));
    f.layer.shown.clear();
    EXPECT_TRUE(m.exitEditor());
    EXPECT_TRUE(f.layer.shown.empty());
}

TEST(EditorOpen, YesSavesBeforeTheDialog) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(2));
    EditorModel& m = f.startEditor();
    m.panel().setButtonCount(3);

    f.layer.answers = {true};
    f.view.dialogAnswers = {cancelAnswer()};
    m.openMenu();
    // The order matters: the question, then the report of the save. The dialog is cancelled
    // afterwards, yet the file already holds 3 buttons.
    EXPECT_EQ(f.layer.shown, (std::vector<Shown>{kSaveQuestion,
                                                 {Kind::message, "Menu Saved",
                                                  "Orvanta Menu Editor", MessageIcon::none}}));
    EXPECT_EQ(readMenuDefinition({}, f.directory(), "orvamenu.ini").definition.buttonCount, 3);
}

TEST(EditorOpen, ClosingTheDialogByItsFrameReadsTheCurrentFileAgain) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(2));
    EditorModel& m = f.startEditor();
    m.panel().setButtonCount(6);
    m.panel().changeMenuCaption("Edited");

    f.layer.answers = {false};
    // Closing by the frame is not the same as Cancel: the current file is read again. The unsaved
    // count of 6 falls back to 2 and the edited caption is lost.
    f.view.dialogAnswers = {frameAnswer()};
    m.openMenu();
    EXPECT_EQ(m.panel().settings().buttonCount, 2);
    EXPECT_EQ(m.panel().menuCaption(), "Test Menu");
    EXPECT_FALSE(m.canvas().state().slots[5].visible);
    EXPECT_FALSE(m.flags().modified);
}

TEST(EditorOpen, OpenWithoutASelectionCountsAsCancel) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(2));
    EditorModel& m = f.startEditor();
    m.panel().changeMenuCaption("Edited");

    // The typed caption is a change, which Open offers to save first.
    f.layer.answers = {false};
    // An empty name stands for Open pressed with nothing chosen. No file is read, so the edited
    // caption stays and no "not found" message follows the question.
    f.view.dialogAnswers = {openAnswer("")};
    m.openMenu();
    EXPECT_EQ(m.currentMenuFile(), "orvamenu.ini");
    EXPECT_EQ(m.panel().menuCaption(), "Edited");
    EXPECT_EQ(f.layer.shown,
              (std::vector<Shown>{{Kind::ask, "Do you wish to save changes to current INI?",
                                   "Orvanta Menu Editor", MessageIcon::question}}));
}

TEST(EditorOpen, AFileGoneSinceTheListingIsNotFound) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(2));
    EditorModel& m = f.startEditor();
    // The scripted answer names a file that does not exist in the folder, as if it had been
    // deleted while the dialog was open. The old menu stays on the panel, but the current name
    // already changes to the one chosen.
    f.view.dialogAnswers = {openAnswer("orvagone.ini")};
    m.openMenu();
    EXPECT_EQ(f.messageTexts(), std::vector<std::string>{"INI File not found."});
    EXPECT_EQ(m.panel().menuCaption(), "Test Menu");
    EXPECT_EQ(m.currentMenuFile(), "orvagone.ini");
    EXPECT_FALSE(m.flags().modified);
}

TEST(EditorExit, AsksOnlyWithUnsavedChanges) {
    const Shown question{Kind::ask, "Are you sure you want to exit without Writing INI?",
                         "Confirm Scrap Modifications", MessageIcon::question};
    EditorFixture f;
    EditorModel& m = f.startEditor();
    f.layer.shown.clear();
    EXPECT_TRUE(m.exitEditor());
    EXPECT_TRUE(f.layer.shown.empty());

    m.panel().chooseOrientation(1);
    // One answer for each question: the first call is told No and stays, the second is told Yes
    // and leaves. The third call finds no answer left and must not ask, so just two questions are
    // recorded.
    f.layer.answers = {false, true};
    EXPECT_FALSE(m.exitEditor());
    EXPECT_TRUE(m.exitEditor());
    // The editor is then on its way out: the windows that close after the
    // first are not asked about again.
    EXPECT_TRUE(m.exitEditor());
    EXPECT_EQ(f.layer.shown, (std::vector<Shown>{question, question}));
    EXPECT_TRUE(f.layer.unexpected.empty());
}

TEST(EditorHelp, OpensTheHelpFileOrTellsItIsMissing) {
    EditorFixture f;
    EditorModel& m = f.startEditor();
    f.layer.shown.clear();
    m.showHelp();
    EXPECT_EQ(f.messageTexts(),
              std::vector<std::string>{
                  "Help File is missing, please visit our site to get the latest version."});
    EXPECT_TRUE(f.view.helpOpened.empty());

    // Entering the path in the layer's set is enough to make the file exist for the editor;
    // nothing is written to disk here.
    f.layer.files.insert(f.path("orvamenu.hlp"));
    m.showHelp();
    EXPECT_EQ(f.view.helpOpened, std::vector<std::string>{f.path("orvamenu.hlp")});
}

// When the desktop cannot show the help file, F1 says so instead of nothing,
// with the icon the wizard's help messages have.
TEST(EditorHelp, TellsWhatCameOfHandingTheFileToTheDesktop) {
    struct Case {
        const char* label;
        HelpOpening outcome;
        std::vector<std::string> messages;
        MessageIcon icon;
    };
    // The row for a successful opening expects no message, so its icon is never compared.
    const Case cases[] = {
        {"opened", HelpOpening::opened, {}, MessageIcon::none},
        {"gone before the opener ran",
         HelpOpening::fileMissing,
         {"Help File is missing, please visit our site to get the latest version."},
         MessageIcon::none},
        {"no opener installed",
         HelpOpening::noOpener,
         {"Unable to open the Help File ORVAMENU.HLP, no program to open it with is installed.\r"
          "Please install xdg-utils and try again."},
         MessageIcon::information},
        {"opener failed",
         HelpOpening::openerFailed,
         {"Unable to open the Help File ORVAMENU.HLP, the desktop found no program to show it, or "
          "the program failed.\r"
          "Please check which program opens .HLP files and try again."},
         MessageIcon::information},
        {"a Windows Help file",
         HelpOpening::noReader,
         {"Unable to open the Help File ORVAMENU.HLP, it is a Windows Help file.\r"
          "No program to read Windows Help files exists on this system."},
         MessageIcon::information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EditorFixture f;
        // The file as it lies in the set, in another letter case, is named.
        writeBytes(f.dir.path() / "ORVAMENU.HLP", "x");
        f.layer.files.insert(f.path("ORVAMENU.HLP"));
        EditorModel& m = f.startEditor();
        f.layer.shown.clear();
        m.showHelp();
        // Checked with ASSERT because the next step uses the first element, which must exist.
        ASSERT_EQ(f.view.helpEnded.size(), std::size_t{1});
        EXPECT_TRUE(f.layer.shown.empty()); // nothing until the opener has ended
        // The test plays the part of the opener that has ended and reports the outcome through the
        // callback the editor handed over. The message may appear only now.
        f.view.helpEnded[0](c.outcome);
        EXPECT_EQ(f.messageTexts(), c.messages);
        for (const Shown& shown : f.layer.shown) {
            EXPECT_EQ(shown.title, "Orvanta Menu Editor");
            EXPECT_EQ(shown.icon, c.icon);
        }
    }
}

} // namespace
} // namespace orv::testing
