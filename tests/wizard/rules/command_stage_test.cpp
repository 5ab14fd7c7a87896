/*
 * Checks how a picked file, directory or sub-menu, a typed internet address or an exit button
 * becomes a button's command text. The function commandFromLocation is tested alone from a table;
 * CommandStageModel is driven through a Stage, which joins it to a scripted window layer, a
 * chooser that replays prepared answers and a page that logs its calls. A test queues the answers
 * first, then calls choose or chooseTarget, and last reads the box, the log and the messages. The
 * page needs the layer as well, because each log entry carries the number of boxes shown so far.
 */
#include "tests/support/scripted_window_layer.h"
#include "wizard/rules/command_stage_model.h"

#include <deque>
#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::ScriptedWindowLayer;

constexpr CommandTarget cd = CommandTarget::cd;
constexpr CommandTarget driveC = CommandTarget::driveC;
constexpr FileLocationMode fileMode = FileLocationMode::file;
constexpr FileLocationMode directoryMode = FileLocationMode::directory;
constexpr FileLocationMode subMenuMode = FileLocationMode::subMenu;

// The leading false is the cancelled flag, so this is the answer of a dialog that was accepted,
// even where the name is empty.
FileLocationResult picked(const std::string& directory, const std::string& fileName) {
    return {false, directory, fileName};
}
// Carries a usable directory and name beside its cancelled flag. Code that ignored the flag would
// build "\setup\demo.exe" from it, and the cancelled rows would fail.
const FileLocationResult kCancelled{true, "G:\\setup", "demo.exe"};

// An empty optional means that no command is built. That differs from an empty string, which is a
// real command: the one an exit button gets.
struct LocationCase {
    const char* name;
    FileLocationMode mode;
    FileLocationResult result;
    CommandTarget target;
    std::optional<std::string> command;
};

// For the CD the drive is dropped, so "G:\setup" and "demo.exe" give "\setup\demo.exe". The driveC
// target keeps the path as picked, letter G included. The root "G:\" already ends in a backslash
// and gets no second one. A directory ends in a backslash and ignores any file name, and a
// sub-menu uses the name alone whatever the target.
const LocationCase kLocationCases[] = {
    {"program on the CD", fileMode, picked("G:\\setup", "demo.exe"), cd, "\\setup\\demo.exe"},
    {"program on its drive", fileMode, picked("G:\\setup", "demo.exe"), driveC,
     "G:\\setup\\demo.exe"},
    {"file in the root", fileMode, picked("G:\\", "readme.txt"), cd, "\\readme.txt"},
    {"file in the root kept", fileMode, picked("G:\\", "readme.txt"), driveC, "G:\\readme.txt"},
    {"typed name with odd characters", fileMode, picked("G:\\a b", "x;y&z .exe"), cd,
     "\\a b\\x;y&z .exe"},
    {"file without name stops", fileMode, picked("G:\\setup", ""), cd, std::nullopt},
    {"file cancelled stops", fileMode, kCancelled, cd, std::nullopt},
    {"directory on the CD", directoryMode, picked("G:\\docs", ""), cd, "\\docs\\"},
    {"directory kept", directoryMode, picked("G:\\docs", "ignored.txt"), driveC, "G:\\docs\\"},
    {"root directory", directoryMode, picked("G:\\", ""), cd, "\\"},
    {"directory cancelled stops", directoryMode, kCancelled, cd, std::nullopt},
    {"sub-menu name alone", subMenuMode, picked("C:\\orvanta", "orva_01.ini"), cd, "orva_01.ini"},
    {"sub-menu name unchecked", subMenuMode, picked("C:\\orvanta", "menu.txt"), driveC, "menu.txt"},
    {"sub-menu without name stops", subMenuMode, picked("C:\\orvanta", ""), cd, std::nullopt},
    {"sub-menu cancelled stops", subMenuMode, kCancelled, cd, std::nullopt},
};

// EXPECT_EQ lets the loop go on after a failure, so the name is added to tell which rows failed.
TEST(CommandFromLocation, BuildsOrStops) {
    for (const LocationCase& c : kLocationCases)
        EXPECT_EQ(commandFromLocation(c.mode, c.result, c.target), c.command) << c.name;
}

