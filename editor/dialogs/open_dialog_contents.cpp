/*
 * Lists the matching files, sorts them and finds the current one. The search follows the sort
 * because the index it gives is a row of the sorted list.
 */
#include "editor/dialogs/open_dialog_contents.h"

#include <algorithm>
#include <cctype>

namespace orv {
namespace {

std::string lowered(std::string text) {
    // tolower() is undefined for negative values, which a plain char beyond ASCII may have, hence
    // the cast to unsigned char.
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

OpenDialogContents openDialogContents(WindowLayer& layer, const std::string& programDirectory,
                                      const std::string& currentMenuFile) {
    OpenDialogContents contents;
    contents.names = layer.listFiles(programDirectory, "orva*.ini");
    std::stable_sort(contents.names.begin(), contents.names.end(),
                     [](const std::string& a, const std::string& b) {
                         const std::string la = lowered(a);
                         const std::string lb = lowered(b);
                         // Names differing only in case are ordered by exact comparison, so
                         // "ORVA.INI" precedes "orva.ini" however they were listed.
                         return la != lb ? la < lb : a < b;
                     });
    const auto found = std::find(contents.names.begin(), contents.names.end(), currentMenuFile);
    if (found != contents.names.end())
        contents.selected = static_cast<int>(found - contents.names.begin());
    return contents;
}

} // namespace orv
