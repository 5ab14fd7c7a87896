#pragma once

#include "core/command_syntax.h"
#include "core/window_layer.h"
#include "wizard/files/file_location.h"

#include <optional>
#include <string>

namespace orv {

// The six choices of the command stage, Option5(0..5). The first five act as
// buttons; the last is the resting state that shows the command box.
enum class CommandChoice : int {
    startProgram = 0,
    openDirectory = 1,
    openInternetSite = 2,
    createExit = 3,
    openSubMenu = 4,
    typed = 5,
};

// The command that a File Location answer gives in a mode, or nothing when
// the choice stops: a cancelled dialog, or an empty file name where a file
// is wanted. A sub-menu gives the file name alone, unchecked.
std::optional<std::string>
commandFromLocation(FileLocationMode mode, const FileLocationResult& result, CommandTarget target);

// What the command stage needs from its page.
class CommandStageView {
  public:
    virtual ~CommandStageView() = default;
    // The command box Text4.
    virtual std::string command() const = 0;
    virtual void setCommand(const std::string& command) = 0;
    // Selects Option5(5), "Use the command I specify below:".
    virtual void selectTypedChoice() = 0;
    // The command box's text and Option5(5)'s caption in red, or back in
    // their usual colours.
    virtual void showCompletionColours(bool red) = 0;
    // The command box's flash: red, normal, red, normal at 100 ms steps.
    virtual void startCommandFlash() = 0;
    // The line beside the command box that tells a picked file or directory
    // is not on the CD; an empty text hides it. The page hides it whenever
    // the command box changes, so the stage shows it after each change.
    virtual void showOffDiscNote(const std::string& text) { (void)text; }
};

// Stage 5, "Button n - Command": builds the working button's command from the
// author's choices into the command box, and moves it between the CD and
// drive C with the target pair.
class CommandStageModel {
  public:
    CommandStageModel(WindowLayer& layer, FileLocationChooser& chooser, CommandStageView& view);

    // Option5(choice) was selected. Whatever happens, Option5(5) is selected
    // again afterwards; a choice that stops leaves the command box as it was.
    void choose(CommandChoice choice);
    // Option6(0) (cd) or Option6(1) (driveC) was selected. A command that
    // cannot be moved stays as it was, with a message; the target changes
    // all the same.
    void chooseTarget(CommandTarget target);
    CommandTarget target() const { return m_target; }

    // The drive letter ("H:") of the CD root. A file or directory picked on
    // another drive with the CD target still gives the command the choice
    // builds, and the page says beside it that it is not on the CD. Without
    // a letter nothing is said.
    void setCdDrive(std::string letter) { m_cdDrive = std::move(letter); }

  private:
    struct Built {
        std::optional<std::string> command;
        std::string offDiscNote;
    };
    Built run(CommandChoice choice);
    Built fromLocation(FileLocationMode mode);
    void complete();

    WindowLayer& m_layer;
    FileLocationChooser& m_chooser;
    CommandStageView& m_view;
    CommandTarget m_target = CommandTarget::cd;
    std::string m_cdDrive;
    // The last command built from outside the CD with the CD target, and
    // what the page said of it, so that moving it to drive C and back tells
    // it again.
    std::string m_offDiscCommand;
    std::string m_offDiscNote;
};

inline constexpr const char* kCommandCreatedMessage =
    "Orvanta Setup Wizard has created your\rcommand.\r\rPlease note that this command will be "
    "blank\rif you chose to create an Exit button.";
inline constexpr const char* kCommandNotChangedMessage =
    "Could not change Command:\rUnrecognised Command";
inline constexpr const char* kFileNotOnCdNote = "Please note: this file is not on your CD.";
inline constexpr const char* kDirectoryNotOnCdNote =
    "Please note: this directory is not on your CD.";
inline constexpr const char* kInternetAddressTitle = "Open Internet Address";
inline constexpr const char* kInternetAddressPrompt =
    "Type the internet address you wish to enter. Please enter the full address, including "
    "page. E.G.:\r\rhttp://www.example.com/products/index.html";
inline constexpr const char* kInternetAddressTemplate = "http://www.YOURSITE.example/YOURPAGE.html";

} // namespace orv
