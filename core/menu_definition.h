#pragma once

#include <array>
#include <string>

namespace orv {

constexpr int kButtonSlots = 20;
constexpr const char* kUntitledCaption = "(Untitled)";

struct MenuButton {
    std::string caption = kUntitledCaption;
    std::string command;
    int exitOnClick = 0;
    std::string argument;
    std::string description; // may hold CR LF line breaks

    bool operator==(const MenuButton&) const = default;
};

// One menu: the menu-level settings and the 20 button slots, of which the
// first buttonCount belong to the menu. Positions and sizes are in pixels.
struct MenuDefinition {
    std::string formatVersion;
    std::string caption;
    std::string backgroundFile = "logo.bmp";
    int windowPosition = 0;
    int buttonGap = 5;
    int buttonWidth = 100;
    int buttonHeight = 25;
    double firstButtonTop = 0;
    double firstButtonLeft = 0;
    int orientation = 0;
    double controlLeft = 0;
    double controlTop = 0;
    std::string defaultText; // may hold CR LF line breaks
    float textFontSize = 9;
    bool textBold = false;
    bool textItalic = false;
    bool textUnderline = false;
    // The colour lines are kept as the file holds them, so that a file that is
    // opened and saved again keeps them unchanged unless the colour is edited.
    std::string textRed = "0";
    std::string textGreen = "0";
    std::string textBlue = "0";
    double textLeft = 0;
    double textTop = 0;
    double textRight = 0;
    double textBottom = 0;
    int animationStyle = -1;
    int animateCaption = 0;
    int buttonCount = 1;
    std::array<MenuButton, kButtonSlots> buttons;

    bool operator==(const MenuDefinition&) const = default;
};

// Every CR becomes the marker "¶" and every LF is dropped.
std::string encodeLineBreaks(const std::string& text);
// Every marker "¶" becomes CR LF.
std::string decodeLineBreaks(const std::string& line);
// The last five characters of the header line (in UTF-8, so decoded from the
// file first), or the whole line when shorter.
std::string formatVersion(const std::string& headerLine);

} // namespace orv
