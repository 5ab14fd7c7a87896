/*
 * Sorts a help file by its bytes and words the answer for each way of opening it. helpFileKind
 * looks for the magic bytes first and then for a control character that text would not hold, while
 * helpOpeningMessage turns an outcome into a message, or into nothing when the file was opened.
 */
#include "platform/system/help_opening.h"

namespace orv {

HelpFileKind helpFileKind(std::string_view bytes) {
    // The length 4 is given because the last magic byte is NUL, which would otherwise end the
    // literal after three bytes. Shorter input simply compares unequal, and empty input ends up as
    // text.
    if (bytes.substr(0, 4) == std::string_view("\x3F\x5F\x03\x00", 4))
        return HelpFileKind::winHelp;
    for (const char c : bytes) {
        // As a signed char, a byte from 0x80 up would be negative and count as a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\f' && byte != '\r' &&
            byte != 0x1A)
            return HelpFileKind::other;
    }
    return HelpFileKind::text;
}

std::optional<std::string> helpOpeningMessage(HelpOpening outcome, const std::string& fileName,
                                              const std::string& missingMessage) {
    switch (outcome) {
    case HelpOpening::opened:
        return std::nullopt;
    case HelpOpening::fileMissing:
        return missingMessage;
    case HelpOpening::noOpener:
        return "Unable to open the Help File " + fileName +
               ", no program to open it with is installed.\r"
               "Please install xdg-utils and try again.";
    case HelpOpening::noReader:
        return "Unable to open the Help File " + fileName +
               ", it is a Windows Help file.\r"
               "No program to read Windows Help files exists on this system.";
    case HelpOpening::openerFailed:
        break;
    }
    const std::size_t dot = fileName.rfind('.');
    // "menu.hlp" gives ".hlp files"; a name without a dot gives "such files".
    const std::string kind = dot == std::string::npos ? "such" : fileName.substr(dot);
    return "Unable to open the Help File " + fileName +
           ", the desktop found no program to show it, or the program failed.\r"
           "Please check which program opens " +
           kind + " files and try again.";
}

} // namespace orv
