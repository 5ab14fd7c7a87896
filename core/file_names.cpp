#include "file_names.h"

namespace orv {

bool isBareFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

std::string pathInDirectory(const std::string& directory, const std::string& bareName) {
    if (directory.empty() || directory.back() == '/')
        return directory + bareName;
    return directory + "/" + bareName;
}

} // namespace orv
