/*
 * Runs the checker over a menu set and turns its report into rows for the findings window.
 * checkOpenSet checks from the first menu, and from the open one if that fails, then passes the
 * report to findingRows. That reads the open menu again from disk to learn which lines its records
 * stand on, and slotOfLine matches each finding's line against them.
 */
#include "editor/check/set_check.h"

#include "checker/cd_names.h"
#include "checker/menu_set_check.h"
#include "checker/report_output.h"
#include "core/file_names.h"

namespace orv {
namespace {

constexpr const char* kFirstMenu = "orvamenu.ini";

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        // A newline at the end adds no empty line: "a\nb\n" gives "a" and "b". The last entry is
        // therefore the last line of the text, which findingRows relies on.
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

struct Progress {
    const std::atomic<bool>* stop;
    std::atomic<int>* menusDone;
};

check::CheckReport checkFrom(const std::string& directory, const std::string& first,
                             const std::string& cdRoot, Progress progress) {
    check::CheckRequest request;
    request.directory = directory;
    request.firstMenu = first;
    request.root = cdRoot;
    request.stop = progress.stop;
    request.menusDone = progress.menusDone;
    return check::checkMenuSet(request);
}

} // namespace

int slotOfLine(const MenuFileLines& lines, int line) {
    if (line <= 0)
        return -1;
    for (int k = 0; k < kButtonSlots; ++k) {
        const ButtonLines& b = lines.buttons[static_cast<std::size_t>(k)];
        if (b.caption == 0)
            continue;
        for (int at : {b.caption, b.command, b.exitOnClick, b.argument, b.description})
            if (at == line)
                return k;
    }
    return -1;
}

std::vector<FindingRow> checkOpenSet(const std::string& directory, const std::string& openMenu,
                                     const std::string& cdRoot, const std::atomic<bool>* stop,
                                     std::atomic<int>* menusDone) {
    const Progress progress{stop, menusDone};
    check::CheckReport report = checkFrom(directory, kFirstMenu, cdRoot, progress);
    // The second run is made only for a bare name that differs from the first menu's by more than
    // case; the same name would just repeat the failed check.
    if (report.setUnreadable && isBareFileName(openMenu) &&
        foldNameCase(openMenu) != foldNameCase(kFirstMenu)) {
        check::CheckReport fromOpen = checkFrom(directory, openMenu, cdRoot, progress);
        // The first run's findings go in front, but the counts and flags of the report are those
        // of the second run.
        fromOpen.findings.insert(fromOpen.findings.begin(), report.findings.begin(),
                                 report.findings.end());
        report = std::move(fromOpen);
    }
    // A stopped run has seen only part of the set, so its findings are dropped rather than shown
    // as a result.
    if (report.stopped)
        return {};
    return findingRows(report, directory, openMenu);
}

std::vector<FindingRow> findingRows(const check::CheckReport& report, const std::string& directory,
                                    const std::string& openMenu) {
    // The open menu's records as saved, to tell which button a line is in.
    std::string openPath;
    MenuFileLines openLines;
    DirectoryIndex names;
    const check::NameLookup open = check::lookUpName(names, directory, openMenu);
    if (isBareFileName(openMenu) && open.found && !open.isDirectory) {
        const ReadResult read = readMenuDefinition(MenuDefinition{}, directory, open.onDisk);
        if (read.status == ReadStatus::found) {
            openPath = pathInDirectory(directory, open.onDisk);
            openLines = read.lines;
        }
    }

    std::vector<FindingRow> rows;
    for (const check::Finding& finding : report.findings) {
        // An empty openPath means the open menu was not found or could not be read; the findings
        // are still listed, each with slot -1. The paths are compared exactly, so openPath is
        // built from the name as it stands on disk.
        const int slot = !openPath.empty() && finding.file == openPath
                             ? slotOfLine(openLines, finding.line)
                             : -1;
        rows.push_back({check::formatFinding(finding), slot});
    }
    // The closing line, as the checker prints it after its findings.
    const std::vector<std::string> lines = splitLines(check::reportText(report));
    if (!lines.empty())
        rows.push_back({lines.back(), -1});
    return rows;
}

} // namespace orv
