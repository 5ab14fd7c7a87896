/*
 * Picks one bitmap from a directory, without going into subdirectories. The system lists entries
 * in no set order, so the scan keeps the smallest name so far.
 */
#include "editor/dialogs/bitmap_lookup.h"

#include "core/file_names.h"

#include <filesystem>
#include <system_error>

namespace orv {

std::optional<std::string> firstBitmapName(const std::string& directory) {
    namespace fs = std::filesystem;
    static const std::string extension = ".bmp";
    std::optional<std::string> first;
    std::error_code error;
    fs::directory_iterator entry(directory.empty() ? "." : directory, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::string name = entry->path().filename().string();
        const std::string folded = foldNameCase(name);
        if (folded.size() < extension.size() ||
            folded.compare(folded.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        std::error_code kindError;
        if (!entry->is_regular_file(kindError))
            continue;
        // Names compare by their bytes, case included, so "B.bmp" comes before "a.bmp" although
        // the extension test ignores case.
        if (!first || name < *first)
            first = std::move(name);
    }
    return first;
}

} // namespace orv
