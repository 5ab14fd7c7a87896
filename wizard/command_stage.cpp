/*
 * Turns a choice on the command stage into a command string and shows it in the view. choose()
 * passes the choice to run(), which asks the location dialog or an input box and gives no value
 * when there is nothing to use; a result is set in the view and announced by complete(). m_target
 * decides how file and directory commands are built, and chooseTarget() also switches the command
 * already in the view.
 */
#include "command_stage.h"

#include "application_titles.h"

namespace orv {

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
        // A sub-menu command is the bare file name; the directory and the target play no part.
        return result.fileName;
    }
    return std::nullopt;
}

CommandStage::CommandStage(WindowLayer& layer, FileLocationChooser& chooser, CommandStageView& view)
    : m_layer(layer), m_chooser(chooser), m_view(view) {}

void CommandStage::choose(CommandChoice choice) {
    if (choice == CommandChoice::typed)
        return;
    const std::optional<std::string> command = run(choice);
    if (command)
        m_view.setCommand(*command);
    // Done after a cancelled dialog too, so the view does not stay on a choice that gave nothing;
    // choose() returns at once for the typed choice.
    m_view.selectTypedChoice();
    if (command)
        complete();
}

std::optional<std::string> CommandStage::run(CommandChoice choice) {
    switch (choice) {
    case CommandChoice::startProgram:
        return commandFromLocation(FileLocationMode::file,
                                   m_chooser.chooseLocation(FileLocationMode::file), m_target);
    case CommandChoice::openDirectory:
        return commandFromLocation(FileLocationMode::directory,
                                   m_chooser.chooseLocation(FileLocationMode::directory), m_target);
    case CommandChoice::openInternetSite: {
        std::string address =
            m_layer.input(kInternetAddressPrompt, kInternetAddressTitle, kInternetAddressTemplate);
        if (address.empty())
            return std::nullopt;
        return address;
    }
    case CommandChoice::createExit:
        // An empty string is a present value, unlike std::nullopt, so choose() sets it in the view
        // and completes it.
        return std::string();
    case CommandChoice::openSubMenu:
        return commandFromLocation(FileLocationMode::subMenu,
                                   m_chooser.chooseLocation(FileLocationMode::subMenu), m_target);
    case CommandChoice::typed:
        break;
    }
    return std::nullopt;
}

void CommandStage::complete() {
    m_view.showCompletionColours(true);
    m_layer.message(kCommandCreatedMessage, kWizardTitle, MessageIcon::none);
    m_view.showCompletionColours(false);
    m_view.startCommandFlash();
}

void CommandStage::chooseTarget(CommandTarget target) {
    // Stored before the switch, so later choices use the new target even when the present command
    // is not recognised and stays as it is.
    m_target = target;
    const SwitchedCommand switched = switchCommandTarget(m_view.command(), target);
    if (!switched.recognised) {
        m_layer.message(kCommandNotChangedMessage, kWizardTitle, MessageIcon::none);
        return;
    }
    if (switched.command != m_view.command())
        m_view.setCommand(switched.command);
}

} // namespace orv
