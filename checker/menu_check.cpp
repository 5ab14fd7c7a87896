#include "checker/menu_check.h"

#include "checker/menu_check_parts.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace orv::check {
namespace {

// The five bytes Windows-1252 leaves without a character; the reader keeps
// them as the control characters U+0081, U+008D, U+008F, U+0090 and U+009D.
std::optional<unsigned char> unassignedByte(const std::string& text) {
    // In UTF-8, 0xC2 is always a lead byte, so a match cannot lie inside another character, and
    // the byte after it equals the code point: C2 81 is U+0081 and gives 0x81. Stopping one byte
    // early keeps text[i + 1] inside the text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) != 0xC2)
            continue;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next == 0x81 || next == 0x8D || next == 0x8F || next == 0x90 || next == 0x9D)
            return next;
    }
    return std::nullopt;
}

// Only the first such byte is reported, so a text gives at most one finding.
void checkCharacters(const std::string& text, const std::string& what, int line,
                     MenuFindings& findings) {
    if (const auto byte = unassignedByte(text)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", *byte);
        findings.error(line,
                       what + " holds the byte " + hex + ", which is no character in Windows-1252");
    }
}

// Unread lines have one of two causes: with listEnd set an empty caption cut the list short, with
// listEnd 0 the list was full.
void checkButtonList(const ReadResult& menu, MenuFindings& findings) {
    const MenuFileLines& at = menu.lines;
    if (at.firstUnreadLine != 0 && at.listEnd != 0)
        findings.error(at.listEnd, "an empty caption ends the button list here; line " +
                                       std::to_string(at.firstUnreadLine) +
                                       " and every line below it are never read");
    else if (at.firstUnreadLine != 0)
        findings.error(at.firstUnreadLine, "a menu holds at most 20 buttons; this line and every "
                                           "line below it are never read");

    // Counts the buttons that have a caption line and compares the last one's index with the
    // reader's own count. Three captions with a buttonCount of 2 give last = 2, reported as button
    // 3; no captions give -1, below a count of 0.
    const auto read = std::count_if(at.buttons.begin(), at.buttons.end(),
                                    [](const ButtonLines& b) { return b.caption != 0; });
    const int last = static_cast<int>(read) - 1;
    if (last >= menu.definition.buttonCount) {
        const auto k = static_cast<std::size_t>(last);
        findings.error(at.buttons[k].caption,
                       buttonLabel(last, menu.definition.buttons[k]) +
                           " has no empty line after its record, so no reader counts it");
    }
}

} // namespace

std::string buttonLabel(int k, const MenuButton& button) {
    return "button " + std::to_string(k + 1) + " \"" + button.caption + "\"";
}

std::vector<Finding> checkMenu(const MenuContext& context, const ReadResult& menu) {
    std::vector<Finding> out;
    MenuFindings findings(context.displayName, out);
    const MenuDefinition& d = menu.definition;
    const MenuFileLines& at = menu.lines;

    if (at.animationStyle == 0)
        findings.error(0, "the file ends before line 28, so the menu's settings are incomplete");
    checkCharacters(d.caption, "the menu caption", at.caption, findings);
    checkCharacters(d.backgroundFile, "the bitmap name", at.backgroundFile, findings);
    checkCharacters(d.defaultText, "the default text", at.defaultText, findings);
    if (at.backgroundFile != 0)
        checkBackground(context, menu, findings);

    for (int k = 0; k < d.buttonCount; ++k) {
        const MenuButton& button = d.buttons[static_cast<std::size_t>(k)];
        const ButtonLines& lines = at.buttons[static_cast<std::size_t>(k)];
        // Without a caption line the button has no place in the file for a finding to point to.
        if (lines.caption == 0)
            continue;
        const std::string label = buttonLabel(k, button);
        checkCharacters(button.caption, label + ": the caption", lines.caption, findings);
        checkCharacters(button.command, label + ": the command", lines.command, findings);
        checkCharacters(button.argument, label + ": the argument", lines.argument, findings);
        checkCharacters(button.description, label + ": the description", lines.description,
                        findings);
        checkCommand(context, label, button.command, lines.command, findings);
    }
    checkButtonList(menu, findings);

    std::stable_sort(out.begin(), out.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return out;
}

} // namespace orv::check
