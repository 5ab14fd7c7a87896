#include "run_checker.h"

#include "file_names.h"
#include "menu_set_check.h"
#include "report_output.h"

#include <filesystem>

namespace orv::check {
namespace {

constexpr const char* kUsage =
    "usage: Orvcheck [--root CD_ROOT] [--json] [DIR or MENU_FILE]\n"
    "Checks a menu set: its first menu (DIR/orvamenu.ini, or MENU_FILE) and every menu that\n"
    "its buttons lead to. CD_ROOT is where \"\\\" commands are looked up; it defaults to the\n"
    "menus' directory. Exit status: 0 no error, 1 errors found, 2 the set cannot be read.\n";

struct Arguments {
    std::string path;
    std::string root;
    bool json = false;
};

// Gives "" when the arguments are sound, else the reason.
std::string parse(const std::vector<std::string>& arguments, Arguments& parsed, bool& help) {
    bool havePath = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--json") {
            parsed.json = true;
        } else if (a == "--root") {
            if (i + 1 == arguments.size())
                return "--root needs a directory";
            parsed.root = arguments[++i];
        } else if (a.rfind("--root=", 0) == 0) {
            parsed.root = a.substr(7);
        } else if (a.size() > 1 && a[0] == '-') {
            return "unknown option " + a;
        } else if (havePath) {
            return "only one directory or menu file can be checked at a time";
        } else {
            parsed.path = a;
            havePath = true;
        }
    }
    return "";
}

// Whether the named folder or menu file is there. A menu file is found as
// the player finds it, in any letter case, so only a name that matches no
// entry of its folder in any case, or a folder that is not there, is missing.
bool pathExists(const std::string& named) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(named, error))
        return true;
    const fs::path path(named);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    return fs::is_directory(folder, error) &&
           findFileName(folder, path.filename().string()).has_value();
}

CheckRequest requestFor(const Arguments& arguments) {
    namespace fs = std::filesystem;
    CheckRequest request;
    request.root = arguments.root;
    std::error_code error;
    if (arguments.path.empty() || fs::is_directory(arguments.path, error)) {
        request.directory = arguments.path;
        return request;
    }
    const fs::path path(arguments.path);
    request.directory = path.parent_path().string();
    request.firstMenu = path.filename().string();
    return request;
}

} // namespace

int runChecker(const std::vector<std::string>& arguments, std::string& out, std::string& err) {
    Arguments parsed;
    bool help = false;
    if (const std::string problem = parse(arguments, parsed, help); !problem.empty()) {
        err += "Orvcheck: " + problem + "\n" + kUsage;
        return 2;
    }
    if (help) {
        out += kUsage;
        return 0;
    }
    std::error_code error;
    if (!parsed.root.empty() && !std::filesystem::is_directory(parsed.root, error)) {
        err += "Orvcheck: the CD root \"" + parsed.root + "\" is not a directory\n";
        return 2;
    }
    if (!parsed.path.empty() && !pathExists(parsed.path)) {
        err += "Orvcheck: the folder or file \"" + parsed.path + "\" does not exist\n";
        return 2;
    }
    const CheckReport report = checkMenuSet(requestFor(parsed));
    out += parsed.json ? reportJson(report) : reportText(report);
    return exitStatus(report);
}

} // namespace orv::check
