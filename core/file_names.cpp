/*
 * Finds files by names whose letter case may differ from that on the disk. Both searches admit
 * bare names only and prefer the exact spelling, then the first in byte order among names that
 * foldNameCase makes equal. The free findFileName asks the disk at each call, while DirectoryIndex
 * keeps a listing and answers later searches from it.
 */
#include "core/file_names.h"
#include "core/utf8_text.h"

#include <filesystem>
#include <system_error>

namespace orv {

bool isBareFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

bool isTooShortForABitmapName(const std::string& name) {
    // Counts characters and not bytes, so three accented letters are too short although they take
    // six bytes.
    return utf8CharacterCount(name) < 4;
}

std::string pathInDirectory(const std::string& directory, const std::string& bareName) {
    // An empty directory leaves the bare name, which the system takes against the current
    // directory, just as the searches below read ".".
    if (directory.empty() || directory.back() == '/')
        return directory + bareName;
    return directory + "/" + bareName;
}

std::string foldNameCase(const std::string& name) {
    std::string folded = name;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        // Plain char may be signed, and comparisons with values such as 0xC3 would then fail.
        auto& c = reinterpret_cast<unsigned char&>(folded[i]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c + ('a' - 'A'));
            continue;
        }
        if (i + 1 >= folded.size())
            break;
        auto& next = reinterpret_cast<unsigned char&>(folded[i + 1]);
        if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            // U+00C0..U+00DE (but the multiplication sign) fold to U+00E0..U+00FE.
            next = static_cast<unsigned char>(next + 0x20);
            // Steps over the second byte of the pair. For example, C3 89 has become C3 A9.
            ++i;
        } else if (c == 0xC5 && (next == 0xA0 || next == 0x92 || next == 0xBD)) {
            // S, OE and Z with their marks (U+0160, U+0152, U+017D) fold to the next code point.
            next = static_cast<unsigned char>(next + 1);
            ++i;
        } else if (c == 0xC5 && next == 0xB8) {
            // Y with diaeresis (U+0178) folds to U+00FF.
            c = 0xC3;
            // This pair changes both bytes, since its small letter lies under another lead byte.
            next = 0xBF;
            ++i;
        }
    }
    return folded;
}

std::optional<std::string> findFileName(const std::string& directory, const std::string& bareName) {
    if (!isBareFileName(bareName))
        return std::nullopt;
    namespace fs = std::filesystem;
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone is still found, as it
    // is in a listing.
    if (fs::exists(fs::symlink_status(pathInDirectory(directory, bareName), error)))
        return bareName;

    const std::string wanted = foldNameCase(bareName);
    std::optional<std::string> first;
    fs::directory_iterator entry(directory.empty() ? "." : directory, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::string name = entry->path().filename().string();
        // Directory order is not fixed, so the smallest name is taken: "README.TXT" comes before
        // "Readme.txt".
        if ((!first || name < *first) && foldNameCase(name) == wanted)
            first = std::move(name);
    }
    return first;
}

const DirectoryIndex::Listing& DirectoryIndex::listing(const std::string& directory) {
    const auto known = m_listings.find(directory);
    if (known != m_listings.end())
        return known->second;
    // Entered before reading, so a directory that cannot be opened is remembered as empty and not
    // tried again.
    Listing& listing = m_listings[directory];
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entry(directory.empty() ? "." : directory, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::string name = entry->path().filename().string();
        const auto [first, isNew] = listing.byFolded.emplace(foldNameCase(name), name);
        if (!isNew && name < first->second)
            first->second = name;
        // Moved from last, because the lines above still need the name.
        listing.names.insert(std::move(name));
    }
    return listing;
}

std::optional<std::string> DirectoryIndex::findFileName(const std::string& directory,
                                                        const std::string& bareName) {
    if (!isBareFileName(bareName))
        return std::nullopt;
    const Listing& names = listing(directory);
    if (names.names.count(bareName) != 0)
        return bareName;
    const auto match = names.byFolded.find(foldNameCase(bareName));
    if (match == names.byFolded.end())
        return std::nullopt;
    return match->second;
}

std::string resolvePathInDirectory(const std::string& directory, const std::string& bareName) {
    // Without a match the path keeps the spelling asked for, so the result does not show that a
    // file exists.
    return pathInDirectory(directory, findFileName(directory, bareName).value_or(bareName));
}

} // namespace orv
