#pragma once

#include "platform/system/help_opening.h"

#include <functional>
#include <string>

class QObject;

namespace orv {

// Shows a help file. A plain text file is shown in a read-only window of the
// program's own (see showHelpText), a dialog of `owner` when that is a
// widget; a Windows Help file, which nothing here can show, is only told
// (noReader). Anything else goes to the desktop's opener (xdg-open, found on
// the search path), which shows it with the program the desktop has for its
// type. The path goes to the opener as one argument of its own, never
// through a shell command line, so no character in it can change what runs.
//
// `done` gets the outcome once: at once when the file is missing, shown as
// text or a Windows Help file, or when the opener is missing; otherwise when
// the opener has ended, from the event loop, so the
// program is never held up while the desktop starts a viewer. Nothing is
// reported once `owner` is destroyed.
void openHelpFile(const std::string& path, QObject* owner, std::function<void(HelpOpening)> done);

} // namespace orv
