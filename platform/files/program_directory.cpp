/*
 * Gathers the program path, PATH, the current directory and the command line's options into one
 * request, which both public functions build afresh and pass to the core's folder rules.
 */
#include "platform/files/program_directory.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <filesystem>

namespace orv {
namespace {

std::string nativeText(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

DiscFolderRequest folderRequest(const char* programPath, const WindowCommandLine& line) {
    ProgramStart start;
    start.programPath = programPath != nullptr ? programPath : "";
    if (const char* path = std::getenv("PATH"))
        start.searchPath = path;
    // With an error_code the call does not throw for a missing current directory; the path is then
    // empty.
    std::error_code error;
    start.currentDirectory = std::filesystem::current_path(error).string();

    DiscFolderRequest request;
    request.currentDirectory = start.currentDirectory;
    request.programFolder = startedProgramFolder(start);
    request.installed = runsFromInstall(request.programFolder);
    if (line.set)
        request.setOption = nativeText(*line.set);
    if (line.root)
        request.rootOption = nativeText(*line.root);
    if (line.menuFile) {
        // "menus/a.txt" gives "menus"; a bare "a.txt" has an empty parent, which becomes "."
        // below.
        const std::string folder =
            std::filesystem::path(nativeText(*line.menuFile)).parent_path().string();
        request.namedFolder = folder.empty() ? "." : folder;
    }
    return request;
}

} // namespace

DiscFolders findProgramFolders(const char* programPath, const WindowCommandLine& line) {
    return findDiscFolders(folderRequest(programPath, line));
}

bool setFolderToBeAsked(const char* programPath, const WindowCommandLine& line) {
    // The request argument selects the core's overload, so this is no recursion.
    return setFolderToBeAsked(folderRequest(programPath, line), nativeText(QDir::homePath()));
}

} // namespace orv
