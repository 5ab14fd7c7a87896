#include "wizard/pages/background_page.h"

#include "platform/files/file_patterns.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/single_line_box.h"
#include "wizard/files/directory_rows.h"
#include "wizard/rules/stage_rules.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace orv {
namespace {

constexpr int kPathRole = Qt::UserRole;

} // namespace

BackgroundPage::BackgroundPage(QWidget* page, const TwipsPlacer& placer, WindowLayer& layer,
                               DriveTable drives, QString programDirectory)
    : QObject(page), m_layer(layer), m_drives(std::move(drives)),
      m_programDirectory(std::move(programDirectory)) {
    placer.addLabel(page, indexedName("Label1", 0),
                    "Please locate the bitmap you wish to use as the background image below. "
                    "This will be copied to the current Orvanta Graphic Directory.",
                    120, 360, 3855, 735);
    m_text1 = new QLineEdit(page);
    m_text1->setObjectName("Text1");
    makeSingleLineBox(m_text1);
    placer.place(m_text1, 120, 1080, 1815, 285);
    m_file1 = new QListWidget(page);
    m_file1->setObjectName("File1");
    placer.place(m_file1, 120, 1440, 1815, 2790);
    m_drive1 = new QComboBox(page);
    m_drive1->setObjectName("Drive1");
    placer.place(m_drive1, 2040, 1080, 1935, 315);
    for (const Drive& drive : m_drives.drives())
        m_drive1->addItem(driveListText(drive), drive.letter);
    m_dir1 = new QListWidget(page);
    m_dir1->setObjectName("Dir1");
    placer.place(m_dir1, 2040, 1500, 1935, 2730);

    connect(m_drive1, &QComboBox::activated, this, [this](int index) { chooseDrive(index); });
    connect(m_dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { changeDirectory(item->data(kPathRole).toString()); });
    // A click on the selected file again takes its name back after typing.
    connect(m_file1, &QListWidget::currentRowChanged, this, [this](int row) { clickFile(row); });
    connect(m_file1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { clickFile(m_file1->row(item)); });
}

void BackgroundPage::startUp() {
    changeDirectory(m_programDirectory);
    m_text1->clear();
    QStringList names;
    for (int row = 0; row < m_file1->count(); ++row)
        names.append(m_file1->item(row)->text());
    if (names.isEmpty())
        return;
    // The first file first, then the preferred one, as a selection by hand
    // would: each puts its name into Text1.
    m_file1->setCurrentRow(0);
    std::vector<std::string> list;
    for (const QString& name : names)
        list.push_back(fromQString(name));
    if (const auto chosen = chooseDefaultBackground(list))
        m_file1->setCurrentRow(static_cast<int>(*chosen));
}

QString BackgroundPage::backgroundFile() const {
    return m_text1->text();
}

QString BackgroundPage::backgroundDirectoryAsDrivePath() const {
    return m_drives.drivePath(m_directory);
}

void BackgroundPage::chooseDrive(int index) {
    if (index < 0 || index >= m_drives.drives().size())
        return;
    const Drive& drive = m_drives.drives().at(index);
    if (!DriveTable::answers(drive)) {
        m_layer.message(kDeviceUnavailable, kDeviceUnavailableTitle, MessageIcon::critical);
        // Back to drive C, whose root is the root file system.
        const Drive& c = m_drives.drives().front();
        changeDirectory(m_driveDirectories.value(c.letter, c.mountPath));
        return;
    }
    changeDirectory(m_driveDirectories.value(drive.letter, drive.mountPath));
}

void BackgroundPage::changeDirectory(const QString& nativeDirectory) {
    m_directory = QDir::cleanPath(nativeDirectory);
    showDriveOf(m_directory);
    fillDirectoryList();
    fillFileList();
}

void BackgroundPage::clickFile(int row) {
    if (row < 0 || row >= m_file1->count())
        return;
    m_text1->setText(m_file1->item(row)->text());
}

void BackgroundPage::showDriveOf(const QString& nativeDirectory) {
    const std::optional<Drive> drive = m_drives.driveOf(nativeDirectory);
    if (!drive)
        return;
    m_driveDirectories.insert(drive->letter, nativeDirectory);
    const QSignalBlocker blocker(m_drive1);
    m_drive1->setCurrentIndex(m_drive1->findData(drive->letter));
}

void BackgroundPage::fillDirectoryList() {
    const QSignalBlocker blocker(m_dir1);
    m_dir1->clear();
    const DirectoryRows rows = directoryRows(m_drives, m_directory);
    for (const DirectoryRow& row : rows.rows) {
        auto* item = new QListWidgetItem(row.text, m_dir1);
        item->setData(kPathRole, row.nativePath);
    }
    m_dir1->setCurrentRow(rows.currentRow);
}

void BackgroundPage::fillFileList() {
    const QSignalBlocker blocker(m_file1);
    m_file1->clear();
    m_file1->addItems(filesMatching(m_directory, "*.bmp"));
}

} // namespace orv
