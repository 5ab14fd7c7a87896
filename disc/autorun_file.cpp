/*
 * Checks the autorun file at a CD root, lists the files it names, and composes the text of a new
 * one. Checking and listing share one pass, readAutorun, over text that autorunText has decoded:
 * each value is cut down to its file part and looked up under the root, except where it names a
 * player that exists in the image alone. Composing runs the other way: autorunTextFor turns a
 * program's path into one relative to the root, and autorunTextNaming writes the lines and encodes
 * them.
 */
#include "disc/autorun_file.h"

#include "checker/cd_names.h"
#include "core/file_names.h"
#include "core/utf8_text.h"
#include "core/windows1252.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace orv::disc {
namespace {

using check::Finding;
using check::quoted;
using check::Severity;

namespace fs = std::filesystem;

// Strips blanks and tabs and nothing else; a carriage return has to be removed before.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The file part of a value: Windows takes what stands in quotes, else the
// text up to the first blank (arguments follow it), and an icon's value may
// end in ",index".
std::string fileOfValue(const std::string& value, bool isIcon) {
    std::string file;
    if (!value.empty() && value[0] == '"') {
        // The text starts at index 1, so its length is end - 1: for "a b.exe" in quotes the
        // closing quote is at 8 and seven characters are taken. Without a closing quote the rest
        // of the value is taken.
        const auto end = value.find('"', 1);
        file = value.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    } else {
        // An unquoted icon value keeps its blanks; no arguments are cut from it.
        file = isIcon ? value : value.substr(0, value.find_first_of(" \t"));
    }
    if (isIcon) {
        // The last comma starts an index when nothing but digits and minus signs follow it:
        // "app.exe,-2" becomes "app.exe", while "a,b.ico" stays whole.
        const auto comma = file.rfind(',');
        if (comma != std::string::npos &&
            file.find_first_not_of("-0123456789", comma + 1) == std::string::npos)
            file = trimmed(file.substr(0, comma));
    }
    return file;
}

// The path joined to `cdRoot` of the file that `file` names under it, or
// nothing.
std::optional<std::string> fileUnderRoot(const std::string& cdRoot, const std::string& file) {
    if (file.empty())
        return std::nullopt;
    DirectoryIndex names;
    const check::NameLookup lookup = check::lookUpCdPath(names, cdRoot, "\\" + file);
    if (!lookup.found || lookup.isDirectory)
        return std::nullopt;
    // Built from the name the lookup reports, not from the spelling in `file`, with backslashes
    // turned into slashes.
    std::string path = cdRoot;
    for (const char c : lookup.onDisk)
        path += c == '\\' ? '/' : c;
    return path;
}

// The text of an autorun file as UTF-8. Windows' own tools write it in
// UTF-16 LE with a byte order mark, editors often in UTF-8 with one; without
// a mark it is in the ANSI code page, Windows-1252 here. A lone surrogate
// becomes U+FFFD.
std::string autorunText(const std::string& bytes) {
    // Without the cast, bytes above 0x7F would be negative where char is signed, and the
    // comparisons with the mark would fail.
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF)
        return bytes.substr(3);
    if (bytes.size() < 2 || at(0) != 0xFF || at(1) != 0xFE)
        return windows1252ToUtf8(bytes);
    std::string text;
    // Starts behind the mark and takes two bytes at a time; an odd last byte is dropped.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        char32_t unit = at(i) | (at(i + 1) << 8);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = at(i + 2) | (at(i + 3) << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                // Steps over the low half, on top of the loop's own step; otherwise it would be
                // read again as a lone surrogate.
                i += 2;
            }
        }
        appendUtf8(text, unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
    }
    return text;
}

// "[autorun]" and the sections Windows reads on one kind of processor,
// "[autorun.amd64]" and the like, before the plain one.
bool isAutorunSection(const std::string& line) {
    const std::string folded = foldNameCase(line);
    if (folded == "[autorun]")
        return true;
    const std::string prefix = "[autorun.";
    // Demands at least one character between the dot and the bracket, so "[autorun.]", ten
    // characters long, is refused. The first character outside the allowed set must be the closing
    // bracket itself, which rules out blanks and further brackets inside the name.
    return folded.size() > prefix.size() + 1 && folded.compare(0, prefix.size(), prefix) == 0 &&
           folded.back() == ']' &&
           folded.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_", prefix.size()) ==
               folded.size() - 1;
}

// Findings about single lines come first, in file order, and those about the whole file last. The
// named files are paths joined to the CD root, listed just when the lookup found them; a file
// named by two lines appears twice.
struct AutorunReading {
    std::vector<Finding> findings;
    std::vector<std::string> namedFiles;
};

