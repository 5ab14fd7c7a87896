#include "platform/system/help_opener.h"

#include "platform/files/file_lookup.h"
#include "platform/widgets/help_text_window.h"
#include "platform/widgets/message_text.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
#include <QDesktopServices>
#include <QUrl>
#endif

namespace orv {

void openHelpFile(const std::string& path, QObject* owner, std::function<void(HelpOpening)> done) {
    const QFileInfo file(toQString(path));
    if (!isReadableFile(file.filePath())) {
        done(HelpOpening::fileMissing);
        return;
    }
    QFile help(file.filePath());
    if (!help.open(QIODevice::ReadOnly)) {
        done(HelpOpening::fileMissing);
        return;
    }
    const QByteArray bytes = help.readAll();
    help.close();
    switch (helpFileKind(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
    case HelpFileKind::winHelp:
        done(HelpOpening::noReader);
        return;
    case HelpFileKind::text:
        showHelpText(file.fileName(), bytes, owner);
        done(HelpOpening::opened);
        return;
    case HelpFileKind::other:
        break;
    }
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // These systems have one opener, built in, and answer at once.
    done(QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))
             ? HelpOpening::opened
             : HelpOpening::openerFailed);
#else
    // Qt's own route starts the opener and forgets it, so an opener that
    // finds no viewer for the file would go unnoticed; this one waits for its
    // exit status without holding up the program.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        done(HelpOpening::noOpener);
        return;
    }
    auto* process = new QProcess(owner);
    // What the opener says goes where the program's own messages go.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, owner,
                     [process, done](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         done(status == QProcess::NormalExit && exitCode == 0
                                  ? HelpOpening::opened
                                  : HelpOpening::openerFailed);
                     });
    QObject::connect(process, &QProcess::errorOccurred, owner,
                     [process, done](QProcess::ProcessError error) {
                         // A crash also ends in finished(), which tells it.
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         done(HelpOpening::openerFailed);
                     });
    // An absolute path begins with "/", so the opener cannot take it for an option.
    process->start(opener, {file.absoluteFilePath()});
#endif
}

} // namespace orv
