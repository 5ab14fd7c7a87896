#pragma once

#include <array>
#include <string>

namespace orv {

// The texts that explain the command syntax to the author and the questions
// asked about a doubtful entry. They are shown word for word; a multi-line
// text joins its lines with a carriage return ("\r").

struct QuickCommandEntry {
    std::string caption; // the frame's caption
    std::string line;    // the one line of text inside the frame
};

// The editor's Quick Command Card, top to bottom.
struct QuickCommandCard {
    std::string windowCaption;
    std::string introduction;
    std::array<QuickCommandEntry, 6> entries;
    std::string closingNote; // beside the OK button
};

const QuickCommandCard& quickCommandCard();

// The example web address on the card's "Internet Site" line.
inline constexpr const char* kExampleWebAddress = "http://www.example.com/index.html";

// Information boxes (information icon, OK, the editor's title) behind the two
// "Quick Info" links of the Button Properties dialog.
std::string quickInfoOnCommand();
std::string quickInfoOnArgument();

// The editor's entry check: the message for an empty caption (OK, no icon,
// the editor's title) and its two Yes/No questions (question icon).
inline constexpr const char* kCaptionMissingMessage = "You must enter a caption for the button.";
inline constexpr const char* kNoPathInformationTitle = "No Path Information";
std::string noPathInformationQuestion();
inline constexpr const char* kNoCommandInformationTitle = "No Command Information";
std::string noCommandInformationQuestion();

// The wizard's message when a command cannot be moved to the chosen target
// (OK, no icon, the wizard's title).
std::string couldNotChangeCommandMessage();

} // namespace orv
