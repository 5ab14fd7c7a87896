/*
 * Turns a UTF-8 path into an absolute file URL for the desktop, once the file passes the
 * readability check.
 */
#include "help_opener.h"

#include "file_lookup.h"
#include "message_text.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace orv {

bool openHelpFile(const std::string& path) {
    const QFileInfo file(toQString(path));
    if (!isReadableFile(file.filePath()))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace orv
