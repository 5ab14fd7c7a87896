#include "core/menu_file.h"

#include "core/atomic_file.h"
#include "core/file_names.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reading and writing menu files on this system's files, apart from the
// parsing and building in menu_file.cpp, which the player for Windows shares.

namespace orv {
namespace {

bool readWholeFile(const std::string& path, std::string& content) {
    // Opening without blocking keeps a FIFO from holding start-up forever;
    // what was opened is then checked to be a regular file, so a device or a
    // link to one is never read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<std::uintmax_t>(info.st_size) <= kLargestFileRead;
    char buffer[16384];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read stops at the same limit.
        ok = content.size() <= kLargestFileRead;
    }
    ::close(fd);
    return ok;
}

} // namespace

ReadResult readMenuDefinition(const MenuDefinition& base, const std::string& directory,
                              const std::string& fileName) {
    // Menu files lie in the program directory; a name with path information
    // would read from elsewhere and counts as missing.
    if (!isBareFileName(fileName))
        return {};
    std::string content;
    if (!readWholeFile(resolvePathInDirectory(directory, fileName), content))
        return {};
    ReadResult result{ReadStatus::found, {}, {}};
    result.definition = parseMenuDefinition(base, content, &result.lines);
    return result;
}

WriteOutcome writeMenuDefinition(const MenuDefinition& definition, const std::string& path,
                                 const MenuWriter& writer) {
    BuildResult built = buildMenuFile(definition, writer);
    if (built.outcome.status != WriteStatus::written)
        return built.outcome;
    if (!replaceFileAtomically(path, built.bytes))
        return {WriteStatus::writeFailed, 0, {}};
    return {};
}

} // namespace orv
