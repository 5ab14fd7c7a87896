#include "platform/files/tool_files.h"

#include "core/file_names.h"
#include "platform/widgets/message_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace orv {
namespace {

// An XDG base directory: the variable when it holds an absolute path, else
// the default under the home folder.
QString baseDirectory(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return fallback;
}

QString madeFolder(const QString& path) {
    QDir().mkpath(path);
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// A digest of the set folder's real path: the same folder reached through a
// link is the same set.
QString setDigest(const DiscFolders& folders) {
    const QString setFolder = toQString(folders.setFolder);
    const QString real = QFileInfo(setFolder).canonicalFilePath();
    const QByteArray digest = QCryptographicHash::hash((real.isEmpty() ? setFolder : real).toUtf8(),
                                                       QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(16));
}

} // namespace

ToolFiles toolFilesFor(const DiscFolders& folders, const QString& programName) {
    ToolFiles files;
    const QString state =
        baseDirectory("XDG_STATE_HOME", QDir::homePath() + QStringLiteral("/.local/state")) +
        QStringLiteral("/orvanta");
    const QString digest = setDigest(folders);
    // Never in the set folder, even for a copy placed there: whatever lies
    // there goes on the disc.
    files.imageNameFile =
        fromQString(state + '/' + programName + '-' + digest + QStringLiteral(".image"));
    if (folders.ownFolder) {
        files.firstUseFlag =
            resolvePathInDirectory(folders.setFolder, fromQString(programName) + ".ini");
        files.lockDirectory = toQString(folders.setFolder);
        files.lockName = programName;
        return files;
    }
    const QString runtime = baseDirectory("XDG_RUNTIME_DIR", QString());
    files.firstUseFlag =
        fromQString(madeFolder(state) + '/' + programName + QStringLiteral(".ini"));
    files.lockDirectory =
        runtime.isEmpty() ? state : madeFolder(runtime + QStringLiteral("/orvanta"));
    files.lockName = programName + '-' + digest;
    return files;
}

QString settingsFileFor(const QString& programName) {
    return baseDirectory("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")) +
           QStringLiteral("/orvanta/") + programName + QStringLiteral(".conf");
}

} // namespace orv
