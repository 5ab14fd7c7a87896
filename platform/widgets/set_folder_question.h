#pragma once

#include <QString>
#include <optional>

namespace orv {

// Asks, in a folder dialog titled `title`, for the set folder of an installed
// program started outside any set folder (setFolderToBeAsked). The dialog
// opens at the folder chosen last, kept in the settings file `settingsFile`,
// or at the home folder when none was chosen or it is gone. Gives the chosen
// folder and keeps it for the next start, or nothing when the author cancels;
// nothing is written then. Needs a QApplication.
std::optional<QString> askForSetFolder(const QString& title, const QString& settingsFile);

// The dialog's title for each program: which folder it asks for, and why.
inline constexpr const char* kSetFolderQuestionTitle =
    "Choose the Set Folder: the Folder of the Disc's Menus";

} // namespace orv
