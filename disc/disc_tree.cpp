#include "disc/disc_tree.h"

#include "checker/cd_names.h"
#include "core/file_names.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orv::disc {
namespace {

using check::Finding;
using check::quoted;
using check::Severity;

bool isTemporaryName(const std::string& name, const std::string& prefix) {
    // mkstemp replaces the pattern's six X's.
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

// Opens a regular file for reading without blocking and closes it again:
// the walk's proof that the writer will be able to read it.
bool canReadFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

class Walk {
  public:
    explicit Walk(DiscTree& tree) : m_tree(tree) {}

    // Fills `folder` with what `path` holds; `ancestors` are the folders
    // from the root down to it, by device and inode, so that a link back up
    // is seen as the loop it is.
    void fill(DiscEntry& folder, const std::string& path,
              std::set<std::pair<dev_t, ino_t>>& ancestors) {
        std::vector<std::string> names;
        if (!listNames(path, names)) {
            warn(path, "cannot be listed; its files are left off the disc");
            return;
        }
        reportCaseClashes(path, names);
        for (const std::string& name : names) {
            const std::string entryPath = pathInDirectory(path, name);
            DiscEntry entry;
            if (!take(entryPath, name, entry, ancestors))
                continue;
            if (const auto problem = check::cdNameProblem(name))
                warn(entryPath,
                     "the name " + *problem + ", which a CD read by Windows cannot hold");
            folder.children.push_back(std::move(entry));
        }
    }

  private:
    bool listNames(const std::string& path, std::vector<std::string>& names) {
        DIR* dir = ::opendir(path.c_str());
        if (dir == nullptr)
            return false;
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        const bool complete = errno == 0;
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        return complete;
    }

    void reportCaseClashes(const std::string& path, const std::vector<std::string>& names) {
        std::map<std::string, std::string> firstOfCase; // folded -> first in byte order
        for (const std::string& name : names) {
            if (isToolFile(name))
                continue;
            const auto [first, isNew] = firstOfCase.emplace(foldNameCase(name), name);
            if (!isNew)
                m_tree.findings.push_back(
                    {pathInDirectory(path, first->second), 0, Severity::error,
                     quoted(name) + " beside it differs only in letter case; Windows shows only "
                                    "one of the two on the disc"});
        }
    }

    bool take(const std::string& path, const std::string& name, DiscEntry& entry,
              std::set<std::pair<dev_t, ino_t>>& ancestors) {
        struct stat link {};
        struct stat info {};
        if (::lstat(path.c_str(), &link) != 0) {
            warn(path, "cannot be read; it is left off the disc");
            return false;
        }
        if (::stat(path.c_str(), &info) != 0) {
            const int why = errno;
            if (why == ELOOP)
                warn(path, "is a link loop; it is left off the disc");
            else if (S_ISLNK(link.st_mode) && why == ENOENT)
                warn(path, "is a link to nothing; it is left off the disc");
            else
                warn(path, "cannot be read; it is left off the disc");
            return false;
        }
        entry.name = name;
        entry.sourcePath = path;
        if (S_ISDIR(info.st_mode)) {
            const std::pair<dev_t, ino_t> id{info.st_dev, info.st_ino};
            if (ancestors.count(id) != 0) {
                warn(path, "is a link loop (it leads back to a folder that holds it); it is "
                           "left off the disc");
                return false;
            }
            entry.isDirectory = true;
            ancestors.insert(id);
            fill(entry, path, ancestors);
            ancestors.erase(id);
            return true;
        }
        if (!S_ISREG(info.st_mode)) {
            warn(path, std::string("is ") +
                           (S_ISFIFO(info.st_mode)                           ? "a FIFO"
                            : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device"
                                                                             : "no regular file") +
                           "; it is left off the disc");
            return false;
        }
        if (isToolFile(name))
            return false;
        if (!canReadFile(path)) {
            warn(path, "cannot be read; it is left off the disc");
            return false;
        }
        entry.size = static_cast<std::uint64_t>(info.st_size);
        entry.executable = (info.st_mode & S_IXUSR) != 0;
        m_tree.fileBytes += entry.size;
        m_tree.newestFileTime = std::max(m_tree.newestFileTime, info.st_mtime);
        return true;
    }

    void warn(const std::string& path, const std::string& message) {
        m_tree.findings.push_back({path, 0, Severity::warning, message});
    }

    DiscTree& m_tree;
};

} // namespace

bool isToolFile(const std::string& name) {
    static const std::set<std::string> tools = {
        "orvedit",      "orvsetup",     "orvcheck",    "orvdisc",     "orvedit.exe",
        "orvsetup.exe", "orvcheck.exe", "orvdisc.exe", "orvedit.ini", "orvedit.lock"};
    return tools.count(foldNameCase(name)) != 0 || isTemporaryName(name, ".orv.") ||
           isTemporaryName(name, ".orvdisc.");
}

DiscTree scanCdRoot(const std::string& cdRoot) {
    DiscTree tree;
    tree.root.isDirectory = true;
    tree.root.sourcePath = cdRoot;
    struct stat info {};
    if (::stat(cdRoot.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        tree.findings.push_back({cdRoot, 0, Severity::error, "the CD root cannot be read"});
        return tree;
    }
    std::set<std::pair<dev_t, ino_t>> ancestors = {{info.st_dev, info.st_ino}};
    Walk(tree).fill(tree.root, cdRoot, ancestors);
    return tree;
}

void addGeneratedFile(DiscTree& tree, const std::string& name, const std::string& content) {
    DiscEntry entry;
    entry.name = name;
    entry.content = content;
    entry.size = content.size();
    auto& children = tree.root.children;
    const auto at =
        std::lower_bound(children.begin(), children.end(), name,
                         [](const DiscEntry& e, const std::string& n) { return e.name < n; });
    children.insert(at, std::move(entry));
    tree.fileBytes += content.size();
}

} // namespace orv::disc
