/*
 * Works out which folder holds a program's menu set and which folder is the CD root above it, and
 * rewrites commands as paths on that CD. thisProgramStart feeds startedProgramFolder, whose result
 * runsFromInstall tests; the request carries both on to setFolderToBeAsked and findDiscFolders.
 * Folders are cleaned by absoluteFolder first, because they are then compared as text. The file
 * system queries take an error code, so a folder that is missing or closed leads to an ordinary
 * answer and not to an exception.
 */
#include "core/disc_folders.h"

#include "core/build_info.h"
#include "core/file_names.h"

#include <cstdlib>
#include <filesystem>

namespace orv {
namespace {

namespace fs = std::filesystem;

// `path` against `base`, cleaned of "." and ".." without looking at the
// disk, and without a closing "/" unless it is the root.
std::string absoluteFolder(const std::string& path, const std::string& base) {
    // Against "/a/b", "../c/" gives "/a/c" and an empty path gives "/a/b". Because ".." is removed
    // as text, it leads back to the folder that holds a link, not to the parent of the link's
    // target.
    fs::path p(path);
    if (p.is_relative())
        p = fs::path(base) / p;
    std::string text = p.lexically_normal().string();
    // lexically_normal keeps a closing "/", which would make equal folders differ as text. The
    // size test leaves the root itself alone.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

bool isExecutableFile(const fs::path& path) {
    std::error_code error;
    // status follows links, so a link to a program counts as one.
    const fs::file_status status = fs::status(path, error);
    constexpr fs::perms anyExec =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return !error && fs::is_regular_file(status) &&
           (status.permissions() & anyExec) != fs::perms::none;
}

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

// Gives "" for a readable directory, else why it is not one.
std::string folderProblem(const std::string& what, const std::string& given,
                          const std::string& path) {
    std::error_code error;
    if (!fs::is_directory(path, error))
        return what + " " + inQuotes(given) + " is not a directory";
    // Opening the listing is the test for readability: is_directory can succeed on a directory
    // that may not be read.
    const fs::directory_iterator listing(path, error);
    if (error)
        return what + " " + inQuotes(given) + " cannot be read";
    return "";
}

bool lexicallyWithin(const std::string& folder, const std::string& root) {
    if (root == "/")
        return true;
    // The added "/" keeps "/cd" from holding "/cdrom". The root has its own case above, since "//"
    // would match no cleaned folder.
    return folder == root || folder.rfind(root + "/", 0) == 0;
}

// Also true when a link makes the two names lead to one place.
bool holds(const std::string& root, const std::string& folder) {
    if (lexicallyWithin(folder, root))
        return true;
    std::error_code error;
    // weakly_canonical follows the links, and also accepts a path whose last names do not exist.
    const std::string realRoot = fs::weakly_canonical(root, error).string();
    if (error)
        return false;
    const std::string realFolder = fs::weakly_canonical(folder, error).string();
    return !error && lexicallyWithin(realFolder, realRoot);
}

bool holdsAutorun(const std::string& folder) {
    const std::optional<std::string> name = findFileName(folder, "autorun.inf");
    std::error_code error;
    // A directory that happens to be called "autorun.inf" does not count.
    return name && fs::is_regular_file(pathInDirectory(folder, *name), error);
}

std::string nearestAutorunFolder(const std::string& setFolder) {
    // From "/d/set" the search asks "/d/set", "/d" and "/". The root is its own parent, which ends
    // the loop and gives the starting folder back.
    for (fs::path folder(setFolder);; folder = folder.parent_path()) {
        if (holdsAutorun(folder.string()))
            return folder.string();
        if (folder == folder.parent_path())
            return setFolder;
    }
}

} // namespace

ProgramStart thisProgramStart(const char* programPath) {
    ProgramStart start;
    start.programPath = programPath ? programPath : "";
    if (const char* path = std::getenv("PATH"))
        start.searchPath = path;
    std::error_code error;
    start.currentDirectory = std::filesystem::current_path(error).string();
    return start;
}

std::string startedProgramFolder(const ProgramStart& start) {
    if (start.programPath.empty())
        return "";
    if (start.programPath.find('/') != std::string::npos)
        return absoluteFolder(fs::path(start.programPath).parent_path().string(),
                              start.currentDirectory);
    // An empty entry of PATH stands for the current directory.
    std::size_t begin = 0;
    // The "<=" lets an empty entry at the very end count: "/bin:" is searched as "/bin" and then
    // the current directory, and an empty PATH as the current directory alone.
    while (begin <= start.searchPath.size()) {
        std::size_t end = start.searchPath.find(':', begin);
        if (end == std::string::npos)
            end = start.searchPath.size();
        const std::string entry = start.searchPath.substr(begin, end - begin);
        const std::string folder =
            absoluteFolder(entry.empty() ? "." : entry, start.currentDirectory);
        if (isExecutableFile(fs::path(folder) / start.programPath))
            return folder;
        begin = end + 1;
    }
    return "";
}

bool runsFromInstall(const std::string& programFolder) {
    // Joined to an empty folder, the marker's path would be looked up from the current directory.
    if (programFolder.empty())
        return false;
    std::error_code error;
    return fs::is_regular_file(fs::path(programFolder) / kInstallMarkerFromProgramFolder, error);
}

bool setFolderToBeAsked(const DiscFolderRequest& request, const std::string& homeFolder) {
    if (!request.installed || request.setOption || request.namedFolder)
        return false;
    const std::string here = absoluteFolder(request.currentDirectory, "/");
    if (!homeFolder.empty()) {
        // When the comparison fails, as for a home folder that does not exist, equivalent gives
        // false and the menu file decides.
        std::error_code error;
        // The same folder reached through a link is the home folder too.
        if (here == absoluteFolder(homeFolder, "/") || fs::equivalent(here, homeFolder, error))
            return true;
    }
    const std::optional<std::string> menu = findFileName(here, "orvamenu.ini");
    std::error_code error;
    return !menu || !fs::is_regular_file(fs::path(here) / *menu, error);
}

DiscFolders findDiscFolders(const DiscFolderRequest& request) {
    const std::string& here = request.currentDirectory;
    DiscFolders found;
    // An unknown program folder does not make a copy, so the choice falls through to the named or
    // the current folder.
    const bool copy = !request.installed && !request.programFolder.empty();
    if (request.setOption) {
        found.setFolder = absoluteFolder(*request.setOption, here);
        found.problem = folderProblem("the set folder", *request.setOption, found.setFolder);
    } else if (copy && !(request.namedFolder && request.namedFolderForCopies)) {
        found.setFolder = absoluteFolder(request.programFolder, here);
        found.ownFolder = true;
    } else if (request.namedFolder) {
        found.setFolder = absoluteFolder(*request.namedFolder, here);
    } else {
        found.setFolder = absoluteFolder(here, here);
    }
    // With a bad set folder the CD root stays empty, so callers must look at the problem before
    // using it.
    if (!found.problem.empty())
        return found;

    if (!request.rootOption) {
        found.cdRoot = nearestAutorunFolder(found.setFolder);
        return found;
    }
    found.cdRoot = absoluteFolder(*request.rootOption, here);
    found.problem = folderProblem("the CD root", *request.rootOption, found.cdRoot);
    if (found.problem.empty() && !holds(found.cdRoot, found.setFolder))
        found.problem = "the CD root " + inQuotes(*request.rootOption) +
                        " does not contain the set folder " + inQuotes(found.setFolder);
    return found;
}

std::optional<std::string> cdFormOfCommand(const std::string& command, const std::string& cdRoot,
                                           const std::string& cdDrive) {
    std::string rest; // the path below the root, with "/" between names
    const bool onCdDrive = cdDrive.size() == 2 && command.size() >= 2 &&
                           foldNameCase(command.substr(0, 2)) == foldNameCase(cdDrive);
    if (onCdDrive) {
        // A drive-letter path is rewritten as text alone, without asking whether the file exists:
        // "h:\setup\a.exe" on drive "H:" leaves "/setup/a.exe".
        rest = command.substr(2);
        for (char& c : rest)
            if (c == '\\')
                c = '/';
    } else {
        if (command.empty() || (command[0] != '/' && command[0] != '\\'))
            return std::nullopt;
        std::string native = command;
        for (char& c : native)
            if (c == '\\')
                c = '/';
        std::error_code error;
        // A command already in CD form, such as "\setup\a.exe", reads here as "/setup/a.exe" and
        // drops out when there is no such file.
        if (!fs::exists(native, error))
            return std::nullopt;
        const std::string clean = absoluteFolder(native, "/");
        if (!lexicallyWithin(clean, cdRoot))
            return std::nullopt;
        // With the root "/d/cd", "/d/cd/setup/a.exe" leaves "/setup/a.exe".
        rest = cdRoot == "/" ? clean : clean.substr(cdRoot.size());
        // absoluteFolder took the closing separator away, so it is put back. The root itself needs
        // none, as the form already begins with "\".
        if (native.back() == '/' && clean != cdRoot)
            rest += '/';
    }
    std::string form = "\\";
    // relative_path drops the leading "/", which the "\" above replaces.
    for (const char c : fs::path(rest).lexically_normal().relative_path().string())
        form += c == '/' ? '\\' : c;
    if (form == command)
        return std::nullopt;
    return form;
}

} // namespace orv
