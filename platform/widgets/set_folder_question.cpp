#include "platform/widgets/set_folder_question.h"

#include "platform/widgets/window_placement.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orv {
namespace {

constexpr const char* kLastFolderKey = "setFolder/last";

// The toolkit's file dialog keeps a history of its own in the user's
// settings folder ("QtProject.conf"), written as the dialog closes, Cancel
// or not. The question writes nothing but the folder chosen, so while it is
// asked the toolkit's own settings live in a temporary folder, removed
// afterwards; the usual place holds them again for every later dialog.
class ToolkitSettingsSetAside {
  public:
    ToolkitSettingsSetAside() {
        if (m_folder.isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }
    ~ToolkitSettingsSetAside() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    ToolkitSettingsSetAside(const ToolkitSettingsSetAside&) = delete;
    ToolkitSettingsSetAside& operator=(const ToolkitSettingsSetAside&) = delete;

  private:
    QTemporaryDir m_folder;
};

} // namespace

std::optional<QString> askForSetFolder(const QString& title, const QString& settingsFile) {
    QSettings settings(settingsFile, QSettings::IniFormat);
    QString start = settings.value(QLatin1String(kLastFolderKey)).toString();
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::homePath();

    // Outlives the dialog, which writes its history as it is destroyed.
    const ToolkitSettingsSetAside setAside;
    QFileDialog dialog(nullptr, title, start);
    dialog.setObjectName(QStringLiteral("SetFolderQuestion"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    showCentredOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = QDir::cleanPath(dialog.selectedFiles().constFirst());
    settings.setValue(QLatin1String(kLastFolderKey), chosen);
    settings.sync();
    return chosen;
}

} // namespace orv
