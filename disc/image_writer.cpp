#include "disc/image_writer.h"

#include "core/file_mode.h"
#include "disc/interrupt_cleanup.h"

// The library describes its output stream itself when asked to; no burner
// library is needed.
#define LIBISOFS_WITHOUT_LIBBURN
#include <libisofs.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orv::disc {
namespace {

void startLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        iso_init();
        // Failures are queued for the message of a failed write; nothing is
        // printed behind the program's back.
        char queue[] = "SORRY";
        char print[] = "NEVER";
        char id[] = "Orvdisc";
        iso_set_msgs_severities(queue, print, id);
    });
}

std::string libraryProblem(int code) {
    return iso_error_to_msg(code);
}

// Takes the oldest message of at least `minimum` severity off the library's
// queue, if there is one.
std::optional<std::string> takeMessage(std::string minimum) {
    char text[ISO_MSGS_MESSAGE_LEN] = "";
    char severity[80] = "";
    int code = 0;
    int image = 0;
    if (iso_obtain_msgs(minimum.data(), &code, &image, text, severity) != 1)
        return std::nullopt;
    return std::string(text);
}

// Empties the library's queue, giving the oldest message in it, if any.
std::string drainQueue() {
    std::string first;
    while (const std::optional<std::string> message = takeMessage("ALL"))
        if (first.empty())
            first = *message;
    return first;
}

std::string changedFileProblem(const std::string& path) {
    return "\"" + path +
           "\" changed while the image was written; make the image again once nothing writes to "
           "the CD root";
}

