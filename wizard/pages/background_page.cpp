#include "wizard/pages/background_page.h"

#include "platform/widgets/message_text.h"
#include "platform/widgets/single_line_box.h"
#include "wizard/files/drive_browser.h"
#include "wizard/rules/stage_rules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace orv {
BackgroundPage::BackgroundPage(QWidget* page, const TwipsPlacer& placer, WindowLayer& layer,
                               DriveTable drives, QString programDirectory)
    : QObject(page), m_programDirectory(std::move(programDirectory)) {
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
    m_dir1 = new QListWidget(page);
    m_dir1->setObjectName("Dir1");
    placer.place(m_dir1, 2040, 1500, 1935, 2730);
    m_browser =
        new DriveBrowser(this, layer, std::move(drives), "*.bmp", m_drive1, m_dir1, m_file1);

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

QString BackgroundPage::backgroundDirectory() const {
    return m_browser->directory();
}

QString BackgroundPage::backgroundDirectoryAsDrivePath() const {
    return m_browser->directoryAsDrivePath();
}

void BackgroundPage::chooseDrive(int index) {
    m_browser->chooseDrive(index);
}

void BackgroundPage::changeDirectory(const QString& nativeDirectory) {
    m_browser->changeDirectory(nativeDirectory);
}

void BackgroundPage::clickFile(int row) {
    if (row < 0 || row >= m_file1->count())
        return;
    m_text1->setText(m_file1->item(row)->text());
}

} // namespace orv
