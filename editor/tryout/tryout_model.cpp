#include "editor/tryout/tryout_model.h"

#include "checker/cd_names.h"
#include "checker/menu_check_parts.h"
#include "core/bitmap_verdict.h"
#include "core/command_syntax.h"
#include "core/file_names.h"
#include "core/utf8_text.h"
#include "editor/app/editor_messages.h"
#include "show/command_form.h"
#include "show/command_sentence.h"
#include "show/exit_control.h"
#include "show/player_click.h"

#include <filesystem>
#include <fstream>

namespace orv {
namespace {

// The records begin on line 30 of every file the programs write, five lines
// each, the command second: where the edited menu's commands will stand once
// it is saved.
int savedCommandLine(int k) {
    return 30 + 5 * k + 1;
}

// A command may be megabytes long; the text area shows no more of each line
// than fits many times over, so that neither the text nor its layout grows
// with the command.
std::string shownLines(const std::string& text) {
    std::string shown;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t length = end - start;
        const bool carriageReturn = length > 0 && text[end - 1] == '\r';
        length -= carriageReturn ? 1 : 0;
        if (length > TryoutModel::kLongestShownLine) {
            length = TryoutModel::kLongestShownLine;
            // Never cut a character of several UTF-8 bytes in two.
            while (length > 0 && isUtf8Continuation(text[start + length]))
                --length;
            shown.append(text, start, length);
            shown += "...";
        } else {
            shown.append(text, start, length);
        }
        if (carriageReturn)
            shown += '\r';
        if (end < text.size())
            shown += '\n';
        start = end + 1;
    }
    return shown;
}

} // namespace

std::string testRunTitle(const std::string& caption) {
    return caption.empty() ? "Test Run" : "Test Run - " + caption;
}

// The size comes from the picture as loaded, never from the header alone: a
// header may claim a size its pixels cannot fill, and a window of that size
// would take gigabytes and lie beyond the screen. What does not load shows the
// placeholder at the placeholder's size, as on the canvas.
TryoutModel::Background TryoutModel::findBackground(const std::string& name) {
    Background background;
    if (!isBareFileName(name))
        return background;
    DirectoryIndex names;
    const check::NameLookup lookup = check::lookUpName(names, m_directory, name);
    if (!lookup.found || lookup.isDirectory)
        return background;
    // Judged by the same rule and within the same limit as the canvas shows
    // a bitmap, so that the two agree on every file.
    const std::string path = pathInDirectory(m_directory, lookup.onDisk);
    const BitmapFileVerdict judged = judgeBitmapFile(path, false);
    if (!judged.readWhole || !judged.verdict.loadable)
        return background;
    const std::optional<PictureSize> size =
        m_loadPicture ? m_loadPicture(path) : m_layer.pictureSize(path);
    if (!size)
        return background;
    return {path, size->width, size->height};
}

TryoutModel::TryoutModel(WindowLayer& layer, std::string directory, std::string cdRoot)
    : m_layer(layer), m_directory(std::move(directory)),
      m_cdRoot(cdRoot.empty() ? m_directory : std::move(cdRoot)) {}

void TryoutModel::setEditedMenu(const std::string& name, const MenuDefinition& menu) {
    m_editedName = name;
    m_edited = menu;
}

bool TryoutModel::start(const std::string& name) {
    m_ended = false;
    if (openMenu(name))
        return true;
    m_layer.message(messages::kIniNotFound, kEditorTitle, MessageIcon::none);
    return false;
}