// The first file of `folder` that is no longer what the walk saw: the
// library pads a file cut short with zeros and cuts one that grew, and says
// nothing of a file that changed in place, so the files are looked at again
// once their bytes are in the image.
std::string firstChangedFile(const DiscEntry& folder) {
    for (const DiscEntry& entry : folder.children) {
        if (entry.isDirectory) {
            if (std::string changed = firstChangedFile(entry); !changed.empty())
                return changed;
            continue;
        }
        if (entry.sourcePath.empty())
            continue;
        struct stat info {};
        if (::stat(entry.sourcePath.c_str(), &info) != 0)
            return entry.sourcePath;
        const FileStamp now{
            static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
        if (now != entry.stamp)
            return entry.sourcePath;
    }
    return "";
}

// The oldest failure the library queued, emptying the queue.
std::string queuedProblem() {
    const std::string problem = takeMessage("SORRY").value_or("");
    takeMessage("NEVER");
    return problem.empty() ? "the image could not be made" : problem;
}

struct ImageDeleter {
    void operator()(IsoImage* image) const { iso_image_unref(image); }
};
struct OptionsDeleter {
    void operator()(IsoWriteOpts* options) const { iso_write_opts_free(options); }
};
struct SourceDeleter {
    void operator()(burn_source* source) const {
        source->free_data(source);
        std::free(source);
    }
};

void stamp(IsoNode* node, std::time_t time, mode_t mode) {
    iso_node_set_mtime(node, time);
    iso_node_set_atime(node, time);
    iso_node_set_ctime(node, time);
    iso_node_set_uid(node, 0);
    iso_node_set_gid(node, 0);
    iso_node_set_permissions(node, mode);
}

// Adds `folder`'s children to `parent`; gives 0 or the library's error.
// Each file gets a weight one lower than the one before it, in the walk's
// order: the library writes file contents by weight, and would otherwise
// order them by where they lie on the source disk, which differs between
// two copies of the same tree.
int addChildren(IsoImage* image, IsoDir* parent, const DiscEntry& folder, std::time_t time,
                int& weight) {
    for (const DiscEntry& entry : folder.children) {
        IsoNode* node = nullptr;
        int result = 0;
        if (entry.isDirectory) {
            IsoDir* dir = nullptr;
            result = iso_image_add_new_dir(image, parent, entry.name.c_str(), &dir);
            node = reinterpret_cast<IsoNode*>(dir);
            if (result >= 0)
                result = addChildren(image, dir, entry, time, weight);
        } else if (entry.sourcePath.empty()) {
            // A file made for the image only: the stream owns a copy made
            // with malloc, as the library frees it.
            auto* bytes = static_cast<unsigned char*>(std::malloc(entry.content.size() + 1));
            if (bytes == nullptr)
                return ISO_OUT_OF_MEM;
            std::memcpy(bytes, entry.content.data(), entry.content.size());
            IsoStream* stream = nullptr;
            result = iso_memory_stream_new(bytes, entry.content.size(), &stream);
            if (result < 0) {
                std::free(bytes);
                return result;
            }
            IsoFile* file = nullptr;
            // The new file takes the stream's reference, unless it fails.
            result = iso_image_add_new_file(image, parent, entry.name.c_str(), stream, &file);
            if (result < 0)
                iso_stream_unref(stream);
            node = reinterpret_cast<IsoNode*>(file);
        } else {
            result = iso_tree_add_new_node(image, parent, entry.name.c_str(),
                                           entry.sourcePath.c_str(), &node);
        }
        if (result < 0)
            return result;
        stamp(node, time, entry.isDirectory || entry.executable ? 0555 : 0444);
        if (!entry.isDirectory)
            iso_node_set_sort_weight(node, weight--);
    }
    return 0;
}

// "20260102030405" followed by "00" hundredths, in UTC.
std::string volumeTime(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S00", &utc);
    return text;
}

std::string withReason(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Streams the library's output into `fd`; gives "" or the problem.
std::string copyImage(burn_source* source, int fd, const ImageProgress& progress,
                      std::uint64_t total, std::uint64_t& written, bool& cancelled) {
    std::vector<unsigned char> buffer(64 * 1024);
    while (written < total) {
        // The stream hands out its last piece only to a request no larger
        // than what is left.
        const auto wanted =
            static_cast<int>(std::min<std::uint64_t>(buffer.size(), total - written));
        const int count = source->read_xt(source, buffer.data(), wanted);
        if (count < 0)
            return queuedProblem();
        if (count == 0)
            return "the image ended early";
        for (int done = 0; done < count;) {
            const ssize_t n =
                ::write(fd, buffer.data() + done, static_cast<std::size_t>(count - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return withReason("could not write the image", n < 0 ? errno : ENOSPC);
            done += static_cast<int>(n);
        }
        written += static_cast<std::uint64_t>(count);
        if (progress && !progress(written, total)) {
            cancelled = true;
            return "";
        }
    }
    return "";
}

} // namespace

WriteResult writeDiscImage(const DiscTree& tree, const ImageSettings& settings,
                           const std::string& target, const ImageProgress& progress) {
    startLibrary();
    WriteResult outcome;
    // Messages of an earlier image are no concern of this one.
    drainQueue();

    IsoImage* rawImage = nullptr;
    int result = iso_image_new(settings.label.full.c_str(), &rawImage);
    if (result < 0) {
        outcome.problem = libraryProblem(result);
        return outcome;
    }
    std::unique_ptr<IsoImage, ImageDeleter> image(rawImage);
    // The walk already followed links and chose what goes on the disc.
    iso_tree_set_follow_symlinks(image.get(), 1);
    iso_image_set_ignore_aclea(image.get(), 3);
    iso_image_set_volume_id(image.get(), settings.label.full.c_str());
    IsoDir* root = iso_image_get_root(image.get());
    stamp(reinterpret_cast<IsoNode*>(root), settings.timestamp, 0555);
    int weight = std::numeric_limits<int>::max();
    if ((result = addChildren(image.get(), root, tree.root, settings.timestamp, weight)) < 0) {
        outcome.problem = libraryProblem(result);
        return outcome;
    }

    IsoWriteOpts* rawOptions = nullptr;
    if ((result = iso_write_opts_new(&rawOptions, 0)) < 0) {
        outcome.problem = libraryProblem(result);
        return outcome;
    }
    std::unique_ptr<IsoWriteOpts, OptionsDeleter> options(rawOptions);
    iso_write_opts_set_iso_level(options.get(), 3);
    iso_write_opts_set_rockridge(options.get(), 1);
    iso_write_opts_set_joliet(options.get(), 1);
    iso_write_opts_set_joliet_longer_paths(options.get(), 1);
    iso_write_opts_set_always_gmt(options.get(), 1);
    iso_write_opts_set_sort_files(options.get(), 1);
    // The older Rock Ridge form carries no file serial numbers, which the
    // library would take from the source disk's inodes: two copies of one
    // tree then give the same bytes.
    iso_write_opts_set_rrip_version_1_10(options.get(), 1);
    std::string uuid = volumeTime(settings.timestamp);
    iso_write_opts_set_pvd_times(options.get(), settings.timestamp, settings.timestamp, 0, 0,
                                 uuid.data());

    burn_source* rawSource = nullptr;
    {
        const InterruptsHeld held;
        result = iso_image_create_burn_source(image.get(), options.get(), &rawSource);
    }
    if (result < 0) {
        outcome.problem = libraryProblem(result);
        return outcome;
    }
    std::unique_ptr<burn_source, SourceDeleter> source(rawSource);
    const auto total = static_cast<std::uint64_t>(source->get_size(source.get()));

    std::string temporary = directoryOf(target) + "/" + kImageTemporaryPattern;
    const int fd = makeTemporaryFile(temporary);
    if (fd < 0) {
        source->cancel(source.get());
        outcome.problem = withReason("could not make a file beside the image", errno);
        return outcome;
    }
    bool cancelled = false;
    std::string problem = copyImage(source.get(), fd, progress, total, outcome.bytes, cancelled);
    if (!problem.empty() || cancelled)
        source->cancel(source.get());
    if (const std::string changed = firstChangedFile(tree.root);
        problem.empty() && !cancelled && !changed.empty())
        problem = changedFileProblem(changed);
    // A file the library could not read whole is told only in its queue;
    // the image would hold zeros in its place.
    if (const std::string reported = drainQueue();
        problem.empty() && !cancelled && !reported.empty())
        problem = "the image could not be made whole: " + reported;
    if (problem.empty() && !cancelled && ::fchmod(fd, modeForNewFile()) != 0)
        problem = withReason("could not write the image", errno);
    if (problem.empty() && !cancelled && ::fsync(fd) != 0)
        problem = withReason("could not write the image", errno);
    if (::close(fd) != 0 && problem.empty() && !cancelled)
        problem = withReason("could not write the image", errno);
    if (problem.empty() && !cancelled && ::rename(temporary.c_str(), target.c_str()) != 0)
        problem = withReason("could not put the image in place", errno);
    if (!problem.empty() || cancelled) {
        ::unlink(temporary.c_str());
        forgetTemporaryFile();
        outcome.status = cancelled ? WriteStatus::cancelled : WriteStatus::failed;
        outcome.problem = problem;
        return outcome;
    }
    forgetTemporaryFile();
    outcome.status = WriteStatus::written;
    return outcome;
}

} // namespace orv::disc
