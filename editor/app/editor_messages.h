/*
 * Constant texts that the editor's code hands to message boxes, with the titles and file names
 * that go with them. They are inline, so every source file that includes them shares one
 * definition. Some are fragments to be joined around a path.
 */
#pragma once

#include "core/application_titles.h"

// The Menu Editor's own message texts. Lines are joined by a carriage
// return; the message box turns them into line breaks.

namespace orv::messages {

// Start-up tests the height alone, against 590 pixels: 8850 twips at 15 twips per pixel.
inline constexpr const char* kResolutionTooLow =
    "Your screen resolution is too low to run the Menu Editor.\r"
    "It requires an 800 x 600 pixel screen or better.\r"
    "\r"
    "Please adjust your display and retry.";

// When this shows, the menu on the canvas has not been replaced.
inline constexpr const char* kIniNotFound = "INI File not found.";

// Before the set folder's path; a second editor on a set would end without a
// window and without a word.
inline constexpr const char* kAnotherEditorRunning =
    "The Menu Editor is already open on the menu set in\r";
// Follows the folder's path directly, so it has to begin with its own line break.
inline constexpr const char* kAnotherEditorRunningEnd =
    "\rOnly one editor works on a set folder at a time; use the one that is open.";

inline constexpr const char* kFirstUseTitle = "Please Note";
inline constexpr const char* kFirstUse =
    "Before begining, please read the Information screen fully,\r"
    "it will allow you to make full use of Orvanta in a minimum time.\r"
    "Scroll down to read the text fully.\r"
    "\r"
    "Remember you can click \"More Info\" (the blue text) to bring\r"
    "the Information Screen up again";

// Only the file's existence is tested; its content is for people. That text ends in "\r\n" because
// it goes into a file, not a message box.
inline constexpr const char* kFirstUseFlagFile = "Orvedit.ini";
inline constexpr const char* kFirstUseFlagContent =
    "This file is a flag that just says you have previously used the program, delete it to "
    "bring up the first use message.\r\n";

inline constexpr const char* kButtonsReadjusted =
    "The Buttons appeared to be placed off the form,\r"
    "and so have been readjusted to appear on the form";

// Asked before another menu is opened; "no" goes on to the dialog without saving.
inline constexpr const char* kSaveChangesQuestion = "Do you wish to save changes to current INI?";
inline constexpr const char* kMenuSaved = "Menu Saved";
// Also shown for a name with path information, which is not tried at all.
inline constexpr const char* kUnableToWrite =
    "Unable to write, please check filename entered and try again";

// Asked only while changes are unsaved; a "yes" is remembered, so closing does not ask twice.
inline constexpr const char* kConfirmScrapTitle = "Confirm Scrap Modifications";
inline constexpr const char* kConfirmScrap = "Are you sure you want to exit without Writing INI?";

inline constexpr const char* kHelpFile = "orvamenu.hlp";
inline constexpr const char* kHelpMissing =
    "Help File is missing, please visit our site to get the latest version.";

inline constexpr const char* kBitmapPathRefused =
    "You cannot enter path information into this box\r"
    "So just don't you try...\r"
    "\r"
    "You have to move the image to the\r"
    "directory where this program is, Sorry.";
inline constexpr const char* kIniPathRefused = "You cannot enter path information into this box\r"
                                               "So just don't you try...\r"
                                               "\r"
                                               "You have to save the INI file to the\r"
                                               "directory where this program is, Sorry.";

} // namespace orv::messages
