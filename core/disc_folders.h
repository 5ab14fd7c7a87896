#pragma once

#include <optional>
#include <string>

namespace orv {

// How a program was started, as far as finding its set folder goes.
struct ProgramStart {
    std::string programPath;      // the program's name as it was started (argv[0])
    std::string searchPath;       // the PATH it was looked up along
    std::string currentDirectory; // absolute
};

// The folder that holds the program as it was started: its path taken
// against the current directory when it holds a "/", else the first folder
// of PATH that holds an executable file of that name. Links are left as they
// stand, so that a link placed in a set folder answers that folder. Empty
// when the folder cannot be told.
std::string startedProgramFolder(const ProgramStart& start);

// How this process was started: `programPath` (argv[0], or "" when there is
// none), the PATH of its environment and its current directory.
ProgramStart thisProgramStart(const char* programPath);

// True when `programFolder` is where an install put the program: an install
// lays out a marker file at a fixed place beside the programs, which no set
// folder holds.
bool runsFromInstall(const std::string& programFolder);

// What decides a program's set folder and CD root.
struct DiscFolderRequest {
    std::string currentDirectory;          // absolute
    std::string programFolder;             // startedProgramFolder; empty when unknown
    bool installed = false;                // runsFromInstall(programFolder)
    std::optional<std::string> setOption;  // --set DIR
    std::optional<std::string> rootOption; // --root DIR
    // The folder of a menu file named on the command line (or a directory
    // the checker is given to check).
    std::optional<std::string> namedFolder;
    // A copy of the window programs works on its own folder whatever menu
    // file it is given (only the file's name is used); the checker's named
    // folder is the set it checks, whichever copy runs it.
    bool namedFolderForCopies = false;
};

struct DiscFolders {
    std::string setFolder; // absolute, without a closing "/" (but "/")
    std::string cdRoot;    // absolute, holds setFolder
    // The set folder is the program's own: a copy or a link placed in a set
    // folder, which keeps its own files beside itself.
    bool ownFolder = false;
    // One line that says what is wrong with --set or --root, e.g.
    // `the CD root "/x" does not contain the set folder "/y"`; empty when
    // both folders are sound.
    std::string problem;
};

// The set folder: --set; else, for a copy placed in a set folder (a program
// that does not run from an install), its own folder; else the named folder;
// else the current directory. The CD root: --root; else the nearest folder
// from the set folder upwards that holds an "autorun.inf" in any letter
// case; else the set folder. Folders are taken against the current directory
// and cleaned of "." and "..", links left as they stand. A --set or --root
// that is not a readable directory, or a --root that does not hold the set
// folder, gives a problem.
DiscFolders findDiscFolders(const DiscFolderRequest& request);

// Whether a window program must ask for its set folder before it starts. The
// desktop's applications menu starts an installed program in the home folder,
// which is no set folder: there the wizard would write its menu and the
// editor open nothing. The program asks when it runs from an install
// (`request.installed`), was given neither --set nor a menu file, and its
// current directory is `homeFolder` (absolute; empty when unknown) or holds
// no "orvamenu.ini" in any letter case. A copy placed in a set folder works
// on its own folder and never asks.
bool setFolderToBeAsked(const DiscFolderRequest& request, const std::string& homeFolder);

// The CD form ("\setup\setup.exe") of a command that names a file or
// directory under `cdRoot` by another path: its native absolute path
// ("/home/a/discs/product/setup/setup.exe", also written with "\" as the
// editor's slash rule leaves it), when that exists, or a drive-letter path on
// the CD root's drive `cdDrive` ("H:\setup\setup.exe"). A closing separator
// stays. Nothing for any other command, or when the CD form is the command
// as it stands.
std::optional<std::string> cdFormOfCommand(const std::string& command, const std::string& cdRoot,
                                           const std::string& cdDrive);

} // namespace orv
