#include "platform/system/help_opening.h"

namespace orv {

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
    case HelpOpening::openerFailed:
        break;
    }
    const std::size_t dot = fileName.rfind('.');
    const std::string kind = dot == std::string::npos ? "such" : fileName.substr(dot);
    return "Unable to open the Help File " + fileName +
           ", the desktop found no program to show it, or the program failed.\r"
           "Please check which program opens " +
           kind + " files and try again.";
}

} // namespace orv