// A value of "shellexecute=" may be a web address, which names no file.
bool isAddress(const std::string& value) {
    return value.find("://") != std::string::npos;
}

// The file part of a value as a path from the CD root, folded for a
// comparison as Windows makes it.
std::string foldedDiscPath(std::string file) {
    // Makes both separators equal and drops leading ones, so that "/Bin/Play.EXE" and
    // "bin\play.exe" compare as the same file.
    for (char& c : file)
        if (c == '/')
            c = '\\';
    const auto first = file.find_first_not_of('\\');
    return foldNameCase(first == std::string::npos ? "" : file.substr(first));
}

// `player` may be null: then no line is matched against a player, and every file part is looked up
// under the CD root.
AutorunReading readAutorun(const std::string& cdRoot, const std::string& displayName,
                           const std::string& bytes, const PlayerPlace* player) {
    AutorunReading reading;
    auto& findings = reading.findings;
    const std::string text = autorunText(bytes);
    bool inSection = false;
    bool sawSection = false;
    bool sawOpen = false;
    bool startsPlayer = false;
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Moves on before any `continue` below can skip the rest of the body. After a last line
        // without a newline this is past the end, which stops the loop.
        start = end + 1;
        // Blank and skipped lines count too, so that the number in a finding is the line's place
        // in the file, from 1.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line = trimmed(line);
        if (!line.empty() && line[0] == '[') {
            // Any other section header ends the autorun section, and a later autorun header opens
            // it again; sawSection stays set once it is true.
            inSection = isAutorunSection(line);
            sawSection = sawSection || inSection;
            continue;
        }
        const auto equals = line.find('=');
        if (!inSection || equals == std::string::npos)
            continue;
        const std::string key = foldNameCase(trimmed(line.substr(0, equals)));
        const std::string value = trimmed(line.substr(equals + 1));
        if (key != "open" && key != "icon" && key != "shellexecute")
            continue;
        const bool isIcon = key == "icon";
        // Set before the address and file checks, so a start line whose file is missing gets its
        // own finding and not also the one about a lacking "open=" line.
        sawOpen = sawOpen || !isIcon;
        if (key == "shellexecute" && isAddress(value))
            continue;
        const std::string file = fileOfValue(value, isIcon);
        const bool namesPlayer =
            player != nullptr && foldedDiscPath(file) == foldedDiscPath(player->program);
        // An icon taken from the player's program does not start it, so that line must not count
        // here.
        startsPlayer = startsPlayer || (namesPlayer && !isIcon);
        // The player's files are in the image only, never under the CD root.
        if (player != nullptr && player->inImage &&
            (namesPlayer || foldedDiscPath(file) == foldedDiscPath(player->icon)))
            continue;
        if (const auto found = fileUnderRoot(cdRoot, file)) {
            reading.namedFiles.push_back(*found);
            continue;
        }
        std::string message = quoted(key + "=" + value) + " names no file under the CD root";
        if (namesPlayer && !isIcon && !player->hint.empty())
            message += " (" + player->hint + ")";
        // A missing program is an error, a missing icon no more than a warning.
        findings.push_back(
            {displayName, lineNumber, isIcon ? Severity::warning : Severity::error, message});
    }
    if (!sawSection)
        findings.push_back({displayName, 0, Severity::warning,
                            "has no \"[autorun]\" section: the disc will not start by itself"});
    else if (!sawOpen)
        findings.push_back({displayName, 0, Severity::warning,
                            "\"[autorun]\" has no \"open=\" or \"shellexecute=\" line: the "
                            "disc will not start by itself"});
    // Stands apart from the chain above, so it can come in addition to either of those warnings.
    if (player != nullptr && player->inImage && !startsPlayer)
        findings.push_back({displayName, 0, Severity::warning,
                            "goes on the disc as it stands, and does not start the player put "
                            "there, " +
                                quoted(player->program)});
    return reading;
}

// The bytes of the CD root's autorun file, or nothing with the finding
// that says why.
std::optional<std::string> autorunBytes(const std::string& path, std::vector<Finding>& findings) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    // The size is tested before anything is read, so a file above the limit is never loaded. The
    // error code keeps file_size from throwing, and a failure there ends in the same finding.
    if (error || size > kLargestFileRead || !in) {
        findings.push_back({path, 0, Severity::warning, "cannot be read"});
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<std::string> foundAutorunName(const std::string& cdRoot) {
    const std::optional<std::string> name = findFileName(cdRoot, "autorun.inf");
    std::error_code error;
    // A directory of that name counts as no autorun file, and so does one whose status cannot be
    // read.
    if (!name || !fs::is_regular_file(pathInDirectory(cdRoot, *name), error))
        return std::nullopt;
    return name;
}

} // namespace

