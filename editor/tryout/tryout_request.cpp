/*
 * Picks the test run's menu name: a fixed default, the given name, or its file part.
 */
#include "editor/tryout/tryout_request.h"

#include "editor/app/command_line.h"

namespace orv {

std::string tryoutMenuName(const std::optional<std::string>& given, bool nameAsGiven) {
    if (!given)
        return "orvamenu.ini";
    return nameAsGiven ? *given : fileNameFromCommandLine(*given);
}

} // namespace orv
