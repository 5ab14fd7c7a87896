#pragma once

// The texts of the message boxes that the canvas gestures and the nudge pad
// show. Lines are joined by a carriage return; the message box turns them into
// line breaks.

namespace orv::messages {

inline constexpr const char* kControlHelp =
    "If the user clicks on the left half of this area the menu will minimise,\r"
    "and if s/he clicks the right half the menu will exit.\r"
    "\r"
    "Simply left-click and drag the control to where you wish it on the form.";

inline constexpr const char* kRetrieveButtonsTitle = "Retrieve Buttons";
inline constexpr const char* kRetrieveButtons =
    "Would you like to send your buttons to home (0, 0)?";
inline constexpr const char* kFindTextBoxTitle = "Find TextBox";
inline constexpr const char* kFindTextBox = "Would you like to reset your Text Box?";
inline constexpr const char* kRetrieveControlTitle = "Retrieve Window Control Area";
inline constexpr const char* kRetrieveControl =
    "Would you like to send your Minimise/ Exit Control to home (0, 0)?";

} // namespace orv::messages
