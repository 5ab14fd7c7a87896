/*
 * Drives the editor model through Open, Exit, Help and panel minimising without real windows. Each
 * test writes menu files into a fresh directory, starts the model, queues answers and then
 * compares what was asked and shown with what the model holds. The queues must be filled before
 * the call that uses them, because the whole exchange runs inside that call. Messages of start-up
 * stay in the same list as later ones, so a test that counts messages either clears the list first
 * or relies on a silent start.
 */
#include "editor_test_fixture.h"
#include "menu_file.h"

#include <gtest/gtest.h>

namespace orv::testing {
namespace {

using Kind = ScriptedWindowLayer::Kind;
using Shown = ScriptedWindowLayer::Shown;

// Compared as a whole value, so kind, wording, title and icon must all match wherever a test
// expects this question.
const Shown kSaveQuestion{Kind::ask, "Do you wish to save changes to current INI?",
                          "Orvanta Menu Editor", MessageIcon::question};

TEST(EditorOpen, ListsMenuFilesInAnyCaseAndPreselectsTheCurrentOneExactly) {
    EditorFixture f;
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
    // The order is by character code, capitals before small letters: "OR" comes before "Or", and
    // "O" before "o". The name that does not begin with "orva" and the one that ends in ".bak" are
    // left out.
    EXPECT_EQ(f.view.dialogs[0].names,
              (std::vector<std::string>{"ORVA2.INI", "Orvamenu.INI", "orvamenu.ini"}));
    // "ORVAMENU.ini" was not found: no entry matches its letter case.
    EXPECT_EQ(f.view.dialogs[0].selected, -1);

    // One answer for each of the two calls. The first makes "orvamenu.ini" current, so the next
    // dialog, the third of this test and index 2 in the record, preselects entry 2 of the sorted
    // list.
    f.view.dialogAnswers = {openAnswer("orvamenu.ini"), cancelAnswer()};
    m.openMenu();
    m.openMenu();
    EXPECT_EQ(f.view.dialogs[2].selected, 2);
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

    // False is No. It clears the modified flag before the dialog is answered, so a cancel
    // afterwards leaves five buttons in the editor, two in the file and no question on exit.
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
    EXPECT_EQ(f.layer.shown, (std::vector<Shown>{kSaveQuestion,
                                                 {Kind::message, "Menu Saved",
                                                  "Orvanta Menu Editor", MessageIcon::none}}));
    // The file is read back from disk: the save happened although the dialog that followed it was
    // cancelled.
    EXPECT_EQ(readMenuDefinition({}, f.directory(), "orvamenu.ini").definition.buttonCount, 3);
}

TEST(EditorOpen, ClosingTheDialogByItsFrameReadsTheCurrentFileAgain) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(2));
    EditorModel& m = f.startEditor();
    m.panel().setButtonCount(6);
    m.panel().changeMenuCaption("Edited");

    f.layer.answers = {false};
    // Unlike a cancel, closing by the frame loads the current file again, so the count goes from 6
    // back to 2 and the caption back to the file's.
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

    f.view.dialogAnswers = {openAnswer("")};
    m.openMenu();
    EXPECT_EQ(m.currentMenuFile(), "orvamenu.ini");
    EXPECT_EQ(m.panel().menuCaption(), "Edited");
    // The list was not cleared after start-up, so this also shows that the start was silent and
    // that a caption edit alone raises no save question.
    EXPECT_TRUE(f.layer.shown.empty());
}

TEST(EditorOpen, AFileGoneSinceTheListingIsNotFound) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(2));
    EditorModel& m = f.startEditor();
    f.view.dialogAnswers = {openAnswer("orvagone.ini")};
    m.openMenu();
    EXPECT_EQ(f.messageTexts(), std::vector<std::string>{"INI File not found."});
    EXPECT_EQ(m.panel().menuCaption(), "Test Menu");
    // The chosen name becomes the current one even though reading failed, while the caption stays
    // that of the menu loaded before.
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
    // The first exit is refused and the second accepted. The refusal must leave the modified flag
    // set, or the second call would not ask again.
    f.layer.answers = {false, true};
    EXPECT_FALSE(m.exitEditor());
    EXPECT_TRUE(m.exitEditor());
    EXPECT_EQ(f.layer.shown, (std::vector<Shown>{question, question}));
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

    // Listing the path in the scripted layer is enough to make the help file exist for the model;
    // nothing is written to disk.
    f.layer.files.insert(f.path("orvamenu.hlp"));
    m.showHelp();
    EXPECT_EQ(f.view.helpOpened, std::vector<std::string>{f.path("orvamenu.hlp")});
}

TEST(EditorPanelWindow, MinimisingThePanelHidesTheCanvas) {
    EditorFixture f;
    EditorModel& m = f.startEditor();
    m.panelMinimised(true);
    m.panelMinimised(false);
    EXPECT_EQ(f.view.canvasShown, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace orv::testing
