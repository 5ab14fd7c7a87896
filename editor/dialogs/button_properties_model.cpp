/*
 * Holds one menu button's properties while they are edited. The constructor copies the caption
 * from the canvas and the rest from the button table into m_entry, and editing changes that copy
 * alone. confirm() checks the copy, may swap its command for the CD form, and only then writes to
 * the canvas and the table, so a refused or cancelled entry is not stored. Messages, questions and
 * screen sizes go through the window layer, which keeps this code free of widgets.
 */
#include "editor/dialogs/button_properties_model.h"

#include "core/application_titles.h"
#include "core/command_texts.h"
#include "core/disc_folders.h"
#include "editor/dialogs/bitmap_lookup.h"

#include <algorithm>

namespace orv {

// The slot is clamped before the body indexes the table with it: with 20 slots, -1 becomes 0 and
// 25 becomes 19.
ButtonPropertiesModel::ButtonPropertiesModel(WindowLayer& layer, CanvasModel& canvas,
                                             std::array<MenuButton, kButtonSlots>& buttons,
                                             const std::string& programDirectory, int slot)
    : m_layer(layer), m_canvas(canvas), m_buttons(buttons),
      m_slot(std::clamp(slot, 0, kButtonSlots - 1)) {
    const MenuButton& button = m_buttons[m_slot];
    m_entry = {canvas.state().slot(m_slot).caption, button.command, button.argument,
               button.description, button.exitOnClick != 0};
    if (m_entry.caption.empty())
        m_entry.caption = firstBitmapName(programDirectory).value_or("");
}

TwipPoint ButtonPropertiesModel::place(double outerWidth, double outerHeight) {
    return placeAtRightEdge(m_layer.screenWidthTwips(), m_layer.screenHeightTwips(), outerWidth,
                            outerHeight, m_layer.twipsPerPixel());
}

TwipPoint ButtonPropertiesModel::cardPlace(double outerWidth) {
    return placeAtTopRight(m_layer.screenWidthTwips(), outerWidth, m_layer.twipsPerPixel());
}

std::string cdFormQuestion(const std::string& command, const std::string& form) {
    return "This command reaches into your CD's folder by a full path:\r" + command +
           "\r\rOn the CD it will be found as:\r" + form +
           "\r\rWould you like to use the CD path instead?";
}

void ButtonPropertiesModel::offerCdForm() {
    if (m_cd.root.empty())
        return;
    const std::string& command = m_entry.command;
    // The drive table is read only for a command that names a drive.
    const bool namesDrive = command.size() >= 2 && command[1] == ':';
    // Calling an empty std::function throws, so an unset driveLetter gives an empty drive instead.
    // "H:\setup.exe" names a drive by its second character; "\setup.exe" does not.
    const std::string drive = namesDrive && m_cd.driveLetter ? m_cd.driveLetter() : "";
    const std::optional<std::string> form = cdFormOfCommand(command, m_cd.root, drive);
    if (form && m_layer.ask(cdFormQuestion(command, *form), kCdFormTitle, MessageIcon::question))
        m_entry.command = *form;
}

ButtonEntryCheck ButtonPropertiesModel::confirm() {
    ButtonEntryCheck check = checkButtonEntry(m_entry.caption, m_entry.command, m_layer);
    m_entry.command = check.command;
    if (check.outcome != EntryOutcome::store)
        return check;
    // Has to come before the writes below, because a Yes replaces m_entry.command, which they
    // store.
    offerCdForm();

    m_canvas.setCaption(m_slot, m_entry.caption);
    MenuButton& button = m_buttons[m_slot];
    button.exitOnClick = m_entry.exitOnClick ? 1 : 0;
    button.command = m_entry.command;
    button.argument = m_entry.argument;
    button.description = m_entry.description;
    m_canvas.showText(m_entry.description);
    return check;
}

void ButtonPropertiesModel::showCommandInfo() {
    m_layer.message(quickInfoOnCommand(), kEditorTitle, MessageIcon::information);
}

void ButtonPropertiesModel::showArgumentInfo() {
    m_layer.message(quickInfoOnArgument(), kEditorTitle, MessageIcon::information);
}

} // namespace orv
