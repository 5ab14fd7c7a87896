#include "editor/app/editor_model.h"

#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/menu_file.h"
#include "core/number_text.h"
#include "core/twips.h"
#include "editor/app/command_line.h"
#include "editor/app/editor_messages.h"
#include "editor/canvas/button_readjustment.h"

#include <filesystem>

namespace orv {

EditorModel::EditorModel(WindowLayer& layer, std::string programDirectory, int twipsPerPixel)
    : m_layer(layer), m_directory(std::move(programDirectory)),
      m_twipsPerPixel(twipsPerPixel > 0 ? twipsPerPixel : 15), m_panel(layer, m_directory),
      m_canvas(layer, m_directory, m_panel.flags(), m_panel.settings(), m_buttons),
      m_preview(layer, m_panel, m_canvas),
      m_interaction(m_canvas, m_panel.settings(), m_panel.flags(), layer) {
    m_panel.layoutCanvas = [this] { m_canvas.layoutCanvas(); };
    m_panel.playAnimationPreview = [this] { m_preview.playAnimationPreview(); };
    m_interaction.setObserver(this);
    m_interaction.firstButtonMovedBy = [this](double dx, double dy) {
        m_preview.firstButtonMovedBy(dx, dy);
    };
    m_interaction.firstButtonPutAt = [this](double left, double top) {
        m_preview.firstButtonPutAt(left, top);
    };
}

EditorModel::~EditorModel() {
    m_interaction.setObserver(nullptr);
}

MenuPlaces EditorModel::places() {
    return {m_panel, m_canvas, m_buttons, m_colour, m_twipsPerPixel};
}

StartUpOutcome EditorModel::editorStartUp(const std::optional<std::string>& argument,
                                          const std::function<bool()>& anotherInstanceRunning) {
    m_helpFile = pathInDirectory(m_directory, messages::kHelpFile);
    flags().loadingInProgress = true;
    if (anotherInstanceRunning && anotherInstanceRunning()) {
        m_layer.message(messages::kAnotherEditorRunning + m_directory +
                            messages::kAnotherEditorRunningEnd,
                        kEditorTitle, MessageIcon::information);
        return StartUpOutcome::anotherInstanceRunning;
    }
    if (m_layer.screenHeightTwips() < 590.0 * m_twipsPerPixel) {
        m_layer.message(messages::kResolutionTooLow, kEditorTitle, MessageIcon::none);
        return StartUpOutcome::resolutionTooLow;
    }
    m_panel.hideInformation();
    if (argument) {
        m_currentMenuFile = fileNameFromCommandLine(*argument);
        m_panel.changeIniName(m_currentMenuFile);
    } else {
        m_currentMenuFile = PanelModel::kDefaultIniName;
    }
    flags().backgroundReloadPending = true;
    m_canvas.createCanvas();
    readCurrentMenu();
    checkFirstUse();
    if (m_view)
        m_view->showPanelOnTop(panelPlace());
    flags().loadingInProgress = false;
    m_layer.yieldOnce();
    m_canvas.layoutCanvas();
    readjustFirstButton();
    flags().modified = false;
    startHistory();
    return StartUpOutcome::running;
}

PixelPlace EditorModel::panelPlace() {
    const double topTwips = (m_layer.screenHeightTwips() - PanelModel::kHeightTwips) / 2;
    const auto pixels = [this](double twips) {
        return static_cast<int>(roundHalfEven(twips / m_twipsPerPixel));
    };
    return {0, pixels(topTwips), pixels(PanelModel::kWidthTwips), pixels(PanelModel::kHeightTwips)};
}

bool EditorModel::readCurrentMenu() {
    ReadResult result;
    if (isBareFileName(m_currentMenuFile))
        result = readMenuDefinition(withRestingFirstButton(currentMenuDefinition(places())),
                                    m_directory, m_currentMenuFile);
    if (result.status == ReadStatus::notFound) {
        m_layer.message(messages::kIniNotFound, kEditorTitle, MessageIcon::none);
        return false;
    }
    spreadMenuDefinition(result.definition);
    m_preview.menuReplaced();
    m_panel.changeIniName(m_currentMenuFile);
    return true;
}

void EditorModel::setCdRoot(std::string root, std::function<std::string()> cdDrive) {
    m_cdRoot = std::move(root);
    m_cdDrive = std::move(cdDrive);
}

void EditorModel::checkFirstUse() {
    const std::string flagFile = m_firstUseFlagFile.value_or(
        resolvePathInDirectory(m_directory, messages::kFirstUseFlagFile));
    std::error_code error;
    if (std::filesystem::exists(flagFile, error))
        return;
    m_panel.showInformation();
    m_layer.message(messages::kFirstUse, messages::kFirstUseTitle, MessageIcon::information);
    // Written as a menu is saved, so that a dangling link under the flag's
    // name is replaced instead of followed out of the program directory. A
    // flag file that cannot be written only means the message shows again at
    // the next start.
    replaceFileAtomically(flagFile, messages::kFirstUseFlagContent);
}

void EditorModel::readjustFirstButton() {
    const CanvasState& state = m_canvas.state();
    const ReadjustedPosition moved = readjustOffCanvasButtons(
        state.slots[0].rect.left, state.slots[0].rect.top, state.window.width, state.window.height);
    if (!moved.changed)
        return;
    m_canvas.setFirstButtonPosition(moved.left, moved.top);
    m_canvas.layoutCanvas();
    m_layer.message(messages::kButtonsReadjusted, kEditorTitle, MessageIcon::none);
}

void EditorModel::openMenu() {
    if (flags().modified &&
        m_layer.ask(messages::kSaveChangesQuestion, kEditorTitle, MessageIcon::question))
        saveMenu();
    const std::string remembered = m_currentMenuFile;
    OpenDialogAnswer answer;
    if (m_view)
        answer = m_view->runOpenDialog(openDialogContents(m_layer, m_directory, m_currentMenuFile));
    switch (answer.closed) {
    case OpenDialogAnswer::Closed::open:
        m_currentMenuFile = answer.name;
        break;
    case OpenDialogAnswer::Closed::cancel:
        m_currentMenuFile.clear();
        break;
    case OpenDialogAnswer::Closed::windowFrame:
        break;
    }
    bool read = false;
    if (!m_currentMenuFile.empty()) {
        flags().loadingInProgress = true;
        read = readCurrentMenu();
    } else {
        m_currentMenuFile = remembered;
    }
    flags().loadingInProgress = false;
    m_layer.yieldOnce();
    m_canvas.layoutCanvas();
    flags().modified = false;
    // Steps taken on another menu cannot be taken back on this one. When
    // nothing was read the menu is the one the steps were taken on.
    if (read)
        startHistory();
}

void EditorModel::saveMenu() {
    const MenuDefinition definition = gatherMenuDefinition();
    const std::string name = m_panel.saveFileName();
    // A name with path information would write outside the program
    // directory; it fails like any other name that cannot be written.
    WriteOutcome outcome{WriteStatus::writeFailed, 0, {}};
    if (isBareFileName(name))
        outcome = writeMenuDefinition(definition, resolvePathInDirectory(m_directory, name),
                                      editorWriter());
    switch (outcome.status) {
    case WriteStatus::written:
        flags().modified = false;
        m_layer.message(messages::kMenuSaved, kEditorTitle, MessageIcon::none);
        break;
    case WriteStatus::buildFailed:
        m_layer.message(buildFailedMessage(outcome), kEditorTitle, MessageIcon::none);
        break;
    case WriteStatus::writeFailed:
        m_layer.message(messages::kUnableToWrite, kEditorTitle, MessageIcon::none);
        break;
    }
}

bool EditorModel::exitEditor() {
    if (!m_exitAgreed && flags().modified)
        m_exitAgreed = m_layer.ask(messages::kConfirmScrap, messages::kConfirmScrapTitle,
                                   MessageIcon::question);
    return m_exitAgreed || !flags().modified;
}

void EditorModel::showHelp() {
    if (m_helpFile.empty())
        m_helpFile = pathInDirectory(m_directory, messages::kHelpFile);
    // Looked up at each request: the help file may arrive, or change its
    // letter case, while the editor runs.
    const std::string helpPath = resolvePathInDirectory(m_directory, messages::kHelpFile);
    if (!m_layer.fileExists(helpPath)) {
        m_layer.message(messages::kHelpMissing, kEditorTitle, MessageIcon::none);
        return;
    }
    if (!m_view)
        return;
    const std::string name = std::filesystem::path(helpPath).filename().string();
    m_view->openHelpFile(helpPath, [this, name](HelpOpening outcome) {
        // The desktop's failures carry the icon the wizard gives them too.
        const MessageIcon icon =
            outcome == HelpOpening::fileMissing ? MessageIcon::none : MessageIcon::information;
        if (const auto text = helpOpeningMessage(outcome, name, messages::kHelpMissing))
            m_layer.message(*text, kEditorTitle, icon);
    });
}

void EditorModel::panelMinimised(bool minimised) {
    if (m_view && m_canvas.state().windowShown)
        m_view->setCanvasWindowShown(!minimised);
}

void EditorModel::startHistory() {
    m_history.start(snapshot());
}

MenuSnapshot EditorModel::snapshot() {
    MenuSnapshot s = takeMenuSnapshot(places());
    if (const auto place = m_preview.firstButtonRestingPlace()) {
        s.firstButtonLeft = place->left;
        s.firstButtonTop = place->top;
        s.definition.firstButtonLeft = firstButtonPixelsFromTwips(place->left, m_twipsPerPixel);
        s.definition.firstButtonTop = firstButtonPixelsFromTwips(place->top, m_twipsPerPixel);
    }
    return s;
}

void EditorModel::recordStep() {
    if (flags().loadingInProgress)
        return;
    m_history.record(snapshot());
}

void EditorModel::takeStep(const std::function<void()>& action) {
    recordStep();
    if (action)
        action();
    recordStep();
}

void EditorModel::undo() {
    recordStep();
    restore(m_history.undo());
}

void EditorModel::redo() {
    recordStep();
    restore(m_history.redo());
}

void EditorModel::restore(const MenuSnapshot* snapshot) {
    if (!snapshot)
        return;
    // The snapshot lives in the history; it is spread before the layout pass
    // yields, since a handler run during a yield may record a step.
    // A preview that still plays would go on moving the buttons to the
    // places of the menu it started on.
    m_preview.menuReplaced();
    flags().loadingInProgress = true;
    restoreMenuSnapshot(*snapshot, places());
    flags().loadingInProgress = false;
    // A text area that shows the default text must show the restored one;
    // a hover shows it again anyway.
    if (m_canvas.state().labelVisible) {
        m_canvas.showText("");
        m_canvas.showText(m_canvas.state().defaultText);
    }
    m_canvas.layoutCanvas();
    // Going back or forth is a change, even when the layout pass found no
    // background and stopped early.
    flags().modified = true;
}

MenuDefinition EditorModel::gatherMenuDefinition() {
    return withRestingFirstButton(orv::gatherMenuDefinition(places()));
}

MenuDefinition EditorModel::withRestingFirstButton(MenuDefinition definition) const {
    if (const auto place = m_preview.firstButtonRestingPlace()) {
        definition.firstButtonLeft = firstButtonPixelsFromTwips(place->left, m_twipsPerPixel);
        definition.firstButtonTop = firstButtonPixelsFromTwips(place->top, m_twipsPerPixel);
    }
    return definition;
}

void EditorModel::spreadMenuDefinition(const MenuDefinition& definition) {
    orv::spreadMenuDefinition(definition, places());
}

} // namespace orv
