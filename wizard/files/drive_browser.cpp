/*
 * Keeps a drive list, a directory list and a file list on one directory, m_directory. A drive
 * choice and an opened directory both end in changeDirectory(), which stores the path, remembers
 * it for its drive, selects that drive and refills the other two lists. The lists are refilled
 * with their signals blocked, so the owner's handlers do not run in between.
 */
#include "wizard/files/drive_browser.h"

#include "platform/files/file_patterns.h"
#include "wizard/files/directory_rows.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSignalBlocker>

namespace orv {
namespace {

constexpr int kPathRole = Qt::UserRole;

} // namespace

DriveBrowser::DriveBrowser(QObject* parent, WindowLayer& layer, DriveTable drives,
                           QString filePattern, QComboBox* drive1, QListWidget* dir1,
                           QListWidget* file1)
    : QObject(parent), m_layer(layer), m_drives(std::move(drives)),
      m_filePattern(std::move(filePattern)), m_drive1(drive1), m_dir1(dir1), m_file1(file1) {
    // The letter is stored as item data, by which changeDirectory() finds the entry. Entries keep
    // the table's order, so a Drive1 index is also an index into drives().
    for (const Drive& drive : m_drives.drives())
        m_drive1->addItem(driveListText(drive), drive.letter);
    connect(m_drive1, &QComboBox::activated, this, [this](int index) { chooseDrive(index); });
    // toString() gives a separate string, which outlives the item that fillDirectoryList()
    // deletes.
    connect(m_dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { changeDirectory(item->data(kPathRole).toString()); });
}

QString DriveBrowser::rowDirectory(const QListWidget* dir1, int row) {
    const QListWidgetItem* item = dir1->item(row);
    return item != nullptr ? item->data(kPathRole).toString() : QString();
}

QString DriveBrowser::directoryAsDrivePath() const {
    return m_drives.drivePath(m_directory);
}

void DriveBrowser::chooseDrive(int index) {
    const QVector<Drive>& drives = m_drives.drives();
    if (index < 0 || index >= drives.size())
        return;
    const Drive& drive = drives.at(index);
    if (!DriveTable::answers(drive)) {
        m_layer.message(kDeviceUnavailable, kDeviceUnavailableTitle, MessageIcon::critical);
        // Back to drive C, whose root is the root file system.
        const Drive& c = drives.front();
        // Drive1 already shows the drive that did not answer, while m_directory is unchanged;
        // changeDirectory() sets Drive1 back to C.
        changeDirectory(m_driveDirectories.value(c.letter, c.mountPath));
        return;
    }
    // A drive not shown before opens at its mount path.
    changeDirectory(m_driveDirectories.value(drive.letter, drive.mountPath));
}

void DriveBrowser::changeDirectory(const QString& nativeDirectory) {
    m_directory = QDir::cleanPath(nativeDirectory);
    // A directory on no known drive leaves Drive1 as it is; the lists are still filled.
    if (const std::optional<Drive> drive = m_drives.driveOf(m_directory)) {
        m_driveDirectories.insert(drive->letter, m_directory);
        const QSignalBlocker blocker(m_drive1);
        m_drive1->setCurrentIndex(m_drive1->findData(drive->letter));
    }
    fillDirectoryList();
    fillFileList();
}

void DriveBrowser::fillDirectoryList() {
    const QSignalBlocker blocker(m_dir1);
    m_dir1->clear();
    const DirectoryRows rows = directoryRows(m_drives, m_directory);
    for (const DirectoryRow& row : rows.rows) {
        auto* item = new QListWidgetItem(row.text, m_dir1);
        item->setData(kPathRole, row.nativePath);
    }
    m_dir1->setCurrentRow(rows.currentRow);
}

void DriveBrowser::fillFileList() {
    const QSignalBlocker blocker(m_file1);
    m_file1->clear();
    m_file1->addItems(filesMatching(m_directory, m_filePattern));
}

} // namespace orv
