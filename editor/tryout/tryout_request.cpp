#include "tryout_request.h"

namespace orv {

std::optional<std::string> tryoutMenuName(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2 || arguments[1] != "--try")
        return std::nullopt;
    if (arguments.size() < 3)
        return std::string("orvamenu.ini");
    return arguments[2];
}

} // namespace orv
