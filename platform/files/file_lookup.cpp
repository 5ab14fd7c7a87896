/*
 * Looks names up through the core's rule and screens files by kind and size before others open
 * them.
 */
#include "platform/files/file_lookup.h"

#include "core/file_names.h"
#include "platform/widgets/message_text.h"

#include <QFileInfo>

namespace orv {

QString findInDirectory(const QString& directory, const QString& bareName) {
    return toQString(resolvePathInDirectory(fromQString(directory), fromQString(bareName)));
}

bool isReadableFile(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    // isFile() comes first, so a directory's size is never asked.
    return file.isFile() && static_cast<std::uintmax_t>(file.size()) <= kLargestFileRead;
}

} // namespace orv
