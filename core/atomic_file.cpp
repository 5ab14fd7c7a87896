#include "core/atomic_file.h"

#include "core/file_mode.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void syncDirectory(const std::string& directory) {
    // Makes the rename itself durable; a failure here does not undo the save.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool replaceFileAtomically(const std::string& path, std::string_view bytes, Durability durability) {
    const std::string name = nameOf(path);
    if (name.empty() || name == "." || name == "..")
        return false;
    const std::string directory = directoryOf(path);

    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        return false;
    const mode_t mode = replacing ? (existing.st_mode & 07777) : modeForNewFile();

    // A short name of its own: the target's name with a suffix could pass the
    // file system's limit on the length of a name, and a name the directory
    // accepts must always be savable.
    std::string temporary = directory + "/.orv.XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;

    bool ok = writeAll(fd, bytes);
    ok = ok && ::fchmod(fd, mode) == 0;
    ok = ok && (durability == Durability::unsynced || ::fsync(fd) == 0);
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (durability == Durability::synced)
        syncDirectory(directory);
    return true;
}

} // namespace orv
