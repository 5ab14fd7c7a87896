#pragma once

#include "core/window_layer.h"

#include <string>

namespace orv {

enum class EntryOutcome { store, returnToDialog };

// What the Button Properties dialog does with its command box when it stays
// open after a No.
enum class EntryFocus {
    none,               // leave the focus where it is
    selectWholeCommand, // focus the command box with its whole text selected
    focusCommand,       // focus the command box
};

struct ButtonEntryCheck {
    EntryOutcome outcome = EntryOutcome::store;
    EntryFocus focus = EntryFocus::none;
    // The command as the dialog must show it from now on. After the caption
    // check it is the command as typed; from the slash step on it is the
    // slash-normalised command, also when the dialog stays open.
    std::string command;
};

// The checks run when the author confirms the Button Properties dialog, in
// this order, asking through `layer` with the editor's title:
//   1. an empty caption is refused with a message, and nothing else is looked
//      at (the command keeps its slashes);
//   2. the command's slashes are normalised;
//   3. a command that does not begin with "\" raises the "No Path
//      Information" note, and No returns to the dialog;
//   4. an empty command raises the "No Command Information" question, and No
//      returns to the dialog.
// Steps 3 and 4 exclude each other, so at most one question is asked. Never
// fails on any text.
ButtonEntryCheck checkButtonEntry(const std::string& caption, const std::string& command,
                                  WindowLayer& layer);

} // namespace orv
