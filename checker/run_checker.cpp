/*
 * Takes the checker from its arguments to its exit status. runChecker parses the arguments,
 * answers help and version, and then gathers in one request all that findDiscFolders needs to
 * settle the set folder and CD root. Only then does it build the CheckRequest, run the check and
 * format the report. Each failure on the way adds one message to `err` and returns 2 before any
 * menu is read. The folders are held in two forms: one for finding the places, one for the names
 * shown in findings.
 */
#include "checker/run_checker.h"

#include "checker/menu_set_check.h"
#include "checker/report_output.h"
#include "checker/tool_command_line.h"
#include "core/build_info.h"
#include "core/file_names.h"

#include <filesystem>
#include <optional>

namespace orv::check {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: Orvcheck [--set DIR] [--root CD_ROOT] [--json] [DIR or MENU_FILE]\n"
    "Checks a menu set: its first menu (DIR/orvamenu.ini, or MENU_FILE) and every menu that\n"
    "its buttons lead to, and reports what would break on the CD.\n"
    "\n"
    "  -h, --help            show this help and end\n"
    "  -v, --version         show the version and end\n"
    "      --set DIR         the set folder, where the menus lie; MENU_FILE is then a name in it\n"
    "      --root CD_ROOT    the folder the disc is made of, where \"\\\" commands are looked up\n"
    "      --json            print the findings as one JSON document\n"
    "\n"
    "The set folder is --set DIR, else DIR or the folder of MENU_FILE, else the current\n"
    "directory; a copy of Orvcheck placed in a set folder checks its own folder. The CD root\n"
    "is --root CD_ROOT, else the nearest folder from the set folder upwards that holds an\n"
    "autorun.inf (in any letter case), else the set folder.\n"
    "Exit status: 0 no error, 1 errors found, 2 the set cannot be read or the arguments are\n"
    "wrong.\n";

// The optional members tell an option that was left out from one given with an empty text.
struct Arguments {
    std::optional<std::string> path;
    std::optional<std::string> set;
    std::optional<std::string> root;
    bool json = false;
    bool help = false;
    bool version = false;
};

// Gives "" when the arguments are sound, else the reason.
std::string parse(const std::vector<std::string>& arguments, Arguments& parsed) {
    // Help and version are not listed because readToolCommandLine adds them itself; '\0' means
    // that an option has no short form.
    const ToolCommandLine line = readToolCommandLine(
        arguments, {{"set", '\0', true}, {"root", '\0', true}, {"json", '\0', false}});
    if (!line.problem.empty())
        return line.problem;
    parsed.help = line.has("help");
    parsed.version = line.has("version");
    if (line.has("set"))
        parsed.set = line.value("set");
    if (line.has("root"))
        parsed.root = line.value("root");
    parsed.json = line.has("json");
    // This is tested before runChecker looks at the help flag, so two names beside --help are
    // still an error.
    if (line.names.size() > 1)
        return "only one directory or menu file can be checked at a time";
    if (!line.names.empty())
        parsed.path = line.names.front();
    return "";
}

// Whether the named folder or menu file is there. A menu file is found as
// the player finds it, in any letter case, so only a name that matches no
// entry of its folder in any case, or a folder that is not there, is missing.
bool pathExists(const std::string& named) {
    std::error_code error;
    if (fs::exists(named, error))
        return true;
    const fs::path path(named);
    // A bare name has no parent path; "." makes the search run in the current directory.
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    return fs::is_directory(folder, error) &&
           findFileName(folder, path.filename().string()).has_value();
}

// Never gives an empty text: "disc/menu.ini" gives "disc", and "menu.ini" gives ".".
std::string folderOf(const std::string& path) {
    const std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

} // namespace

int runChecker(const std::vector<std::string>& arguments, std::string& out, std::string& err,
               const ProgramStart& start) {
    Arguments parsed;
    if (const std::string problem = parse(arguments, parsed); !problem.empty()) {
        err += "Orvcheck: " + problem + "\n";
        return 2;
    }
    if (parsed.help) {
        out += kUsage;
        return 0;
    }
    if (parsed.version) {
        out += std::string("Orvcheck ") + kProgramVersion + "\n";
        return 0;
    }

    if (parsed.path && !pathExists(*parsed.path)) {
        err += "Orvcheck: the folder or file \"" + *parsed.path + "\" does not exist\n";
        return 2;
    }

    std::error_code error;
    DiscFolderRequest places;
    // A directory given in `start` wins over the process's own, so a caller can run the check as
    // if from elsewhere.
    places.currentDirectory =
        start.currentDirectory.empty() ? fs::current_path(error).string() : start.currentDirectory;
    places.programFolder = startedProgramFolder(start);
    places.installed = runsFromInstall(places.programFolder);
    places.setOption = parsed.set;
    places.rootOption = parsed.root;
    places.namedFolderForCopies = true;
    // False also for a menu file named in another letter case, which pathExists accepted though
    // the exact path may not exist. Such a path is then split into folder and file name like any
    // other file.
    const bool namesDirectory = parsed.path && fs::is_directory(*parsed.path, error);
    // --set takes precedence, so the path supplies a folder only without it.
    if (parsed.path && !parsed.set)
        places.namedFolder = namesDirectory ? *parsed.path : folderOf(*parsed.path);
    const DiscFolders folders = findDiscFolders(places);
    if (!folders.problem.empty()) {
        err += "Orvcheck: " + folders.problem + "\n";
        return 2;
    }

    // Findings name the menus as the author gave their folder.
    CheckRequest request;
    request.root = folders.cdRoot;
    // The directory becomes the beginning of each file name in the findings, so it is taken from
    // the arguments where they give one. A bare "menu.ini" leaves it empty here, where folderOf
    // gave ".", and CheckRequest reads empty as the current directory. With neither a set nor a
    // path, the folder that was found is used only if it differs from the process's current
    // directory.
    if (parsed.set)
        request.directory = *parsed.set;
    else if (places.namedFolder)
        request.directory =
            namesDirectory ? *parsed.path : fs::path(*parsed.path).parent_path().string();
    else if (folders.setFolder != fs::current_path(error).string())
        request.directory = folders.setFolder;
    // Without --set, "disc/menu.ini" gives the directory "disc" and the first menu "menu.ini",
    // while a named folder keeps the default first menu, orvamenu.ini.
    if (parsed.path && (parsed.set || !namesDirectory))
        request.firstMenu = fs::path(*parsed.path).filename().string();
    const CheckReport report = checkMenuSet(request);
    out += parsed.json ? reportJson(report) : reportText(report);
    // Errors in the menus show only in the report and in this status; `err` stays for wrong
    // arguments and folders.
    return exitStatus(report);
}

} // namespace orv::check
