#pragma once

#include "core/window_layer.h"
#include "platform/files/drives.h"
#include "wizard/files/drive_browser.h"
#include "wizard/files/file_location.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orv {

// The File Location dialog GetFile: an instruction, the file-name box Text1,
// the drive list Drive1, the file list File1, the directory list Dir1, OK and
// Cancel. Each use builds it afresh in the layout of its mode.
class FileLocationDialog : public QDialog {
  public:
    FileLocationDialog(FileLocationMode mode, WindowLayer& layer, DriveTable drives,
                       QString programDirectory, int twipsPerPixel, QWidget* parent = nullptr);

    // The steps before the dialog shows: the lists on the program directory
    // (in sub-menu mode, its menu files, with a message when there are
    // none) and the dialog centred on the screen.
    void prepare();
    // The answer: cancelled until OK or a double-click on a file.
    FileLocationResult result() const { return m_result; }

    // The events of the lists and buttons, as their handlers call them.
    void chooseDrive(int index);
    void changeDirectory(const QString& nativeDirectory);
    void clickFile(int row);
    void confirm();

    // The directory the file list shows, native.
    QString directory() const;
    QLabel* instruction() const { return m_label1; }
    QLineEdit* nameBox() const { return m_text1; }
    QComboBox* driveList() const { return m_browser->driveList(); }
    QListWidget* fileList() const { return m_browser->fileList(); }
    QListWidget* directoryList() const { return m_browser->directoryList(); }
    QPushButton* okButton() const { return m_command1; }
    QPushButton* cancelButton() const { return m_command2; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    WindowLayer& m_layer;
    QString m_programDirectory;
    FileLocationMode m_mode;
    FileLocationLayout m_layout;
    // Each drive starts at its root, but the program directory's, which
    // starts there.
    DriveBrowser* m_browser = nullptr;
    FileLocationResult m_result;
    QLabel* m_label1 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
};

// chooseLocation as the wizard window runs it: a modal FileLocationDialog
// over `parent`.
class DialogFileLocationChooser : public FileLocationChooser {
  public:
    DialogFileLocationChooser(WindowLayer& layer, DriveTable drives, QString programDirectory,
                              int twipsPerPixel, QWidget* parent);
    FileLocationResult chooseLocation(FileLocationMode mode) override;

  private:
    WindowLayer& m_layer;
    DriveTable m_drives;
    QString m_programDirectory;
    int m_twipsPerPixel;
    QWidget* m_parent;
};

} // namespace orv
