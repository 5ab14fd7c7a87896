/*
 * Runs the page on which a background bitmap is picked. A DriveBrowser keeps the drive, directory
 * and file lists together; a selected file's name is copied to the name entry, which
 * backgroundFile() reads, while the directory comes from the browser. The constructor builds and
 * connects the controls, and startUp() must follow it to fill the directory and file lists and
 * select a first background.
 */
#include "wizard/pages/background_page.h"

#include "platform/widgets/message_text.h"
#include "platform/widgets/single_line_box.h"
#include "wizard/files/drive_browser.h"
#include "wizard/rules/stage_rules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace orv {
// Being a child of the page, this object is deleted with it, like the widgets it makes.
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
    auto* file1 = new QListWidget(page);
    file1->setObjectName("File1");
    placer.place(file1, 120, 1440, 1815, 2790);
    auto* drive1 = new QComboBox(page);
    drive1->setObjectName("Drive1");
    placer.place(drive1, 2040, 1080, 1935, 315);
    auto* dir1 = new QListWidget(page);
    dir1->setObjectName("Dir1");
    placer.place(dir1, 2040, 1500, 1935, 2730);
    m_browser = new DriveBrowser(this, layer, std::move(drives), "*.bmp", drive1, dir1, file1);

    // A click on the selected file again takes its name back after typing.
    connect(file1, &QListWidget::currentRowChanged, this, [this](int row) { clickFile(row); });
    // currentRowChanged stays silent for a row that is already current, so this second signal is
    // needed.
    connect(file1, &QListWidget::itemClicked, this,
            [this, file1](QListWidgetItem* item) { clickFile(file1->row(item)); });
}

void BackgroundPage::startUp() {
    changeDirectory(m_programDirectory);
    // Cleared before the selection below writes a name; in a directory without bitmaps it stays
    // empty.
    m_text1->clear();
    QListWidget* file1 = fileList();
    QStringList names;
    for (int row = 0; row < file1->count(); ++row)
        names.append(file1->item(row)->text());
    if (names.isEmpty())
        return;
    // The first file first, then the preferred one, as a selection by hand
    // would: each puts its name into Text1.
    file1->setCurrentRow(0);
    // Built in row order, so the index from chooseDefaultBackground() can be used as a row.
    std::vector<std::string> list;
    for (const QString& name : names)
        list.push_back(fromQString(name));
    // Without a preferred file, row 0 stays selected and its name stays in Text1; an index of 0
    // changes nothing either.
    if (const auto chosen = chooseDefaultBackground(list))
        file1->setCurrentRow(static_cast<int>(*chosen));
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
    const QListWidget* file1 = fileList();
    // The row is -1 when no item is current; Text1 then keeps what it holds.
    if (row < 0 || row >= file1->count())
        return;
    m_text1->setText(file1->item(row)->text());
}

} // namespace orv
