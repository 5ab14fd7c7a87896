/*
 * Asks for a file, a directory or a menu file in a modal dialog and returns the answer as a
 * FileLocationResult. The chooser builds a dialog for each request, calls prepare() to fill the
 * lists and centre it, runs it and reads the result. The constructor places the controls by the
 * layout of the mode and hands the three lists to a DriveBrowser; a selected file's name goes to
 * the name box, from which confirm() takes it.
 */
#include "wizard/files/file_location_dialog.h"

#include "core/application_titles.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/single_line_box.h"
#include "show/geometry.h"
#include "wizard/app/page_builder.h"
#include "wizard/files/drive_browser.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace orv {
namespace {

// Hidden controls are placed as well: they exist in each mode, so the browser and the handlers can
// use them without asking for the mode.
void applyControl(QWidget* widget, const DialogControl& control, const TwipsPlacer& placer) {
    placer.place(widget, control.place.left, control.place.top, control.place.width,
                 control.place.height);
    widget->setVisible(control.visible);
}

} // namespace

// Fills the drive list through the browser but leaves the directory and file lists empty until
// prepare() is called.
FileLocationDialog::FileLocationDialog(FileLocationMode mode, WindowLayer& layer, DriveTable drives,
                                       QString programDirectory, int twipsPerPixel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_layer(layer), m_programDirectory(QDir::cleanPath(programDirectory)), m_mode(mode),
      m_layout(fileLocationLayout(mode)) {
    setObjectName("GetFile");
    setModal(true);
    if (parent != nullptr) {
        setWindowIcon(parent->windowIcon());
        setFont(parent->font());
    }
    setWindowTitle(toQString(m_layout.caption));
    const TwipsPlacer placer(twipsPerPixel);
    setFixedSize(placer.pixels(kFileLocationClientSize.width),
                 placer.pixels(kFileLocationClientSize.height));

    m_label1 = new QLabel(toQString(m_layout.instruction), this);
    m_label1->setObjectName("Label1");
    m_label1->setWordWrap(true);
    m_label1->setTextFormat(Qt::PlainText);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text1 = new QLineEdit(this);
    m_text1->setObjectName("Text1");
    makeSingleLineBox(m_text1);
    auto* drive1 = new QComboBox(this);
    drive1->setObjectName("Drive1");
    auto* file1 = new QListWidget(this);
    file1->setObjectName("File1");
    file1->setUniformItemSizes(true);
    auto* dir1 = new QListWidget(this);
    dir1->setObjectName("Dir1");
    dir1->setUniformItemSizes(true);
    m_browser = new DriveBrowser(this, layer, std::move(drives), toQString(m_layout.filePattern),
                                 drive1, dir1, file1);
    m_command1 = new QPushButton("&OK", this);
    m_command1->setObjectName("Command1");
    m_command1->setDefault(true);
    m_command2 = new QPushButton("Cancel", this);
    m_command2->setObjectName("Command2");

    applyControl(m_label1, m_layout.label1, placer);
    applyControl(m_text1, m_layout.text1, placer);
    applyControl(drive1, m_layout.drive1, placer);
    applyControl(file1, m_layout.file1, placer);
    applyControl(dir1, m_layout.dir1, placer);
    applyControl(m_command1, m_layout.command1, placer);
    applyControl(m_command2, m_layout.command2, placer);

    // Comes after m_browser is set, because eventFilter() reaches the directory list through it.
    dir1->installEventFilter(this);
    connect(file1, &QListWidget::currentRowChanged, this, [this](int row) { clickFile(row); });
    connect(file1, &QListWidget::itemDoubleClicked, this, [this] { confirm(); });
    connect(m_command1, &QPushButton::clicked, this, [this] { confirm(); });
    // m_result is left at its default, which is cancelled.
    connect(m_command2, &QPushButton::clicked, this, [this] { reject(); });
}

bool FileLocationDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a directory opens it, as a double click does. The list would
    // open it and then pass the key on to the dialog, whose default button
    // would close it at once, with no name yet in file mode.
    if (event->type() == QEvent::KeyPress && watched == directoryList()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QListWidget* dir1 = directoryList();
            // With no current item the key is still consumed, so it does not reach the default
            // button.
            if (dir1->currentItem() != nullptr)
                changeDirectory(DriveBrowser::rowDirectory(dir1, dir1->currentRow()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FileLocationDialog::prepare() {
    changeDirectory(m_programDirectory);
    if (m_mode == FileLocationMode::subMenu) {
        // The list fills before the author sees it, so an empty one is told
        // first; the author may still type a name.
        m_layer.yieldOnce();
        if (fileList()->count() == 0)
            m_layer.message(kNoMenuFilesMessage, kWizardTitle, MessageIcon::none);
    }
    // Centres in pixels and drops the fraction: at 15 twips per pixel, a screen of 28800 twips is
    // 1920 pixels wide and the dialog 5895 / 15 = 393, so the left edge is (1920 - 393) / 2 =
    // 763.5, cut to 763.
    const double screenWidth = m_layer.screenWidthTwips() / m_layer.twipsPerPixel();
    const double screenHeight = m_layer.screenHeightTwips() / m_layer.twipsPerPixel();
    move(static_cast<int>((screenWidth - width()) / 2),
         static_cast<int>((screenHeight - height()) / 2));
}

void FileLocationDialog::chooseDrive(int index) {
    m_browser->chooseDrive(index);
}

void FileLocationDialog::changeDirectory(const QString& nativeDirectory) {
    m_browser->changeDirectory(nativeDirectory);
}

QString FileLocationDialog::directory() const {
    return m_browser->directory();
}

void FileLocationDialog::clickFile(int row) {
    const QListWidget* file1 = fileList();
    // The row is -1 when the list has no current item; the name box then keeps its text.
    if (row < 0 || row >= file1->count())
        return;
    m_text1->setText(file1->item(row)->text());
}

// Takes the name box as it stands, typed or picked. An empty name is accepted with cancelled
// false; commandFromLocation() gives no command for it in file and sub-menu modes. m_result is
// filled before accept(), which ends exec() and lets chooseLocation() read it.
void FileLocationDialog::confirm() {
    m_result = {false, fromQString(m_browser->directoryAsDrivePath()),
                fromQString(m_text1->text())};
    accept();
}

// The layer and the parent are not owned, so they must stay alive while the chooser is in use.
DialogFileLocationChooser::DialogFileLocationChooser(WindowLayer& layer, DriveTable drives,
                                                     QString programDirectory, int twipsPerPixel,
                                                     QWidget* parent)
    : m_layer(layer), m_drives(std::move(drives)), m_programDirectory(std::move(programDirectory)),
      m_twipsPerPixel(twipsPerPixel), m_parent(parent) {}

// Each dialog gets a new browser, so directories visited in an earlier request are not remembered.
// The answer is copied out before the local dialog is destroyed.
FileLocationResult DialogFileLocationChooser::chooseLocation(FileLocationMode mode) {
    FileLocationDialog dialog(mode, m_layer, m_drives, m_programDirectory, m_twipsPerPixel,
                              m_parent);
    dialog.prepare();
    dialog.exec();
    return dialog.result();
}

} // namespace orv
