/*
 * Gives mounted file systems drive letters and translates between native paths and drive paths.
 * The root is C: and the other mounts follow in path order, up to Z:. A native path belongs to the
 * deepest mount containing it, and a drive path is resolved through its letter. `withCdRoot`
 * returns a changed copy in which one folder acts as the CD drive.
 */
#include "platform/files/drives.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace orv {
namespace {

// Mounts that hold no files an author would pick.
bool isPseudoFileSystem(const QByteArray& type) {
    static const QList<QByteArray> kPseudo = {
        "proc",    "sysfs",       "devpts",   "cgroup", "cgroup2",   "securityfs", "debugfs",
        "tracefs", "pstore",      "bpf",      "mqueue", "hugetlbfs", "configfs",   "fusectl",
        "autofs",  "binfmt_misc", "devtmpfs", "nsfs",   "efivarfs",  "rpc_pipefs", "ramfs"};
    return kPseudo.contains(type);
}

// The added slash keeps sibling names apart: "/media/cd" contains "/media/cd/a" but not
// "/media/cd2".
bool contains(const QString& mountPath, const QString& path) {
    if (mountPath == QLatin1String("/"))
        return path.startsWith('/');
    return path == mountPath || path.startsWith(mountPath + '/');
}

} // namespace

DriveTable::DriveTable(QVector<Drive> drives) : m_drives(std::move(drives)) {}

DriveTable DriveTable::mounted() {
    QStringList others;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = QDir::cleanPath(volume.rootPath());
        if (!volume.isValid() || root == QLatin1String("/") ||
            isPseudoFileSystem(volume.fileSystemType()) || !QFileInfo(root).isDir())
            continue;
        if (!others.contains(root))
            others.append(root);
    }
    // Sorting makes the letters depend on the mount paths, not on the order the system lists them.
    std::sort(others.begin(), others.end());
    QVector<Drive> drives;
    drives.append({"C:", "/", QStorageInfo::root().name()});
    for (const QString& root : others) {
        // C: to Z: are 24 letters; a further mount gets none.
        if (drives.size() == 24)
            break;
        const QChar letter(static_cast<char16_t>(u'C' + drives.size()));
        drives.append({QString(letter) + ':', root, QStorageInfo(root).name()});
    }
    return DriveTable(std::move(drives));
}

// With mounts "/" and "/media/cd", the path "/media/cd/a" lies in both, and the longer mount path
// wins. A relative path has no drive when every mount path is absolute.
std::optional<Drive> DriveTable::driveOf(const QString& nativePath) const {
    const QString path = QDir::cleanPath(nativePath);
    std::optional<Drive> best;
    for (const Drive& drive : m_drives) {
        if (contains(drive.mountPath, path) &&
            (!best || drive.mountPath.size() > best->mountPath.size()))
            best = drive;
    }
    return best;
}

std::optional<Drive> DriveTable::driveForLetter(const QString& letter) const {
    // Lower case and a longer path are accepted, so "d:\docs" finds "D:"; a bare "D" without its
    // colon finds nothing.
    const QString wanted = letter.left(2).toUpper();
    for (const Drive& drive : m_drives) {
        if (drive.letter == wanted)
            return drive;
    }
    return std::nullopt;
}

QString DriveTable::drivePath(const QString& nativePath) const {
    const QString path = QDir::cleanPath(nativePath);
    const std::optional<Drive> drive = driveOf(path);
    if (!drive)
        return nativePath;
    // With D: at "/media/cd", "/media/cd/docs/a.txt" leaves "/docs/a.txt", which becomes
    // "D:\docs\a.txt". The mount itself gives "D:\".
    QString rest = path.mid(drive->mountPath == QLatin1String("/") ? 1 : drive->mountPath.size());
    if (rest.startsWith('/'))
        rest.remove(0, 1);
    rest.replace('/', '\\');
    return drive->letter + '\\' + rest;
}

std::optional<QString> DriveTable::nativePath(const QString& drivePath) const {
    if (drivePath.size() < 2 || drivePath.at(1) != ':')
        return std::nullopt;
    const std::optional<Drive> drive = driveForLetter(drivePath.left(2));
    if (!drive)
        return std::nullopt;
    QString rest = drivePath.mid(2);
    rest.replace('\\', '/');
    // Leading separators are optional, so "D:docs" and "D:\docs" name the same path.
    while (rest.startsWith('/'))
        rest.remove(0, 1);
    if (rest.isEmpty())
        return drive->mountPath;
    // An empty base for the root avoids a double slash when the parts are joined.
    const QString base = drive->mountPath == QLatin1String("/") ? QString() : drive->mountPath;
    return QDir::cleanPath(base + '/' + rest);
}

bool DriveTable::answers(const Drive& drive) {
    const QFileInfo root(drive.mountPath);
    if (!root.isDir() || !root.isReadable())
        return false;
    QDir dir(drive.mountPath);
    return dir.exists() && dir.isReadable();
}

DriveTable DriveTable::withCdRoot(const QString& nativeRoot) const {
    const QString root = QDir::cleanPath(nativeRoot);
    DriveTable table = *this;
    // A folder that is already a drive's mount keeps that letter instead of getting a second one.
    for (const Drive& drive : m_drives) {
        if (drive.mountPath == root) {
            table.m_cdLetter = drive.letter;
            return table;
        }
    }
    // A full table gives up its last drive, leaving 23, so the CD root becomes Z:.
    if (table.m_drives.size() == 24)
        table.m_drives.removeLast();
    const QChar letter(static_cast<char16_t>(u'C' + table.m_drives.size()));
    const QString name = root == QLatin1String("/") ? root : QFileInfo(root).fileName();
    table.m_drives.append({QString(letter) + ':', root, name});
    table.m_cdLetter = table.m_drives.last().letter;
    return table;
}

std::optional<Drive> DriveTable::cdDrive() const {
    if (m_cdLetter.isEmpty())
        return std::nullopt;
    return driveForLetter(m_cdLetter);
}

} // namespace orv
