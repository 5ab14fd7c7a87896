#include "platform/widgets/set_folder_question.h"

#include "platform/widgets/window_placement.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace orv {
namespace {

constexpr const char* kLastFolderKey = "setFolder/last";

} // namespace

std::optional<QString> askForSetFolder(const QString& title, const QString& settingsFile) {
    QSettings settings(settingsFile, QSettings::IniFormat);
    QString start = settings.value(QLatin1String(kLastFolderKey)).toString();
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::homePath();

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
