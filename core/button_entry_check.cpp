/*
 * Vets a button's caption and command before they are stored, starting from a result that says
 * store and turning it into a return to the dialog when the user answers No.
 */
#include "core/button_entry_check.h"

#include "core/application_titles.h"
#include "core/command_syntax.h"
#include "core/command_texts.h"

namespace orv {

ButtonEntryCheck checkButtonEntry(const std::string& caption, const std::string& command,
                                  WindowLayer& layer) {
    if (caption.empty()) {
        layer.message(kCaptionMissingMessage, kEditorTitle, MessageIcon::none);
        return {EntryOutcome::returnToDialog, EntryFocus::none, command};
    }

    ButtonEntryCheck result{EntryOutcome::store, EntryFocus::none,
                            normaliseCommandSlashes(command)};

    // Tested after the slash step, so "/tools" has become "\tools" and raises no question. An
    // empty command is not counted as lacking the backslash and falls to the next test.
    if (lacksLeadingBackslash(result.command) &&
        !layer.ask(noPathInformationQuestion(), kNoPathInformationTitle, MessageIcon::question)) {
        result.outcome = EntryOutcome::returnToDialog;
        result.focus = EntryFocus::selectWholeCommand;
        return result;
    }

    if (result.command.empty() && !layer.ask(noCommandInformationQuestion(),
                                             kNoCommandInformationTitle, MessageIcon::question)) {
        result.outcome = EntryOutcome::returnToDialog;
        result.focus = EntryFocus::focusCommand;
    }
    return result;
}

} // namespace orv