bool TryoutModel::openMenu(const std::string& name) {
    if (!isBareFileName(name))
        return false;
    std::string onDisk = name;
    if (m_editedName && foldNameCase(*m_editedName) == foldNameCase(name)) {
        m_menu = m_edited;
        m_lines.reset();
        onDisk = *m_editedName;
    } else {
        DirectoryIndex names;
        const check::NameLookup lookup = check::lookUpName(names, m_directory, name);
        if (!lookup.found || lookup.isDirectory)
            return false;
        // No real menu comes near the limit; a larger file is not read at all.
        std::error_code error;
        const auto size =
            std::filesystem::file_size(pathInDirectory(m_directory, lookup.onDisk), error);
        if (error || size > kLargestFileRead)
            return false;
        const ReadResult read = readMenuDefinition(MenuDefinition{}, m_directory, lookup.onDisk);
        if (read.status != ReadStatus::found)
            return false;
        m_menu = read.definition;
        m_lines = read.lines;
        onDisk = lookup.onDisk;
    }
    const Background background = findBackground(m_menu.backgroundFile);
    const int tpp = m_layer.twipsPerPixel();
    m_scene = layOutScene(m_menu, background.width, background.height, m_layer.screenWidthTwips(),
                          m_layer.screenHeightTwips(), tpp);
    m_scene.menuName = onDisk;
    m_scene.backgroundPath = background.path;
    m_text = m_menu.defaultText;
    m_lastTarget.reset();
    return true;
}

std::string TryoutModel::commandFindings(int k, const check::NameLookup* cdPath) const {
    const MenuButton& button = m_menu.buttons[static_cast<std::size_t>(k)];
    check::MenuContext context;
    context.menuDirectory = m_directory;
    context.root = m_cdRoot;
    context.displayName = m_scene.menuName;
    context.reachSubMenu = [this, names = context.names](const std::string& name,
                                                         std::string& nameOnDisk) {
        const check::NameLookup lookup = check::lookUpName(*names, m_directory, name);
        if (!lookup.found)
            return std::string("names no file in the menu directory");
        nameOnDisk = lookup.onDisk;
        return lookup.isDirectory ? std::string("cannot be read") : std::string();
    };
    const int line =
        m_lines ? m_lines->buttons[static_cast<std::size_t>(k)].command : savedCommandLine(k);
    std::vector<check::Finding> found;
    check::MenuFindings findings(context.displayName, found);
    check::checkCommand(context, check::buttonLabel(k, button), button.command, line, findings,
                        cdPath);
    std::string text;
    for (const check::Finding& finding : found)
        text += "\r\n" + check::formatFinding(finding);
    return text;
}

TryoutModel::Outcome TryoutModel::clickButton(int k) {
    if (m_ended || k < 0 || k >= m_scene.buttonCount)
        return Outcome::stays;
    const MenuButton& button = m_menu.buttons[static_cast<std::size_t>(k)];
    const check::CommandForm form = check::commandForm(button.command);
    if (form == check::CommandForm::exitButton || button.exitOnClick != 0) {
        m_ended = true;
        return Outcome::runEnded;
    }
    if (form == check::CommandForm::subMenu && matchesMenuFileMask(button.command) &&
        openMenu(button.command))
        return Outcome::menuOpened;

    // A "\" path is looked up once, for the sentence and the findings both.
    std::optional<check::NameLookup> cdPath;
    if (form == check::CommandForm::cdPath) {
        DirectoryIndex names;
        cdPath = check::lookUpCdPath(names, m_cdRoot, button.command);
    }
    const TargetKind kind =
        targetKind(button.command, cdPath && cdPath->found && cdPath->isDirectory);
    m_text = shownLines(commandSentence(button.command, button.argument, kind) +
                        commandFindings(k, cdPath ? &*cdPath : nullptr));
    m_lastTarget = Target{Target::Kind::button, k};
    return Outcome::stays;
}

void TryoutModel::pointerOver(Target target) {
    if (m_ended || m_lastTarget == target)
        return;
    m_lastTarget = target;
    // The player's own rule: a button's description, else the default text.
    m_text = textUnderPointer(m_menu, target.kind == Target::Kind::button ? target.slot : -1);
}

TryoutModel::Outcome TryoutModel::clickControl(int x) {
    if (m_ended)
        return Outcome::stays;
    if (controlHalfAt(x) == ControlHalf::minimise)
        return Outcome::minimise;
    m_ended = true;
    return Outcome::runEnded;
}

TryoutModel::Outcome TryoutModel::escape() {
    m_ended = true;
    return Outcome::runEnded;
}

} // namespace orv
