#pragma once

#include "core/window_layer.h"
#include "platform/files/drives.h"

#include <QHash>
#include <QObject>
#include <QString>

class QComboBox;
class QListWidget;

namespace orv {

// The drive list Drive1, the directory list Dir1 and the file list File1
// working together, as on the background stage and in the File Location
// dialog: choosing a drive returns to the directory it showed last, opening a
// directory fills both lists, and the file list shows the names that fit
// `filePattern`. The owner makes, names and places the three lists; the
// browser keeps them, and the owner reaches them through it.
class DriveBrowser : public QObject {
  public:
    DriveBrowser(QObject* parent, WindowLayer& layer, DriveTable drives, QString filePattern,
                 QComboBox* drive1, QListWidget* dir1, QListWidget* file1);

    // Drive1's entry `index` chosen: a drive that does not answer is told and
    // the lists go back to drive C.
    void chooseDrive(int index);
    // Shows `nativeDirectory` in both lists and its drive in Drive1.
    void changeDirectory(const QString& nativeDirectory);
    // The native directory a Dir1 row opens.
    static QString rowDirectory(const QListWidget* dir1, int row);

    QComboBox* driveList() const { return m_drive1; }
    QListWidget* directoryList() const { return m_dir1; }
    QListWidget* fileList() const { return m_file1; }

    // The directory shown, native, and in drive-letter form ("C:\home\author").
    const QString& directory() const { return m_directory; }
    QString directoryAsDrivePath() const;

  private:
    void fillDirectoryList();
    void fillFileList();

    WindowLayer& m_layer;
    DriveTable m_drives;
    QString m_filePattern;
    QComboBox* m_drive1;
    QListWidget* m_dir1;
    QListWidget* m_file1;
    QString m_directory;
    // The directory each drive showed last, by letter: choosing a drive again
    // returns there.
    QHash<QString, QString> m_driveDirectories;
};

inline constexpr const char* kDeviceUnavailable = "Device unavailable.";
inline constexpr const char* kDeviceUnavailableTitle = "Device didn't respond!";

} // namespace orv
