#include "disc/run_disc.h"

#include "checker/report_output.h"
#include "core/disc_folders.h"
#include "disc/autorun_file.h"
#include "disc/disc_plan.h"
#include "disc/fit_report.h"
#include "disc/image_writer.h"

#include <cstdlib>
#include <filesystem>
#include <getopt.h>
#include <string>
#include <unistd.h>

#ifndef ORV_VERSION
#define ORV_VERSION "unknown"
#endif

namespace orv::disc {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: Orvdisc [--root CD_ROOT] [--set SET] [--label LABEL] [--autorun PLAYER] [--force]\n"
    "               -o IMAGE.iso\n"
    "Checks a menu set and its CD root, then writes an ISO 9660 image with Joliet and Rock\n"
    "Ridge names of the whole CD root, leaving out the authoring tools' own files.\n"
    "  --set SET         the folder of the menus (default: the current directory; a copy\n"
    "                    of Orvdisc placed in a set folder takes its own folder)\n"
    "  --root CD_ROOT    the folder the disc is made of (default: the nearest folder from SET\n"
    "                    upwards that holds an autorun.inf, else SET)\n"
    "  --label LABEL     the volume label (default: the first menu's caption)\n"
    "  --autorun PLAYER  put an autorun.inf that starts PLAYER into the image when the CD root\n"
    "                    has none (the CD root itself is not changed)\n"
    "  --force           write the image even when the check finds errors\n"
    "  -o IMAGE.iso      the image to write; it must lie outside the CD root\n"
    "  -h, --help        print this help and end\n"
    "  --version         print the program's name and version and end\n"
    "Times in the image come from SOURCE_DATE_EPOCH, else from the newest file of the CD root.\n"
    "Exit status: 0 image written, 1 refused or failed, 2 bad arguments.\n";

struct Options {
    std::string root;
    std::string set;
    std::string label;
    bool haveLabel = false;
    std::string player;
    std::string output;
    bool force = false;
    bool help = false;
    bool version = false;
};

// Gives "" when the arguments are sound, else the reason.
std::string parse(int argc, char** argv, Options& options) {
    static const option longOptions[] = {{"root", required_argument, nullptr, 'r'},
                                         {"set", required_argument, nullptr, 's'},
                                         {"label", required_argument, nullptr, 'l'},
                                         {"autorun", required_argument, nullptr, 'a'},
                                         {"force", no_argument, nullptr, 'f'},
                                         {"output", required_argument, nullptr, 'o'},
                                         {"help", no_argument, nullptr, 'h'},
                                         {"version", no_argument, nullptr, 'V'},
                                         {nullptr, 0, nullptr, 0}};
    optind = 0; // a fresh scan, also when called again in one process
    opterr = 0;
    for (int c; (c = getopt_long(argc, argv, ":o:h", longOptions, nullptr)) != -1;) {
        switch (c) {
        case 'r':
            options.root = optarg;
            break;
        case 's':
            options.set = optarg;
            break;
        case 'l':
            options.label = optarg;
            options.haveLabel = true;
            break;
        case 'a':
            options.player = optarg;
            break;
        case 'f':
            options.force = true;
            break;
        case 'o':
            options.output = optarg;
            break;
        case 'h':
            options.help = true;
            break;
        case 'V':
            options.version = true;
            break;
        case ':':
            return std::string(argv[optind - 1]) + " needs a value";
        default:
            return "unknown option " + std::string(argv[optind - 1]);
        }
    }
    if (options.help || options.version)
        return "";
    if (optind < argc)
        return "unexpected argument " + std::string(argv[optind]);
    if (options.output.empty())
        return "-o IMAGE.iso is missing";
    return "";
}

class TerminalProgress {
  public:
    TerminalProgress(std::FILE* out, std::string target)
        : m_out(out), m_target(std::move(target)), m_shown(isatty(fileno(out)) != 0) {}

    bool operator()(std::uint64_t written, std::uint64_t total) {
        if (!m_shown || total == 0)
            return true;
        const int percent = static_cast<int>(written * 100 / total);
        if (percent == m_lastPercent)
            return true;
        m_lastPercent = percent;
        std::fprintf(m_out, "\rWriting %s: %3d%% (%s of %s)", m_target.c_str(), percent,
                     megabytes(written).c_str(), megabytes(total).c_str());
        std::fflush(m_out);
        return true;
    }

    void end() {
        if (m_shown && m_lastPercent >= 0)
            std::fputc('\n', m_out);
    }

  private:
    std::FILE* m_out;
    std::string m_target;
    bool m_shown;
    int m_lastPercent = -1;
};

} // namespace

int runDisc(int argc, char** argv, std::FILE* out, std::FILE* err) {
    Options options;
    if (const std::string problem = parse(argc, argv, options); !problem.empty()) {
        std::fprintf(err, "Orvdisc: %s\n%s", problem.c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, out);
        return 0;
    }
    if (options.version) {
        std::fprintf(out, "Orvdisc %s\n", ORV_VERSION);
        return 0;
    }

    std::error_code error;
    const ProgramStart start = thisProgramStart(argc > 0 ? argv[0] : nullptr);
    DiscFolderRequest places;
    places.currentDirectory = start.currentDirectory;
    places.programFolder = startedProgramFolder(start);
    places.installed = runsFromInstall(places.programFolder);
    if (!options.set.empty())
        places.setOption = options.set;
    if (!options.root.empty())
        places.rootOption = options.root;
    const DiscFolders folders = findDiscFolders(places);
    if (!folders.problem.empty()) {
        std::fprintf(err, "Orvdisc: %s\n", folders.problem.c_str());
        return 2;
    }
    const fs::path target = fs::weakly_canonical(fs::absolute(options.output), error);
    if (liesInCdRoot(target.string(), folders.cdRoot)) {
        std::fprintf(err,
                     "Orvdisc: the image \"%s\" would lie inside the CD root \"%s\"; name a "
                     "file outside it\n",
                     options.output.c_str(), folders.cdRoot.c_str());
        return 2;
    }
    if (fs::is_directory(target, error)) {
        std::fprintf(err, "Orvdisc: \"%s\" is a folder\n", options.output.c_str());
        return 2;
    }
    std::string autorun;
    if (!options.player.empty() && !hasAutorunFile(folders.cdRoot)) {
        const auto text = autorunTextFor(folders.cdRoot, options.player);
        if (!text) {
            std::fprintf(err, "Orvdisc: the player \"%s\" is no file under the CD root \"%s\"\n",
                         options.player.c_str(), folders.cdRoot.c_str());
            return 2;
        }
        autorun = *text;
    }

    DiscPlanRequest request;
    request.setFolder = folders.setFolder;
    request.cdRoot = folders.cdRoot;
    if (options.haveLabel)
        request.label = options.label;
    request.autorunText = autorun;
    const DiscPlan plan = planDiscImage(request);

    std::fputs(check::reportText(plan.report).c_str(), out);
    if (hasErrors(plan.report) && !options.force) {
        std::fflush(out);
        std::fputs("Orvdisc: no image written, as the check found errors (--force writes it "
                   "anyway)\n",
                   err);
        return 1;
    }

    TerminalProgress progress(out, options.output);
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