bool hasAutorunFile(const std::string& cdRoot) {
    return foundAutorunName(cdRoot).has_value();
}

std::string autorunPath(const std::string& cdRoot) {
    // Without an existing file this is the path that a new one would have.
    return pathInDirectory(cdRoot, foundAutorunName(cdRoot).value_or("autorun.inf"));
}

std::vector<Finding> checkAutorunText(const std::string& cdRoot, const std::string& displayName,
                                      const std::string& bytes, const PlayerPlace* player) {
    return readAutorun(cdRoot, displayName, bytes, player).findings;
}

std::vector<std::string> autorunNamedFiles(const std::string& cdRoot) {
    const std::optional<std::string> name = foundAutorunName(cdRoot);
    if (!name)
        return {};
    const std::string path = pathInDirectory(cdRoot, *name);
    // The caller gets no reason for a failure: an unreadable file gives an empty list, just as a
    // missing one does.
    std::vector<Finding> ignored;
    const auto bytes = autorunBytes(path, ignored);
    return bytes ? readAutorun(cdRoot, path, *bytes, nullptr).namedFiles
                 : std::vector<std::string>{};
}

std::vector<Finding> checkAutorun(const std::string& cdRoot, const std::string& missingHint,
                                  const PlayerPlace* player) {
    const std::optional<std::string> name = foundAutorunName(cdRoot);
    if (!name)
        return {{pathInDirectory(cdRoot, "autorun.inf"), 0, Severity::warning,
                 "the CD root holds no \"autorun.inf\": the disc will not start by itself (" +
                     missingHint + ")"}};
    const std::string path = pathInDirectory(cdRoot, *name);
    std::vector<Finding> findings;
    const auto bytes = autorunBytes(path, findings);
    // When the bytes could not be read, `findings` already holds the entry that says so.
    return bytes ? checkAutorunText(cdRoot, path, *bytes, player) : findings;
}

std::optional<std::string> autorunTextFor(const std::string& cdRoot, const std::string& player) {
    std::error_code error;
    // Root and program are both made absolute and canonical, so that links and ".." are resolved
    // before the two are compared.
    const fs::path root = fs::weakly_canonical(fs::absolute(cdRoot), error);
    // A relative path names a file of the disc, from the CD root.
    const fs::path named =
        fs::path(player).is_relative() ? fs::path(cdRoot) / player : fs::path(player);
    const fs::path file = fs::weakly_canonical(fs::absolute(named), error);
    if (error || !fs::is_regular_file(file, error))
        return std::nullopt;
    // For a root /cd, /cd/bin/play.exe gives bin/play.exe. A file outside the root gives a path
    // that begins with "..", and one with a different root name an empty path; neither can be
    // named on the disc.
    const fs::path relative = file.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;

    const auto windowsPath = [](const fs::path& path) {
        std::string joined;
        // Appended piece by piece: GCC 12 warns, wrongly, about "literal" + string here.
        for (const fs::path& part : path) {
            if (!joined.empty())
                joined += '\\';
            joined += part.string();
        }
        return joined;
    };
    // Sorted, so that the icon chosen below does not depend on the order in which the directory is
    // listed.
    std::set<std::string> icons;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code statusError;
        if (name.size() > 4 && foldNameCase(name.substr(name.size() - 4)) == ".ico" &&
            fs::is_regular_file(entry->path(), statusError))
            icons.insert(name);
    }
    // The icon is sought beside the program and named from the CD root. For a program directly in
    // the root the parent path is empty, and the icon's bare name remains.
    return autorunTextNaming(windowsPath(relative),
                             icons.empty() ? ""
                                           : windowsPath(relative.parent_path() / *icons.begin()));
}

std::optional<std::string> autorunTextNaming(const std::string& program, const std::string& icon) {
    // Windows reads an unquoted value up to its first blank.
    const auto value = [](const std::string& path) {
        // The same rule fileOfValue follows when reading: "Play Disc.exe" without quotes would be
        // cut to "Play".
        return path.find_first_of(" \t") == std::string::npos ? path : "\"" + path + "\"";
    };
    std::string text = "[autorun]\r\nopen=" + value(program) + "\r\n";
    if (!icon.empty())
        text += "icon=" + value(icon) + "\r\n";
    std::string bytes;
    // Nothing comes back when a path has a character that Windows-1252 lacks; the partly filled
    // `bytes` is dropped.
    if (!utf8ToWindows1252(text, bytes).ok)
        return std::nullopt;
    return bytes;
}

} // namespace orv::disc
