/*
 * Holds the whole source in memory before the target is touched, then hands the bytes to an atomic
 * replace.
 */
#include "platform/files/file_copy.h"

#include "core/atomic_file.h"
#include "platform/widgets/message_text.h"

#include <QFile>
#include <QFileInfo>

namespace orv {

bool copyFileReplacing(const std::string& from, const std::string& to) {
    QFile source(toQString(from));
    if (!QFileInfo(source).isFile() || !source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    // readAll() returns what it got even after a failure, so a partial read is caught here.
    if (source.error() != QFileDevice::NoError)
        return false;
    return replaceFileAtomically(to,
                                 std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace orv
