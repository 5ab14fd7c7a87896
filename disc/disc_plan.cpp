/*
 * Turns a request into a plan that an image can be written from. planDiscImage runs the set check
 * first, since the walk of the CD root needs the file names its report collects; the autorun
 * check, the walk and the label follow, each adding its findings to the one list in the report.
 * The check and the walk both ask generatedAutorun, so they judge the same autorun file.
 * takeOutsideLinks repeats just the walk on a finished plan.
 */
#include "disc/disc_plan.h"

#include "core/menu_file.h"
#include "disc/autorun_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace orv::disc {
namespace {

using check::Finding;
using check::Severity;

namespace fs = std::filesystem;

constexpr const char* kFirstMenu = "orvamenu.ini";

// A sound SOURCE_DATE_EPOCH wins over the files; a refused one leaves `seconds` unset and so falls
// back to them. The clamp turns a newest file from before 1970 into 0.
std::time_t imageTime(const DiscTree& tree) {
    if (const SourceDateEpoch epoch = sourceDateEpoch(); epoch.seconds)
        return *epoch.seconds;
    return std::clamp<std::time_t>(tree.newestFileTime, 0, kLatestImageTime);
}

// The label and the finding that says where it comes from, when it is cut.
VolumeLabel chooseLabel(const DiscPlanRequest& request, std::vector<Finding>& findings) {
    std::string label = request.label.value_or("");
    std::string source = "Orvdisc";
    int line = 0;
    if (!request.label) {
        const ReadResult first =
            readMenuDefinition(MenuDefinition{}, request.setFolder, kFirstMenu);
        if (first.status == ReadStatus::found) {
            label = first.definition.caption;
            source = (fs::path(request.setFolder) / kFirstMenu).string();
            line = first.lines.caption;
        }
    }
    const VolumeLabel cut = cutVolumeLabel(label);
    if (label.empty())
        findings.push_back({source, line, Severity::warning,
                            "the volume label is empty: the disc shows no name (--label names "
                            "it)"});
    else if (cut.cut)
        findings.push_back({source, line, Severity::warning,
                            "the volume label " + check::quoted(label) + " loses characters: " +
                                check::quoted(cut.joliet) + " on Windows, " +
                                check::quoted(cut.primary) + " on other systems"});
    return cut;
}

// Where the player stands in the image: in the set folder.
PlayerPlace playerPlace(const DiscPlanRequest& request) {
    PlayerPlace place;
    place.program = discPathInSetFolder(request.cdRoot, request.setFolder, kPlayerProgram);
    place.icon = discPathInSetFolder(request.cdRoot, request.setFolder, kPlayerIcon);
    place.inImage = request.player.has_value();
    place.hint = request.playerHint;
    return place;
}

// The autorun file the image gets: the one asked for, else, with the
// player, one that starts it when the CD root has none.
std::string generatedAutorun(const DiscPlanRequest& request, const PlayerPlace& place) {
    // An empty result means that no file is made. hasAutorunFile looks at the folder on disk, not
    // at the tree, so the answer is the same before and after the walk.
    if (!request.autorunText.empty() || !request.player || hasAutorunFile(request.cdRoot))
        return request.autorunText;
    return autorunTextNaming(place.program, place.icon).value_or("");
}

// Puts the player into the set folder of the tree, telling what it takes
// the place of.
void putPlayer(DiscTree& tree, const DiscPlanRequest& request) {
    const std::vector<std::string> folder = setFolderParts(request.cdRoot, request.setFolder);
    for (const auto& [name, bytes, executable] :
         {std::tuple{kPlayerProgram, &request.player->program, true},
          std::tuple{kPlayerIcon, &request.player->icon, false}}) {
        // The name given back is the one on disk, which may differ from `name` in letter case, so
        // the warning points at the author's own file.
        if (const auto replaced = putFileInFolder(tree, folder, name, *bytes, executable))
            tree.findings.push_back({(fs::path(request.setFolder) / *replaced).string(), 0,
                                     Severity::warning,
                                     "stays off the disc: the player's " + check::quoted(name) +
                                         " takes its place there"});
    }
}

// The CD root as the image holds it, with the autorun file made for it.
DiscTree walk(const DiscPlanRequest& request, const check::CheckReport& report,
              bool followOutsideLinks) {
    ScanRequest scan;
    scan.cdRoot = request.cdRoot;
    scan.setFolder = request.setFolder;
    scan.namedFiles = report.namedFiles;
    const std::vector<std::string> autorunNames = autorunNamedFiles(request.cdRoot);
    // A tool's file that the autorun file names has to be on the disc, so it joins the menus'
    // files that the scan does not leave out.
    scan.namedFiles.insert(autorunNames.begin(), autorunNames.end());
    scan.followOutsideLinks = followOutsideLinks;
    DiscTree tree = scanCdRoot(scan);
    if (request.player)
        putPlayer(tree, request);
    if (const std::string autorun = generatedAutorun(request, playerPlace(request));
        !autorun.empty())
        addGeneratedFile(tree, "autorun.inf", autorun);
    return tree;
}

fs::path resolved(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path real = fs::weakly_canonical(absolute, error);
    // When the links cannot be resolved, "." and ".." are still removed, by the path's text alone.
    return error ? absolute.lexically_normal() : real;
}

} // namespace

