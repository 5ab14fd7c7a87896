#include "platform/widgets/program_icon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>

namespace orv {

void useProgramIcon(const QString& name) {
    // The resources hold the icon theme's folders as the package installs
    // them, one "NxN/apps" folder for each size that was rendered.
    const QDir sizes(":/icons/hicolor");
    QIcon icon;
    for (const QString& size : sizes.entryList(QDir::Dirs)) {
        const QString file = sizes.filePath(size + "/apps/" + name + ".png");
        if (QFile::exists(file))
            icon.addFile(file);
    }
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(name);
}

} // namespace orv
