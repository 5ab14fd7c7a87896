/*
 * Builds the rows of a directory list from one native directory. The path in drive form is split
 * for the texts, while the native path is climbed in step for the directories they open; the
 * subdirectories are then read from disk and added below.
 */
#include "wizard/files/directory_rows.h"

#include <QDir>

namespace orv {

DirectoryRows directoryRows(const DriveTable& drives, const QString& nativeDirectory) {
    DirectoryRows result;
    const QString directory = QDir::cleanPath(nativeDirectory);
    const QStringList parts = drives.drivePath(directory).split('\\', Qt::SkipEmptyParts);
    QStringList natives;
    QString native = directory;
    // Climbs from the deepest part and prepends, so natives[i] belongs to parts[i]: /home/author
    // shown as C:\home\author gives /, /home, /home/author.
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        natives.prepend(native);
        native = QDir::cleanPath(native + "/..");
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString text = i == 0 ? parts[i] + '\\' : parts[i];
        result.rows.append({QString(i * 2, ' ') + text, natives[i]});
    }
    // The last part is the open directory: three parts give row 2, and the subdirectories follow
    // from row 3.
    result.currentRow = static_cast<int>(parts.size()) - 1;
    const QString indent(parts.size() * 2, ' ');
    const QFileInfoList children = QDir(directory).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                                 QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& child : children) {
        // Qt lists a link to a device among the directories; only what opens
        // as a directory when the link is followed is one.
        if (!child.isDir())
            continue;
        result.rows.append(
            {indent + child.fileName(), QDir::cleanPath(directory + '/' + child.fileName())});
    }
    return result;
}

QString driveListText(const Drive& drive) {
    const QString letter = drive.letter.toLower();
    return drive.label.isEmpty() ? letter : letter + " [" + drive.label + "]";
}

} // namespace orv