DiscPlan planDiscImage(const DiscPlanRequest& request) {
    DiscPlan plan;
    check::CheckRequest check;
    check.directory = request.setFolder;
    check.root = request.cdRoot;
    check.stop = request.stop;
    check.menusDone = request.menusDone;
    plan.report = check::checkMenuSet(check);
    if (plan.report.stopped)
        return plan;

    auto& findings = plan.report.findings;
    const PlayerPlace place = playerPlace(request);
    // An autorun file made for the image is sound by its making.
    const bool madeAutorun = !generatedAutorun(request, place).empty();
    // With a player, no given text and no autorun file in the CD root, the text is empty only when
    // autorunTextNaming refuses a path, so that is the cause to report. checkAutorun is then
    // skipped, as it would only add that the file is missing.
    if (!madeAutorun && request.player && request.autorunText.empty() &&
        !hasAutorunFile(request.cdRoot)) {
        findings.push_back({request.setFolder, 0, Severity::error,
                            "the player's path on the disc, " + check::quoted(place.program) +
                                ", cannot be written in an autorun file, which holds "
                                "Windows-1252 only"});
    } else if (!madeAutorun) {
        const auto found = checkAutorun(request.cdRoot, request.missingAutorunHint, &place);
        findings.insert(findings.end(), found.begin(), found.end());
    }
    if (!request.ignoredPlayer.empty())
        findings.push_back({autorunPath(request.cdRoot), 0, Severity::warning,
                            "--autorun " + check::quoted(request.ignoredPlayer) +
                                " is not used: the CD root's own autorun file goes on the disc"});
    plan.tree = walk(request, plan.report, request.followOutsideLinks);
    findings.insert(findings.end(), plan.tree.findings.begin(), plan.tree.findings.end());
    plan.settings.label = chooseLabel(request, findings);
    plan.settings.timestamp = imageTime(plan.tree);
    return plan;
}

void takeOutsideLinks(DiscPlan& plan, const DiscPlanRequest& request) {
    // The named files come from the first check's report, so `plan` must be one that planDiscImage
    // finished for the same request. The new walk's findings stay in `plan.tree.findings` and are
    // not copied to the report.
    plan.tree = walk(request, plan.report, true);
    plan.settings.timestamp = imageTime(plan.tree);
}

SourceDateEpoch sourceDateEpoch() {
    SourceDateEpoch epoch;
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    if (value == nullptr)
        return epoch;
    const std::string text = value;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        epoch.problem = "SOURCE_DATE_EPOCH " + check::quoted(text) +
                        " is no whole number of seconds since 1970";
        return epoch;
    }
    // Leading zeros do not count towards the length: "007" becomes "7", and "000" becomes "", as
    // npos is brought down to the text's size.
    const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    // The latest time, 253402300799, has 12 digits, so a longer number is past it; testing the
    // length first keeps std::stoll from throwing on a number too big for it.
    if (digits.size() > 12 ||
        (!digits.empty() && std::stoll(digits) > static_cast<long long>(kLatestImageTime))) {
        epoch.problem = "SOURCE_DATE_EPOCH " + check::quoted(text) +
                        " lies past the year 9999, which the dates of an image cannot hold";
        return epoch;
    }
    epoch.seconds = digits.empty() ? 0 : static_cast<std::time_t>(std::stoll(digits));
    return epoch;
}

std::string toolFilesLine(const DiscTree& tree) {
    std::string line = "Left out of the set folder as the tools' own files:";
    const char* separator = " ";
    for (const std::string& name : tree.toolFilesLeftOut) {
        line += separator + check::escapeControls(name);
        separator = ", ";
    }
    return line + "\n";
}

bool hasErrors(const check::CheckReport& report) {
    return std::any_of(report.findings.begin(), report.findings.end(),
                       [](const Finding& f) { return f.severity == Severity::error; });
}

bool liesInCdRoot(const std::string& path, const std::string& cdRoot) {
    // From /cd, the path /cd/a.iso is "a.iso" and lies inside, while /out/a.iso is "../out/a.iso"
    // and does not; the CD root itself is "." and counts as inside. Comparing the whole first part
    // keeps a name such as "..a" from being taken for a step up.
    const fs::path relative = resolved(path).lexically_relative(resolved(cdRoot));
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace orv::disc
