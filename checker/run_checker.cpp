#include "checker/run_checker.h"

#include "checker/menu_set_check.h"
#include "checker/report_output.h"
#include "core/build_info.h"
#include "core/file_names.h"

#include <filesystem>
#include <getopt.h>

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

struct Arguments {
    std::optional<std::string> path;
    std::optional<std::string> set;
    std::optional<std::string> root;
    bool json = false;
    bool help = false;
    bool version = false;
};

enum LongOnly { setOption = 1000, rootOption, jsonOption };

// Gives "" when the arguments are sound, else the reason.
std::string parse(const std::vector<std::string>& arguments, Arguments& parsed) {
    std::vector<std::string> texts = arguments;
    texts.insert(texts.begin(), "Orvcheck");
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    static const option kOptions[] = {{"help", no_argument, nullptr, 'h'},
                                      {"version", no_argument, nullptr, 'v'},
                                      {"set", required_argument, nullptr, setOption},
                                      {"root", required_argument, nullptr, rootOption},
                                      {"json", no_argument, nullptr, jsonOption},
                                      {nullptr, 0, nullptr, 0}};
    // The parser keeps its place in globals: start it afresh, and let it
    // print nothing, so that each mistake is told in one line of our own.
    optind = 0;
    opterr = 0;
    const int argc = static_cast<int>(texts.size());
    for (;;) {
        const int c = getopt_long(argc, argv.data(), ":hv", kOptions, nullptr);
        if (c == -1)
            break;
        // The parser moves the names after the options as it goes; the one
        // it has just taken stands before optind.
        const std::string given = argv[static_cast<std::size_t>(optind - 1)];
        switch (c) {
        case 'h':
            parsed.help = true;
            break;
        case 'v':
            parsed.version = true;
            break;
        case setOption:
            parsed.set = optarg;
            break;
        case rootOption:
            parsed.root = optarg;
            break;
        case jsonOption:
            parsed.json = true;
            break;
        case ':':
            return given.substr(0, given.find('=')) + " needs a directory";
        default:
            if (optopt != 0)
                return std::string("unknown option -") + static_cast<char>(optopt);
            return "unknown option " + given.substr(0, given.find('='));
        }
    }
    for (int i = optind; i < argc; ++i) {
        if (parsed.path)
            return "only one directory or menu file can be checked at a time";
        parsed.path = std::string(argv[static_cast<std::size_t>(i)]);
    }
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
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    return fs::is_directory(folder, error) &&
           findFileName(folder, path.filename().string()).has_value();
}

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
    places.currentDirectory =
        start.currentDirectory.empty() ? fs::current_path(error).string() : start.currentDirectory;
    places.programFolder = startedProgramFolder(start);
    places.installed = runsFromInstall(places.programFolder);
    places.setOption = parsed.set;
    places.rootOption = parsed.root;
    places.namedFolderForCopies = true;
    const bool namesDirectory = parsed.path && fs::is_directory(*parsed.path, error);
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
    if (parsed.set)
        request.directory = *parsed.set;
    else if (places.namedFolder)
        request.directory =
            namesDirectory ? *parsed.path : fs::path(*parsed.path).parent_path().string();
    else if (folders.setFolder != fs::current_path(error).string())
        request.directory = folders.setFolder;
    if (parsed.path && (parsed.set || !namesDirectory))
        request.firstMenu = fs::path(*parsed.path).filename().string();
    const CheckReport report = checkMenuSet(request);
    out += parsed.json ? reportJson(report) : reportText(report);
    return exitStatus(report);
}

} // namespace orv::check
