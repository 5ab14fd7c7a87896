/*
 * Gives Qt's path of the running executable's folder as UTF-8.
 */
#include "program_directory.h"

#include "message_text.h"

#include <QCoreApplication>

namespace orv {

std::string programDirectory() {
    return fromQString(QCoreApplication::applicationDirPath());
}

} // namespace orv
