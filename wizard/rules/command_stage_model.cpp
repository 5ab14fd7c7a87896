/*
 * Turns the author's choice on the command stage into a command string and passes it to the view.
 * choose runs the choice, through the location chooser or an input box where needed, and writes a
 * result only if there is one. It remembers a command picked off the CD with its note, which
 * chooseTarget uses to show the note again when switching brings that same command back.
 */
#include "wizard/rules/command_stage_model.h"

#include "core/application_titles.h"

#include <cctype>

namespace orv {

// Directory mode ignores the file name, so an empty one stops only the other two modes.
std::optional<std::string>
commandFromLocation(FileLocationMode mode, const FileLocationResult& result, CommandTarget target) {
    if (result.cancelled)
        return std::nullopt;
    switch (mode) {
    case FileLocationMode::file:
        if (result.fileName.empty())
            return std::nullopt;
        return buildFileCommand(result.directory, result.fileName, target);
    case FileLocationMode::directory:
        return buildDirectoryCommand(result.directory, target);
    case FileLocationMode::subMenu:
        if (result.fileName.empty())
            return std::nullopt;
        return result.fileName;
    }
    return std::nullopt;
}

CommandStageModel::CommandStageModel(WindowLayer& layer, FileLocationChooser& chooser,
                                     CommandStageView& view)
    : m_layer(layer), m_chooser(chooser), m_view(view) {}

void CommandStageModel::choose(CommandChoice choice) {
    // This return also ends the round if the view reports the selection made by selectTypedChoice
    // as a new choice.
    if (choice == CommandChoice::typed)
        return;
    const Built built = run(choice);
    // An empty string still counts as a command: createExit writes a blank one and completes,
    // while no value leaves the box untouched.
    if (built.command) {
        m_view.setCommand(*built.command);
        // A command without a note clears the remembered one, so an old note cannot return.
        m_offDiscCommand = built.offDiscNote.empty() ? std::string() : *built.command;
        m_offDiscNote = built.offDiscNote;
        m_view.showOffDiscNote(built.offDiscNote);
    }
    m_view.selectTypedChoice();
    if (built.command)
        complete();
}

CommandStageModel::Built CommandStageModel::fromLocation(FileLocationMode mode) {
    const FileLocationResult result = m_chooser.chooseLocation(mode);
    Built built{commandFromLocation(mode, result, m_target), ""};
    // With "H:" set, "h:\GAMES" counts as on the CD and "C:\GAMES" does not. The casts keep
    // toupper defined for characters above 127.
    const bool onCdDrive = result.directory.size() >= 2 && m_cdDrive.size() == 2 &&
                           std::toupper(static_cast<unsigned char>(result.directory[0])) ==
                               std::toupper(static_cast<unsigned char>(m_cdDrive[0])) &&
                           result.directory[1] == ':';
    if (built.command && mode != FileLocationMode::subMenu && m_target == CommandTarget::cd &&
        !m_cdDrive.empty() && !onCdDrive)
        built.offDiscNote =
            mode == FileLocationMode::file ? kFileNotOnCdNote : kDirectoryNotOnCdNote;
    return built;
}

CommandStageModel::Built CommandStageModel::run(CommandChoice choice) {
    switch (choice) {
    case CommandChoice::startProgram:
        return fromLocation(FileLocationMode::file);
    case CommandChoice::openDirectory:
        return fromLocation(FileLocationMode::directory);
    case CommandChoice::openInternetSite: {
        std::string address =
            m_layer.input(kInternetAddressPrompt, kInternetAddressTitle, kInternetAddressTemplate);
        if (address.empty())
            return {};
        return {address, ""};
    }
    case CommandChoice::createExit:
        return {std::string(), ""};
    case CommandChoice::openSubMenu:
        return fromLocation(FileLocationMode::subMenu);
    case CommandChoice::typed:
        break;
    }
    return {};
}

void CommandStageModel::complete() {
    // The red lasts as long as the message call, and the flash starts after the usual colours are
    // back.
    m_view.showCompletionColours(true);
    m_layer.message(kCommandCreatedMessage, kWizardTitle, MessageIcon::none);
    m_view.showCompletionColours(false);
    m_view.startCommandFlash();
}

void CommandStageModel::chooseTarget(CommandTarget target) {
    // Stored before the command is tested, so later choices use the new target even if this
    // command cannot be switched.
    m_target = target;
    const SwitchedCommand switched = switchCommandTarget(m_view.command(), target);
    if (!switched.recognised) {
        m_layer.message(kCommandNotChangedMessage, kWizardTitle, MessageIcon::none);
        return;
    }
    if (switched.command != m_view.command())
        m_view.setCommand(switched.command);
    // Comes after setCommand, because a change of the box hides the note.
    m_view.showOffDiscNote(!m_offDiscCommand.empty() && switched.command == m_offDiscCommand
                               ? m_offDiscNote
                               : std::string());
}

} // namespace orv
