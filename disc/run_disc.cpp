/*
 * Turns a command line into an ISO image, going from cheap checks to costly work. The arguments
 * become an Options, from which the folders, the resolved target path and a plan request are
 * worked out in turn. Each step can end the run with its own message on `err` and an exit status,
 * so later steps rely on what earlier ones settled. The plan brings the findings, the file tree
 * and the settings; its report is printed before errors decide whether writing starts. A small
 * progress object lives through the write and closes its line before the last message.
 */
#include "disc/run_disc.h"

#include "checker/report_output.h"
#include "checker/tool_command_line.h"
#include "core/build_info.h"
#include "core/disc_folders.h"
#include "disc/autorun_file.h"
#include "disc/disc_plan.h"
#include "disc/fit_report.h"
#include "disc/image_writer.h"
#include "disc/player_files.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::disc {
namespace {

namespace fs = std::filesystem;

// Printed whole on `out` for --help alone; a bad argument gets its one-line reason on `err`
// instead.
constexpr const char* kUsage =
    "usage: Orvdisc [--set SET] [--root CD_ROOT] [--label LABEL] [--player | --autorun PLAYER]\n"
    "               [--force] [--follow-outside-links] -o IMAGE.iso\n"
    "Checks a menu set and its CD root, then writes an ISO 9660 image with Joliet and Rock\n"
    "Ridge names of the CD root, leaving out the authoring tools' own files in the set folder.\n"
    "\n"
    "  -h, --help                show this help and end\n"
    "  -v, --version             show the version and end\n"
    "      --set SET             the set folder, where the menus lie (default: the current\n"
    "                            directory; a copy of Orvdisc placed in a set folder takes its\n"
    "                            own folder)\n"
    "      --root CD_ROOT        the folder the disc is made of (default: the nearest folder\n"
    "                            from SET upwards that holds an autorun.inf, else SET)\n"
    "      --label LABEL         the volume label (default: the first menu's caption)\n"
    "      --player              put the player for Windows and its icon (Orvamenu.exe,\n"
    "                            Orvicon.ico) into the image's set folder, and an autorun.inf\n"
    "                            that starts them into its root when the CD root has none (a\n"
    "                            CD root's own autorun.inf goes on the disc as it stands); the\n"
    "                            folders on disk are not changed. The player is taken from\n"
    "                            $ORVANTA_PLAYER_DIR, else from the install's\n"
    "                            share/orvanta/player, else from /usr/share/orvanta/player;\n"
    "                            a player that cannot be read there refuses the image\n"
    "      --autorun PLAYER      put an autorun.inf that starts PLAYER (a path from the CD root,\n"
    "                            or an absolute one under it) into the image when the CD root\n"
    "                            has none (the CD root itself is not changed)\n"
    "      --force               write the image even when the check finds errors, and over\n"
    "                            a write-protected older image\n"
    "      --follow-outside-links  take what links to places outside the CD root lead to\n"
    "                            (each is named in a warning); without it they are left out\n"
    "  -o, --output IMAGE.iso    the image to write; it must lie outside the CD root\n"
    "\n"
    "Times in the image come from SOURCE_DATE_EPOCH (whole seconds since 1970), else from the\n"
    "newest file of the CD root.\n"
    "Exit status: 0 image written, 1 refused or failed, 2 bad arguments.\n";

// An empty root, set, player or output counts as not given. The label is an optional, so that an
// empty label asked for with --label stays distinct from no --label, which leaves the choice to
// the plan.
struct Options {
    std::string root;
    std::string set;
    std::optional<std::string> label;
    std::string player;
    bool putPlayer = false;
    std::string output;
    bool force = false;
    bool followOutsideLinks = false;
    bool help = false;
    bool version = false;
};

// Gives "" when the arguments are sound, else the reason.
std::string parse(int argc, char** argv, Options& options) {
    // Each entry holds the long name, the short letter ('\0' for none) and whether a value
    // follows.
    const check::ToolCommandLine line =
        check::readToolCommandLine(argc, argv,
                                   {{"root", '\0', true},
                                    {"set", '\0', true},
                                    {"label", '\0', true},
                                    {"autorun", '\0', true},
                                    {"player", '\0', false},
                                    {"force", '\0', false},
                                    {"follow-outside-links", '\0', false},
                                    {"output", 'o', true}});
    // The reader's own problem goes first, even beside --help: such a run ends with status 2 and
    // shows no help.
    if (!line.problem.empty())
        return line.problem;
    options.help = line.has("help");
    options.version = line.has("version");
    options.root = line.value("root");
    options.set = line.value("set");
    if (line.has("label"))
        options.label = line.value("label");
    options.player = line.value("autorun");
    options.putPlayer = line.has("player");
    options.output = line.value("output");
    options.force = line.has("force");
    options.followOutsideLinks = line.has("follow-outside-links");
    // Help and version need no image name, so they leave before the checks below.
    if (options.help || options.version)
        return "";
    if (!line.names.empty())
        return "takes no file name: \"" + line.names.front() + "\" (the image is named by -o)";
    // An output given as an empty text is refused here too.
    if (options.output.empty())
        return "-o IMAGE.iso is missing";
    // Asks whether --autorun was given, not whether its value is filled, so an empty value beside
    // --player is refused as well.
    if (options.putPlayer && line.has("autorun"))
        return "--player and --autorun both name the player; give one of them";
    return "";
}

// Whether the image may be written to `target`: "" or the reason it may
// not, with the exit status. Only a regular file is ever replaced, so that
// "-o /dev/null" or a FIFO cannot become an image; a write-protected older
// image is kept, as cp keeps it, unless --force.
std::string refusedTarget(const std::string& given, const fs::path& target, bool force,
                          int& status) {
    // stat follows links, so a link is judged by what it leads to. `status` stays untouched on
    // this way out; the caller reads it only together with a reason.
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return "";
    // A target of the wrong kind counts as a bad argument (2). Past these two tests the status
    // drops to 1, since a write-protected image is a refusal that --force can lift.
    status = 2;
    if (S_ISDIR(info.st_mode))
        return "\"" + given + "\" is a folder";
    if (!S_ISREG(info.st_mode))
        return "\"" + given + "\" is no regular file; name a new file or an older image";
    status = 1;
    if (!force && ::access(target.c_str(), W_OK) != 0)
        return "\"" + given + "\" is write-protected; --force replaces it";
    return "";
}

// Draws the state of the write on a single terminal line, over and over. It borrows the stream and
// does not close it.
class TerminalProgress {
  public:
    // The terminal is asked for once, here; output sent to a file or a pipe gets no progress text.
    TerminalProgress(std::FILE* out, std::string target)
        : m_out(out), m_target(std::move(target)), m_shown(isatty(fileno(out)) != 0) {}

