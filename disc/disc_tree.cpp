/*
 * Builds the tree of entries an image is made from by walking the CD root, and lets files that
 * exist only in memory be put into it. scanCdRoot starts a Walk at the root; fill lists a folder
 * and hands each name to take, which checks it and calls fill again for a folder. What cannot be
 * taken is left out with a warning and the walk goes on. The children of a folder stay in byte
 * order of their names, and putFileInFolder and addGeneratedFile rely on that order for their
 * binary search.
 */
#include "disc/disc_tree.h"

#include "core/utf8_text.h"

#include "checker/cd_names.h"
#include "core/file_names.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orv::disc {
namespace {

using check::Finding;
using check::quoted;
using check::Severity;

// Tells a name by its length and prefix alone: ".orv.a1B2c3" fits the prefix ".orv.", as 5 and 6
// make 11 characters.
bool isTemporaryName(const std::string& name, const std::string& prefix) {
    // mkstemp replaces the pattern's six X's.
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

// Opens a regular file for reading without blocking and closes it again:
// the walk's proof that the writer will be able to read it.
bool canReadFile(const std::string& path) {
    // Without O_NONBLOCK the open of a FIFO would wait for a writer, should one have taken the
    // file's place since take looked. fstat asks about the file that was opened, not about the
    // path again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

// The path with every link resolved, or "" when it leads nowhere.
std::string realPath(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return "";
    std::string result = real;
    std::free(real);
    return result;
}

bool liesUnder(const std::string& path, const std::string& folder) {
    // The general test wants a "/" right after the folder's name, so that "/cdrom/a" does not lie
    // under "/cd"; for "/" that slash is the folder itself, hence its own case.
    if (folder == "/")
        return !path.empty() && path[0] == '/';
    return path == folder ||
           (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
            path[folder.size()] == '/');
}

FileStamp stampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    // The seconds are widened to 64 bits before they are multiplied: 2 s and 5 ns become
    // 2000000005. The change time is kept as well because it moves even when a program sets the
    // modification time back.
    stamp.modifiedNs =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs =
        static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

// Walks the CD root for one tree, which it fills through a reference: tree and request must
// outlive it. Folders are told apart by device and inode, so another spelling of a path or a link
// to the same folder is recognised.
class Walk {
  public:
    Walk(DiscTree& tree, const ScanRequest& request) : m_tree(tree), m_request(request) {
        m_realRoot = realPath(request.cdRoot);
        struct stat info {};
        if (!request.setFolder.empty() && ::stat(request.setFolder.c_str(), &info) == 0)
            m_setFolder = {info.st_dev, info.st_ino};
        // Names that lead nowhere are dropped: realPath gives "" for them, and isLeftOutToolFile
        // would otherwise match that with a path it cannot resolve.
        for (const std::string& named : request.namedFiles)
            if (const std::string real = realPath(named); !real.empty())
                m_namedFiles.insert(real);
    }

    // Fills `folder` with what `path` holds; `ancestors` are the folders
    // from the root down to it, by device and inode, so that a link back up
    // is seen as the loop it is.
    void fill(DiscEntry& folder, const std::string& path,
              std::set<std::pair<dev_t, ino_t>>& ancestors) {
        std::vector<std::string> names;
        // A listing that breaks off midway fails as a whole: none of its names are taken, while
        // the folder itself stays in the tree, empty.
        if (!listNames(path, names)) {
            warn(path, "cannot be listed; its files are left off the disc");
            return;
        }
        const bool inSetFolder = isSetFolder(path);
        std::vector<std::string> kept;
        for (const std::string& name : names) {
            if (inSetFolder && isLeftOutToolFile(pathInDirectory(path, name), name))
                m_tree.toolFilesLeftOut.insert(name);
            else
                kept.push_back(name);
        }
        reportCaseClashes(path, kept);
        for (const std::string& name : kept) {
            const std::string entryPath = pathInDirectory(path, name);
            DiscEntry entry;
            if (!take(entryPath, name, entry, ancestors))
                continue;
            folder.children.push_back(std::move(entry));
        }
        reportJolietNames(path, folder.children);
    }

  private:
    bool isSetFolder(const std::string& path) const {
        struct stat info {};
        return m_setFolder && ::stat(path.c_str(), &info) == 0 &&
               std::make_pair(info.st_dev, info.st_ino) == *m_setFolder;
    }

    // A tool's file is a regular file of a tool's name that no menu names.
    bool isLeftOutToolFile(const std::string& path, const std::string& name) const {
        struct stat info {};
        return isToolFile(name) && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
               m_namedFiles.count(realPath(path)) == 0;
    }

    // False, with a warning, for a link whose target lies outside the CD
    // root and is not to be followed.
    bool mayFollow(const std::string& path, const struct stat& link) {
        if (!S_ISLNK(link.st_mode) || m_realRoot.empty())
            return true;
        // A link that points back inside the CD root needs no warning. The target is resolved
        // through every link on the way, so a link to another link that leads out is found too.
        const std::string target = realPath(path);
        if (target.empty() || liesUnder(target, m_realRoot))
            return true;
        m_tree.outsideLinks.push_back(path + " -> " + target);
        if (m_request.followOutsideLinks) {
            warn(path, "is a link to " + quoted(target) +
                           ", outside the CD root; what it leads to goes on the disc, as "
                           "--follow-outside-links asks");
            return true;
        }
        warn(path, "is a link to " + quoted(target) +
                       ", outside the CD root; it is left off the disc (--follow-outside-links "
                       "takes it)");
        return false;
    }

    // Warns of each name a CD read by Windows cannot hold, or reads
    // otherwise than it stands on disk: Windows reads the Joliet names. Two
    // names that read alike there are both renamed by the image, with a
    // number at the end.
    void reportJolietNames(const std::string& path, const std::vector<DiscEntry>& entries) {
        std::map<std::string, std::vector<std::string>> byJoliet;
        for (const DiscEntry& entry : entries)
            byJoliet[jolietName(entry.name, entry.isDirectory)].push_back(entry.name);
        for (const DiscEntry& entry : entries) {
            const std::string joliet = jolietName(entry.name, entry.isDirectory);
            const auto& alike = byJoliet[joliet];
            std::string reading;
            if (alike.size() > 1) {
                // The first of the group names the second, the others name the first: of a, b and
                // c alike, a names b, and b and c name a.
                const std::string& other = alike[alike[0] == entry.name ? 1 : 0];
                reading = "reads " + quoted(joliet) + " on Windows, as " + quoted(other) +
                          " beside it does; the image renames both with a number at the end";
            } else if (joliet != entry.name) {
                reading = "reads " + quoted(joliet) + " on Windows";
            }
            const std::string entryPath = pathInDirectory(path, entry.name);
            if (const auto problem = check::cdNameProblem(entry.name))
                warn(entryPath, "the name " + *problem +
                                    ", which a CD read by Windows cannot hold" +
                                    (reading.empty() ? "" : "; it " + reading));
            else if (!reading.empty())
                warn(entryPath, "the name " + reading);
        }
    }

    bool listNames(const std::string& path, std::vector<std::string>& names) {
        DIR* dir = ::opendir(path.c_str());
        if (dir == nullptr)
            return false;
        // readdir gives null both at the end and on an error, and only errno tells them apart, so
        // it is cleared before.
        errno = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        // Taken before closedir, which may change errno.
        const bool complete = errno == 0;
        ::closedir(dir);
        // readdir's order depends on the file system; sorting makes the tree independent of it and
        // gives the order that later insertions need.
        std::sort(names.begin(), names.end());
        return complete;
    }

    void reportCaseClashes(const std::string& path, const std::vector<std::string>& names) {
        std::map<std::string, std::string> firstOfCase; // folded -> first in byte order
        for (const std::string& name : names) {
            const auto [first, isNew] = firstOfCase.emplace(check::foldCdNameCase(name), name);
            if (!isNew)
                m_tree.findings.push_back(
                    {pathInDirectory(path, first->second), 0, Severity::error,
                     quoted(name) + " beside it differs only in letter case; Windows shows only "
                                    "one of the two on the disc"});
        }
    }

    bool take(const std::string& path, const std::string& name, DiscEntry& entry,
              std::set<std::pair<dev_t, ino_t>>& ancestors) {
        // `link` describes the name itself and `info` what it leads to: the first tells that a
        // link is there, the second decides the kind, size and time of the entry.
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
        if (!mayFollow(path, link))
            return false;
        entry.name = name;
        entry.sourcePath = path;
        if (S_ISDIR(info.st_mode)) {
            const std::pair<dev_t, ino_t> id{info.st_dev, info.st_ino};
            // The set holds just the folders above this one, so a folder reached by two links side
            // by side is taken twice, while a link to a folder above is refused before fill would
            // go down it without end.
            if (ancestors.count(id) != 0) {
                warn(path, "is a link loop (it leads back to a folder that holds it); it is "
                           "left off the disc");
                return false;
            }
            entry.isDirectory = true;
            ++m_folders;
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
        if (!canReadFile(path)) {
            warn(path, "cannot be read; it is left off the disc");
            return false;
        }
        entry.size = static_cast<std::uint64_t>(info.st_size);
        entry.executable = (info.st_mode & S_IXUSR) != 0;
        entry.stamp = stampOf(info);
        m_tree.fileBytes += entry.size;
        // Just the regular files taken count: a folder's time, which changes when a name in it is
        // added or removed, has no part in the image's time.
        m_tree.newestFileTime = std::max(m_tree.newestFileTime, info.st_mtime);
        return true;
    }

    void warn(const std::string& path, const std::string& message) {
        m_tree.findings.push_back({path, 0, Severity::warning, message});
    }

  public:
    std::uint64_t folders() const { return m_folders; }

  private:
    DiscTree& m_tree;
    const ScanRequest& m_request;
    std::uint64_t m_folders = 1; // the root
    std::string m_realRoot;
    std::optional<std::pair<dev_t, ino_t>> m_setFolder;
    std::set<std::string> m_namedFiles; // with their links resolved
};

// The characters of a UTF-8 name as Joliet holds them: 16-bit units, "_"
// for anything it cannot hold.
std::u16string jolietUnits(const std::string& name) {
    std::u16string units;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t start = i;
        const std::int32_t c = readUtf8(name, i);
        const bool valid = c >= 0;
        // After a negative result `i` is set one byte past the start, so the loop moves on
        // whatever readUtf8 did with it, and a stray byte costs one "_".
        if (!valid)
            i = start + 1;
        // Joliet units are 16 bits wide, so a character from 0x10000 up, which would need two,
        // becomes a single "_", as do controls and the characters a name may not contain.
        const bool held = valid && c >= 0x20 && c < 0x10000 && c != '*' && c != '/' && c != ':' &&
                          c != ';' && c != '?' && c != '\\';
        units += held ? static_cast<char16_t>(c) : u'_';
    }
    return units;
}

std::string utf8Of(const std::u16string& units) {
    std::string text;
    for (const char16_t u : units)
        appendUtf8(text, u);
    return text;
}

} // namespace

std::string jolietName(const std::string& name, bool isDirectory) {
    constexpr std::size_t kLongest = 64;
    std::u16string units = jolietUnits(name);
    if (units.size() > kLongest) {
        // Keeps the extension: of 70 units ending in ".txt" the dot is at 66, so the first 60 and
        // the 4 of ".txt" make 64. A folder, a name whose last dot comes first, or an ending of 64
        // units or more, dot included, is cut at the end instead.
        const auto dot = units.rfind(u'.');
        if (!isDirectory && dot != std::u16string::npos && dot > 0 && units.size() - dot < kLongest)
            units = units.substr(0, kLongest - (units.size() - dot)) + units.substr(dot);
        else
            units.resize(kLongest);
    }
    return utf8Of(units);
}

bool isToolFile(const std::string& name) {
    static const std::set<std::string> tools = {
        "orvedit",      "orvsetup",     "orvcheck",    "orvdisc",     "orvedit.exe",
        "orvsetup.exe", "orvcheck.exe", "orvdisc.exe", "orvedit.ini", "orvedit.lock"};
    return tools.count(foldNameCase(name)) != 0 || isTemporaryName(name, ".orv.") ||
           isTemporaryName(name, ".orvdisc.");
}

DiscTree scanCdRoot(const std::string& cdRoot) {
    ScanRequest request;
    request.cdRoot = cdRoot;
    return scanCdRoot(request);
}

DiscTree scanCdRoot(const ScanRequest& request) {
    const std::string& cdRoot = request.cdRoot;
    DiscTree tree;
    tree.root.isDirectory = true;
    tree.root.sourcePath = cdRoot;
    struct stat info {};
    if (::stat(cdRoot.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        tree.findings.push_back({cdRoot, 0, Severity::error, "the CD root cannot be read"});
        return tree;
    }
    // The root is its own first ancestor, so a link back to it is caught as a loop.
    std::set<std::pair<dev_t, ino_t>> ancestors = {{info.st_dev, info.st_ino}};
    Walk walk(tree, request);
    walk.fill(tree.root, cdRoot, ancestors);
    if (walk.folders() > request.mostFolders)
        tree.findings.push_back(
            {cdRoot, 0, Severity::warning,
             "holds " + std::to_string(walk.folders()) +
                 " folders, the root among them; an image's path table numbers at most " +
                 std::to_string(request.mostFolders) +
                 ", so a system that finds folders by it may not find those past it"});
    return tree;
}

// Needs a tree whose children are in byte order, as scanCdRoot leaves them. Gives back the name of
// the entry whose place the file took, or nothing. newestFileTime is left alone, so a file from
// memory does not move the image's time.
std::optional<std::string> putFileInFolder(DiscTree& tree, const std::vector<std::string>& folder,
                                           const std::string& name, std::string content,
                                           bool executable) {
    const auto byName = [](const DiscEntry& e, const std::string& n) { return e.name < n; };
    DiscEntry* at = &tree.root;
    for (const std::string& part : folder) {
        auto& children = at->children;
        auto found = std::lower_bound(children.begin(), children.end(), part, byName);
        if (found == children.end() || found->name != part || !found->isDirectory) {
            DiscEntry made;
            made.name = part;
            made.isDirectory = true;
            // The insert may move the children in memory, so `at` is taken from the iterator it
            // returns and not before.
            found = children.insert(found, std::move(made));
        }
        at = &*found;
    }
    auto& children = at->children;
    std::optional<std::string> replaced;
    const std::string folded = check::foldCdNameCase(name);
    // The match ignores letter case, which a search by byte order cannot do, so the children are
    // gone through one by one.
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (check::foldCdNameCase(it->name) != folded)
            continue;
        replaced = it->name;
        if (!it->isDirectory)
            tree.fileBytes -= it->size;
        children.erase(it);
        break;
    }
    DiscEntry entry;
    entry.name = name;
    entry.size = content.size();
    entry.content = std::move(content);
    entry.executable = executable;
    tree.fileBytes += entry.size;
    // Searched anew, because the erase above may have shifted the place.
    children.insert(std::lower_bound(children.begin(), children.end(), name, byName),
                    std::move(entry));
    return replaced;
}

// Puts the file at its place in byte order but does not look for one of the same name, so the
// caller must know that the root holds none.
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
