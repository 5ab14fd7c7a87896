#include "checker/menu_set_check.h"

#include "checker/cd_names.h"
#include "checker/menu_check.h"
#include "core/command_syntax.h"
#include "core/file_names.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

namespace orv::check {
namespace {

// No real menu file comes near this; a larger file is not read.
constexpr std::uintmax_t kLargestMenuFile = 64u * 1024 * 1024;

struct LoadedMenu {
    std::string problem; // "" when read
    std::string nameOnDisk;
    ReadResult read;
};

// Finds and reads a menu as the player does, by a bare name that matches in
// any letter case. Only a regular file is read, so that a FIFO or a device
// under a menu's name cannot stall the check.
LoadedMenu loadMenu(DirectoryIndex& names, const std::string& directory, const std::string& name) {
    LoadedMenu menu;
    const NameLookup lookup = lookUpName(names, directory, name);
    if (!lookup.found) {
        menu.problem = "names no file in the menu directory";
        return menu;
    }
    menu.nameOnDisk = lookup.onDisk;
    std::error_code error;
    const auto size = std::filesystem::file_size(pathInDirectory(directory, lookup.onDisk), error);
    if (lookup.isDirectory || error || size > kLargestMenuFile) {
        menu.problem = "cannot be read";
        return menu;
    }
    menu.read = readMenuDefinition(MenuDefinition{}, directory, lookup.onDisk);
    if (menu.read.status != ReadStatus::found)
        menu.problem = "cannot be read";
    return menu;
}

class SetWalk {
  public:
    explicit SetWalk(const CheckRequest& request)
        : m_request(request), m_root(request.root.empty() ? request.directory : request.root) {}

    CheckReport run() {
        CheckReport report;
        LoadedMenu first = loadMenu(*m_names, m_request.directory, m_request.firstMenu);
        if (!first.problem.empty()) {
            report.setUnreadable = true;
            report.findings.push_back(
                {display(m_request.firstMenu), 0, Severity::error,
                 "the first menu " + quoted(m_request.firstMenu) + " " + first.problem});
            return report;
        }
        if (first.nameOnDisk != m_request.firstMenu)
            report.findings.push_back({display(first.nameOnDisk), 0, Severity::warning,
                                       "the player looks for " + quoted(m_request.firstMenu) +
                                           "; this file is found only in another letter case"});
        const std::string key = foldNameCase(first.nameOnDisk);
        m_queue.push_back(key);
        m_menus.emplace(key, std::move(first));

        while (!m_queue.empty()) {
            if (m_request.stop && m_request.stop->load()) {
                report.stopped = true;
                return report;
            }
            const LoadedMenu& menu = m_menus.at(m_queue.front());
            m_queue.pop_front();
            ++report.menusChecked;
            std::vector<Finding> found = checkMenu(context(menu), menu.read);
            report.findings.insert(report.findings.end(), found.begin(), found.end());
            if (m_request.menusDone)
                ++*m_request.menusDone;
        }
        reportDirectoryFindings(report.findings);
        report.namedFiles = *m_namedFiles;
        return report;
    }

  private:
    std::string display(const std::string& name) const {
        return pathInDirectory(m_request.directory, name);
    }

    MenuContext context(const LoadedMenu& menu) {
        MenuContext c;
        c.menuDirectory = m_request.directory;
        c.root = m_root;
        c.displayName = display(menu.nameOnDisk);
        c.names = m_names;
        c.namedFiles = m_namedFiles;
        c.reachSubMenu = [this](const std::string& name, std::string& nameOnDisk) {
            return reach(name, nameOnDisk);
        };
        return c;
    }

    // Each menu is read once, whatever the case of the names that lead to
    // it, and checked once, however many buttons and cycles lead back.
    std::string reach(const std::string& name, std::string& nameOnDisk) {
        const std::string key = foldNameCase(name);
        auto known = m_menus.find(key);
        if (known == m_menus.end()) {
            LoadedMenu menu = loadMenu(*m_names, m_request.directory, name);
            if (menu.problem.empty())
                m_queue.push_back(key);
            known = m_menus.emplace(key, std::move(menu)).first;
        }
        nameOnDisk = known->second.nameOnDisk;
        return known->second.problem;
    }

    // Looks at the menu directory as a whole: menus that no button reaches,
    // and names that a CD, which ignores letter case, cannot hold side by side.
    void reportDirectoryFindings(std::vector<Finding>& findings) const {
        namespace fs = std::filesystem;
        std::error_code error;
        std::set<std::string> names;
        const std::string directory = m_request.directory.empty() ? "." : m_request.directory;
        for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
             entry.increment(error))
            names.insert(entry->path().filename().string());

        std::map<std::string, std::string> firstOfCase; // folded name -> first name in byte order
        for (const std::string& name : names) {
            const auto [first, isNew] = firstOfCase.emplace(foldNameCase(name), name);
            if (!isNew)
                findings.push_back({display(first->second), 0, Severity::warning,
                                    quoted(name) + " beside it differs only in letter case; a CD "
                                                   "keeps only one of the two"});
        }
        for (const std::string& name : names) {
            std::error_code statusError;
            if (matchesMenuFileMask(name) &&
                fs::is_regular_file(pathInDirectory(m_request.directory, name), statusError) &&
                m_menus.find(foldNameCase(name)) == m_menus.end())
                findings.push_back({display(name), 0, Severity::warning,
                                    "no button of the set reaches this menu"});
        }
    }

    const CheckRequest& m_request;
    std::string m_root;
    std::map<std::string, LoadedMenu> m_menus; // by the folded name
    std::deque<std::string> m_queue;           // folded names of menus read but not checked
    std::shared_ptr<DirectoryIndex> m_names = std::make_shared<DirectoryIndex>();
    std::shared_ptr<std::set<std::string>> m_namedFiles = std::make_shared<std::set<std::string>>();
};

} // namespace

CheckReport checkMenuSet(const CheckRequest& request) {
    return SetWalk(request).run();
}

int exitStatus(const CheckReport& report) {
    if (report.setUnreadable)
        return 2;
    const bool anyError =
        std::any_of(report.findings.begin(), report.findings.end(),
                    [](const Finding& f) { return f.severity == Severity::error; });
    return anyError ? 1 : 0;
}

} // namespace orv::check
