#pragma once

#include "platform/files/drives.h"

#include <QString>
#include <QVector>

namespace orv {

// One row of a directory list: the text it shows and the native directory
// it opens.
struct DirectoryRow {
    QString text;
    QString nativePath;
    bool operator==(const DirectoryRow&) const = default;
};

// The rows of a directory list standing on `nativeDirectory`: the open
// directories from the drive's root ("C:\") down to it, each indented two
// blanks further, then its subdirectories sorted without regard to case, at
// the depth below; a link is listed when it leads to a directory. A directory
// that cannot be read has no subdirectory rows.
// `currentRow` is the row of the open directory itself.
struct DirectoryRows {
    QVector<DirectoryRow> rows;
    int currentRow = -1;
};
DirectoryRows directoryRows(const DriveTable& drives, const QString& nativeDirectory);

// The drive list's text for a drive: "c:", or "d: [label]".
QString driveListText(const Drive& drive);

} // namespace orv