    // Multiplies before dividing, as whole-number division would otherwise give 0 until the end:
    // 512 of 2048 bytes is 51200 / 2048 = 25. A total of 0 leaves early, before the division. The
    // answer is true on every path.
    bool operator()(std::uint64_t written, std::uint64_t total) {
        if (!m_shown || total == 0)
            return true;
        const int percent = static_cast<int>(written * 100 / total);
        // Calls within the same percent draw nothing, which keeps a write in many small pieces
        // from flooding the terminal.
        if (percent == m_lastPercent)
            return true;
        m_lastPercent = percent;
        // The carriage return goes back to the start of the line, so each text overwrites the
        // last. Without a line break the stream may hold the text back, hence the flush.
        std::fprintf(m_out, "\rWriting %s: %3d%% (%s of %s)", m_target.c_str(), percent,
                     megabytes(written).c_str(), megabytes(total).c_str());
        std::fflush(m_out);
        return true;
    }

    // Ends the progress line so that the next message starts on a fresh one; when nothing was
    // drawn, no empty line appears.
    void end() {
        if (m_shown && m_lastPercent >= 0)
            std::fputc('\n', m_out);
    }

  private:
    std::FILE* m_out;
    std::string m_target;
    bool m_shown;
    // No percentage equals -1, so the first call draws even at 0%, and end() can tell whether
    // anything was drawn.
    int m_lastPercent = -1;
};

} // namespace