// A command page that logs every call, with the number of message boxes
// shown so far, so that the order of colours and message can be checked.
struct RecordingPage : CommandStageView {
    // Every logged call reads the layer's message count through this pointer, so it must be set
    // before the model is used; the constructor of Stage does that.
    ScriptedWindowLayer* layer = nullptr;
    std::string box;
    std::vector<std::string> log;

    std::string command() const override { return box; }
    // The box is changed as well as logged, so a model that reads command() back gets the new
    // text, as a real page would give it.
    void setCommand(const std::string& command) override {
        box = command;
        note("command=" + command);
    }
    void selectTypedChoice() override { note("typed"); }
    void showCompletionColours(bool red) override { note(red ? "red" : "normal"); }
    void startCommandFlash() override { note("flash"); }
    // Kept apart from the log: it follows every change of the box.
    std::string offDiscNote;
    void showOffDiscNote(const std::string& text) override { offDiscNote = text; }
    // The suffix places a call before or after a box: "red@0" came before the first one was shown,
    // "normal@1" after it.
    void note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(layer->shown.size()));
    }
};

struct ScriptedChooser : FileLocationChooser {
    std::deque<FileLocationResult> answers;
    std::vector<FileLocationMode> modes;
    // Answers are taken from the front, one for each call. The queue must not be empty here, since
    // front() on an empty deque is undefined, so a test has to queue an answer for each dialog it
    // expects.
    FileLocationResult chooseLocation(FileLocationMode mode) override {
        modes.push_back(mode);
        FileLocationResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Members are initialised in the order they are declared, and the model is built from the three
// above it, so it must stay last.
struct Stage {
    ScriptedWindowLayer layer;
    RecordingPage page;
    ScriptedChooser chooser;
    CommandStageModel stage{layer, chooser, page};
    // The default command is a recognisable old value: a choice that stops must leave "\old.exe"
    // in the box.
    Stage(const std::string& command = "\\old.exe") {
        page.layer = &layer;
        page.box = command;
    }
};

using Log = std::vector<std::string>;
const ScriptedWindowLayer::Shown kCreated{ScriptedWindowLayer::Kind::message,
                                          kCommandCreatedMessage, "Orvanta Setup Wizard",
                                          MessageIcon::none};

// The lines are parted by carriage returns, not line feeds. The two in a row after "command." make
// the third of the five lines empty. EXPECT_STREQ compares the characters; EXPECT_EQ on these
// pointers would compare addresses.
TEST(CommandStageModel, CreatedMessageHasItsFiveLines) {
    EXPECT_STREQ(kCommandCreatedMessage, "Orvanta Setup Wizard has created your\rcommand.\r\r"
                                         "Please note that this command will be blank\r"
                                         "if you chose to create an Exit button.");
}

// The modes are those the chooser is expected to be asked for, in order; an empty list means that
// no dialog may open. The completed flag picks which of the two log sequences the test expects.
struct ChoiceCase {
    const char* name;
    CommandChoice choice;
    std::vector<FileLocationMode> modes;
    FileLocationResult answer;
    CommandTarget target;
    std::string command; // in the box afterwards
    bool completed;
};

// A cancelled dialog or a missing file name leaves the old command alone. The exit button also
// ends with no text, but it counts as completed: the box is emptied and the message is shown.
const ChoiceCase kChoiceCases[] = {
    {"program",
     CommandChoice::startProgram,
     {fileMode},
     picked("G:\\setup", "demo.exe"),
     cd,
     "\\setup\\demo.exe",
     true},
    {"program on C",
     CommandChoice::startProgram,
     {fileMode},
     picked("G:\\setup", "demo.exe"),
     driveC,
     "G:\\setup\\demo.exe",
     true},
    {"program cancelled",
     CommandChoice::startProgram,
     {fileMode},
     kCancelled,
     cd,
     "\\old.exe",
     false},
    {"program without name",
     CommandChoice::startProgram,
     {fileMode},
     picked("G:\\", ""),
     cd,
     "\\old.exe",
     false},
    {"directory",
     CommandChoice::openDirectory,
     {directoryMode},
     picked("G:\\docs", ""),
     cd,
     "\\docs\\",
     true},
    {"root directory",
     CommandChoice::openDirectory,
     {directoryMode},
     picked("G:\\", ""),
     cd,
     "\\",
     true},
    {"directory cancelled",
     CommandChoice::openDirectory,
     {directoryMode},
     kCancelled,
     cd,
     "\\old.exe",
     false},
    {"sub-menu typed",
     CommandChoice::openSubMenu,
     {subMenuMode},
     picked("C:\\orvanta", "orva_01.ini"),
     cd,
     "orva_01.ini",
     true},
    {"sub-menu by the frame",
     CommandChoice::openSubMenu,
     {subMenuMode},
     kCancelled,
     cd,
     "\\old.exe",
     false},
    {"exit button", CommandChoice::createExit, {}, {}, cd, "", true},
};

TEST(CommandStageModel, ChoicesBuildCompleteOrStop) {
    for (const ChoiceCase& c : kChoiceCases) {
        Stage s;
        // A new model starts with the CD as target, so only the other target has to be chosen.
        // That call already moves the command, making "\old.exe" into "C:\old.exe", and logs it;
        // the box and the log are therefore reset before the choice under test.
        if (c.target != cd)
            s.stage.chooseTarget(c.target);
        s.page.box = "\\old.exe";
        s.page.log.clear();
        // The exit row queues an answer too, but it stays unused, as the empty list of modes
        // confirms.
        s.chooser.answers = {c.answer};
        s.stage.choose(c.choice);
        EXPECT_EQ(s.chooser.modes, c.modes) << c.name;
        EXPECT_EQ(s.page.box, c.command) << c.name;
        if (c.completed) {
            // Command, Option5(5), red, the message, the colours back, the flash.
            EXPECT_EQ(s.page.log, (Log{"command=" + c.command + "@0", "typed@0", "red@0",
                                       "normal@1", "flash@1"}))
                << c.name;
            // ASSERT_EQ leaves the test when the count is wrong, so the next line never indexes an
            // empty list.
            ASSERT_EQ(s.layer.shown.size(), 1u) << c.name;
            EXPECT_EQ(s.layer.shown[0], kCreated) << c.name;
        } else {
            // A choice that stops still selects the typed option first, then makes no other logged
            // call: no colours, no flash and no change of the command.
            EXPECT_EQ(s.page.log, Log{"typed@0"}) << c.name;
            EXPECT_TRUE(s.layer.shown.empty()) << c.name;
        }
    }
}

// The input box counts as a box shown, so it is entry 0 and the created message entry 1. The
// address goes into the box as typed, with its blank and its ftp scheme.
TEST(CommandStageModel, InternetAddressIsAskedForAndTakenUnchanged) {
    Stage s;
    s.layer.inputs = {"ftp://files.example.org/a b.zip"};
    s.stage.choose(CommandChoice::openInternetSite);
    ASSERT_EQ(s.layer.shown.size(), 2u);
    // The outer parentheses are needed because the preprocessor does not group by braces: without
    // them the commas inside would split the value into several macro arguments.
    EXPECT_EQ(s.layer.shown[0],
              (ScriptedWindowLayer::Shown{ScriptedWindowLayer::Kind::input,
                                          "Type the internet address you wish to enter. Please "
                                          "enter the full address, including page. E.G.:\r\r"
                                          "http://www.example.com/products/index.html",
                                          "Open Internet Address", MessageIcon::none}));
    EXPECT_EQ(s.layer.lastInputDefault, "http://www.YOURSITE.example/YOURPAGE.html");
    EXPECT_EQ(s.layer.shown[1], kCreated);
    EXPECT_EQ(s.page.box, "ftp://files.example.org/a b.zip");
}

TEST(CommandStageModel, EmptyInternetAddressStops) {
    Stage s;
    s.layer.inputs = {""}; // also what Cancel gives
    s.stage.choose(CommandChoice::openInternetSite);
    EXPECT_EQ(s.layer.shown.size(), 1u);
    EXPECT_EQ(s.page.box, "\\old.exe");
    // The count is already 1 because the input box itself was shown before the typed option was
    // selected; in the choices that open the file dialog the same entry reads "typed@0".
    EXPECT_EQ(s.page.log, Log{"typed@1"});
}

TEST(CommandStageModel, TypedChoiceDoesNothing) {
    Stage s;
    s.stage.choose(CommandChoice::typed);
    EXPECT_TRUE(s.page.log.empty());
    EXPECT_TRUE(s.layer.shown.empty());
    EXPECT_TRUE(s.chooser.modes.empty());
}

// When message is true the result equals the command given, since a command that cannot be moved
// stays in the box as it was.
struct TargetCase {
    const char* name;
    std::string command;
    CommandTarget target;
    std::string result;
    bool message;
};

// Moving to C puts "C:" before a path that begins with a backslash; moving back takes it off, in
// either letter case. A web address, a sub-menu name and an empty command stay as they are without
// a message. The remaining forms, among them "D:\x.exe" and a path already on C moved to C, stay
// too but bring up the message.
const TargetCase kTargetCases[] = {
    {"to C", "\\docs\\a.doc", driveC, "C:\\docs\\a.doc", false},
    {"back to the CD", "C:\\docs\\a.doc", cd, "\\docs\\a.doc", false},
    {"lower-case c", "c:\\docs\\a.doc", cd, "\\docs\\a.doc", false},
    {"other drive", "D:\\x.exe", cd, "D:\\x.exe", true},
    {"drive letter to C", "C:\\x", driveC, "C:\\x", true},
    {"web address", "http://www.example.com/", driveC, "http://www.example.com/", false},
    {"sub-menu", "ORVA01.INI", cd, "ORVA01.INI", false},
    {"exit button", "", driveC, "", false},
    {"ftp", "ftp://example.com/a", cd, "ftp://example.com/a", true},
    {"program directory file", "%notes.txt", driveC, "%notes.txt", true},
};

TEST(CommandStageModel, TargetPairMovesTheCommand) {
    for (const TargetCase& c : kTargetCases) {
        Stage s(c.command);
        s.stage.chooseTarget(c.target);
        EXPECT_EQ(s.page.box, c.result) << c.name;
        // The new target is kept even when the command could not be moved, so it holds for the
        // next build.
        EXPECT_EQ(s.stage.target(), c.target) << c.name;
        if (c.message) {
            ASSERT_EQ(s.layer.shown.size(), 1u) << c.name;
            EXPECT_EQ(s.layer.shown[0],
                      (ScriptedWindowLayer::Shown{ScriptedWindowLayer::Kind::message,
                                                  "Could not change Command:\rUnrecognised "
                                                  "Command",
                                                  "Orvanta Setup Wizard", MessageIcon::none}))
                << c.name;
            // The refusal must not write the box even with its old text, because setCommand would
            // leave an entry in the log.
            EXPECT_TRUE(s.page.log.empty()) << c.name;
        } else {
            EXPECT_TRUE(s.layer.shown.empty()) << c.name;
        }
    }
}

TEST(CommandStageModel, TargetRoundTripAndLaterBuilds) {
    Stage s("\\docs\\a.doc");
    EXPECT_EQ(s.stage.target(), cd);
    s.stage.chooseTarget(driveC);
    EXPECT_EQ(s.page.box, "C:\\docs\\a.doc");
    s.stage.chooseTarget(cd);
    EXPECT_EQ(s.page.box, "\\docs\\a.doc");
    // The target stays for the next build.
    s.stage.chooseTarget(driveC);
    // The target does not turn the picked drive into C: the path from G: stays whole, where the CD
    // target would give "\setup\demo.exe".
    s.chooser.answers = {picked("G:\\setup", "demo.exe")};
    s.stage.choose(CommandChoice::startProgram);
    EXPECT_EQ(s.page.box, "G:\\setup\\demo.exe");
}

// The CD root is drive H:. A file or directory picked elsewhere with the CD
// target keeps the command the choice builds, and the page says beside it
// that it is not on the CD; moving it to drive C and back tells it again.
TEST(CommandStageModel, ItemsOutsideTheCdRootAreToldBesideTheCommand) {
    struct Case {
        const char* name;
        CommandChoice choice;
        FileLocationResult answer;
        CommandTarget target;
        std::string command;
        std::string note;
    };
    const auto program = CommandChoice::startProgram;
    const auto directory = CommandChoice::openDirectory;
    // The drive letter is compared without regard to case. The root "H:\" and the outside
    // directory "D:\" both give the command "\", so only the note tells them apart. With the
    // driveC target the note is empty wherever the item lies.
    const Case cases[] = {
        {"file under the root", program, picked("H:\\setup", "setup.exe"), cd, "\\setup\\setup.exe",
         ""},
        {"letter in lower case", program, picked("h:\\setup", "setup.exe"), cd,
         "\\setup\\setup.exe", ""},
        {"file under the root, on C:", program, picked("H:\\setup", "setup.exe"), driveC,
         "H:\\setup\\setup.exe", ""},
        {"file outside", program, picked("C:\\home\\a\\tools", "x.exe"), cd,
         "\\home\\a\\tools\\x.exe", kFileNotOnCdNote},
        {"file outside, on C:", program, picked("C:\\home\\a\\tools", "x.exe"), driveC,
         "C:\\home\\a\\tools\\x.exe", ""},
        {"directory under the root", directory, picked("H:\\Docs", ""), cd, "\\Docs\\", ""},
        {"the root itself", directory, picked("H:\\", ""), cd, "\\", ""},
        {"directory outside", directory, picked("D:\\", ""), cd, "\\", kDirectoryNotOnCdNote},
        {"directory outside, on C:", directory, picked("C:\\tmp", ""), driveC, "C:\\tmp\\", ""},
        {"sub-menus are names, never on a drive", CommandChoice::openSubMenu,
         picked("C:\\elsewhere", "orva_01.ini"), cd, "orva_01.ini", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        s.stage.setCdDrive("H:");
        if (c.target != cd)
            s.stage.chooseTarget(c.target);
        s.chooser.answers = {c.answer};
        // Planted after the target is chosen, so that a row expecting an empty note passes only if
        // the choice itself clears it.
        s.page.offDiscNote = "stale";
        s.stage.choose(c.choice);
        EXPECT_EQ(s.page.box, c.command);
        EXPECT_EQ(s.page.offDiscNote, c.note);
    }

    Stage s;
    s.stage.setCdDrive("H:");
    s.chooser.answers = {picked("C:\\tools", "x.exe")};
    s.stage.choose(program);
    EXPECT_EQ(s.page.offDiscNote, kFileNotOnCdNote);
    s.stage.chooseTarget(driveC);
    EXPECT_EQ(s.page.box, "C:\\tools\\x.exe");
    EXPECT_EQ(s.page.offDiscNote, "");
    s.stage.chooseTarget(cd);
    EXPECT_EQ(s.page.box, "\\tools\\x.exe");
    EXPECT_EQ(s.page.offDiscNote, kFileNotOnCdNote);
    // A cancelled choice leaves the note as it was; a new command replaces it.
    s.chooser.answers = {kCancelled};
    s.stage.choose(program);
    EXPECT_EQ(s.page.offDiscNote, kFileNotOnCdNote);
    // Creating an exit button opens no dialog, so it needs no queued answer; the cancelled choice
    // before it has used up the last one.
    s.stage.choose(CommandChoice::createExit);
    EXPECT_EQ(s.page.offDiscNote, "");

    // Without a CD drive nothing is said.
    Stage plain;
    plain.chooser.answers = {picked("C:\\tools", "x.exe")};
    plain.page.offDiscNote = "";
    plain.stage.choose(program);
    EXPECT_EQ(plain.page.offDiscNote, "");
}

} // namespace
} // namespace orv