int runDisc(int argc, char** argv, std::FILE* out, std::FILE* err) {
    Options options;
    if (const std::string problem = parse(argc, argv, options); !problem.empty()) {
        std::fprintf(err, "Orvdisc: %s\n", problem.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, out);
        return 0;
    }
    if (options.version) {
        std::fprintf(out, "Orvdisc %s\n", kProgramVersion);
        return 0;
    }
    // Only the problem is used here: a bad SOURCE_DATE_EPOCH ends the run as a bad argument before
    // any folder is searched for.
    const SourceDateEpoch epoch = sourceDateEpoch();
    if (!epoch.problem.empty()) {
        std::fprintf(err, "Orvdisc: %s\n", epoch.problem.c_str());
        return 2;
    }

    std::error_code error;
    // argv[0] is read only when argc says it is there.
    const ProgramStart start = thisProgramStart(argc > 0 ? argv[0] : nullptr);
    DiscFolderRequest places;
    places.currentDirectory = start.currentDirectory;
    places.programFolder = startedProgramFolder(start);
    places.installed = runsFromInstall(places.programFolder);
    // An option left empty stays unset in the request, so that findDiscFolders can tell a given
    // folder from one it has to find.
    if (!options.set.empty())
        places.setOption = options.set;
    if (!options.root.empty())
        places.rootOption = options.root;
    const DiscFolders folders = findDiscFolders(places);
    if (!folders.problem.empty()) {
        std::fprintf(err, "Orvdisc: %s\n", folders.problem.c_str());
        return 2;
    }
    // Resolves links and ".." even when the image does not exist yet, so that the comparison sees
    // the real place. From /work, "../disc/a.iso" becomes "/disc/a.iso", which lies in a CD root
    // "/disc".
    const fs::path target = fs::weakly_canonical(fs::absolute(options.output), error);
    if (liesInCdRoot(target.string(), folders.cdRoot)) {
        std::fprintf(err,
                     "Orvdisc: the image \"%s\" would lie inside the CD root \"%s\"; name a "
                     "file outside it\n",
                     options.output.c_str(), folders.cdRoot.c_str());
        return 2;
    }
    int status = 0;
    // Messages name the path as it was typed, while the test and the write use the resolved one.
    if (const std::string refused = refusedTarget(options.output, target, options.force, status);
        !refused.empty()) {
        std::fprintf(err, "Orvdisc: %s\n", refused.c_str());
        return status;
    }
    DiscPlanRequest request;
    request.setFolder = folders.setFolder;
    request.cdRoot = folders.cdRoot;
    request.label = options.label;
    request.followOutsideLinks = options.followOutsideLinks;
    if (options.putPlayer) {
        const std::string folder = playerFolder(places.programFolder, places.installed);
        PlayerLoad player = loadPlayer(folder);
        // A player that cannot be loaded ends the run before the check, with status 1: the
        // arguments were sound, but the image cannot be made as asked.
        if (!player.files) {
            std::fprintf(err, "Orvdisc: %s\n", player.problem.c_str());
            return 1;
        }
        request.player = std::move(player.files);
    }
    if (!options.player.empty()) {
        // The CD root's own autorun.inf wins over --autorun. The plan is told which player was
        // passed over, and no text is made for it.
        if (hasAutorunFile(folders.cdRoot)) {
            request.ignoredPlayer = options.player;
        } else {
            const auto text = autorunTextFor(folders.cdRoot, options.player);
            if (!text) {
                std::fprintf(err,
                             "Orvdisc: the player \"%s\" is no file under the CD root \"%s\"\n",
                             options.player.c_str(), folders.cdRoot.c_str());
                return 2;
            }
            request.autorunText = *text;
        }
    }

    // A wrong CD root shows first, before any finding that depends on it.
    std::fprintf(out, "The CD root is \"%s\", the set folder \"%s\".\n", folders.cdRoot.c_str(),
                 folders.setFolder.c_str());
    const DiscPlan plan = planDiscImage(request);

    // Printed ahead of the decision below, so the findings are seen with --force too.
    std::fputs(check::reportText(plan.report).c_str(), out);
    if (!plan.tree.toolFilesLeftOut.empty())
        std::fputs(toolFilesLine(plan.tree).c_str(), out);
    if (hasErrors(plan.report) && !options.force) {
        // `out` may be buffered; flushing it first keeps the report ahead of the refusal when both
        // streams go to the same place.
        std::fflush(out);
        std::fputs("Orvdisc: no image written, as the check found errors (--force writes it "
                   "anyway)\n",
                   err);
        return 1;
    }

    TerminalProgress progress(out, options.output);
    // The lambda holds the progress by reference. A copy would count its percentages apart, and
    // end() would find -1 and leave the line open.
    const WriteResult written = writeDiscImage(
        plan.tree, plan.settings, target.string(),
        [&progress](std::uint64_t done, std::uint64_t total) { return progress(done, total); });
    progress.end();
    if (written.status != WriteStatus::written) {
        std::fflush(out);
        std::fprintf(err, "Orvdisc: %s; \"%s\" is left as it was\n", written.problem.c_str(),
                     options.output.c_str());
        return 1;
    }
    std::fprintf(out, "Wrote %s\n%s", options.output.c_str(), fitReport(written.bytes).c_str());
    return 0;
}

} // namespace orv::disc
