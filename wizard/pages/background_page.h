#pragma once

#include "core/window_layer.h"
#include "platform/files/drives.h"
#include "wizard/app/page_builder.h"
#include "wizard/files/drive_browser.h"

#include <QObject>
#include <QString>

class QLineEdit;

namespace orv {

// Stage 1, "Menu - Background": the name entry Text1 and the lists Drive1,
// Dir1 and File1 on the given page. The file list shows the bitmaps of the
// directory list's directory; a click on a file puts its name into Text1.
class BackgroundPage : public QObject {
  public:
    BackgroundPage(QWidget* page, const TwipsPlacer& placer, WindowLayer& layer, DriveTable drives,
                   QString programDirectory);

    // Start-up: the lists go to the program directory, Text1 is emptied and
    // the default background is selected (which puts its name into Text1).
    void startUp();

    // The name in Text1, as chosen or typed.
    QString backgroundFile() const;
    // The file list's directory, native, whatever Text1 holds.
    QString backgroundDirectory() const;
    // The same in drive-letter form ("C:\home\author").
    QString backgroundDirectoryAsDrivePath() const;

    // The events of the three lists, as the window's handlers call them.
    void chooseDrive(int index);
    void changeDirectory(const QString& nativeDirectory);
    void clickFile(int row);

    QComboBox* driveList() const { return m_browser->driveList(); }
    QListWidget* directoryList() const { return m_browser->directoryList(); }
    QListWidget* fileList() const { return m_browser->fileList(); }
    QLineEdit* nameEntry() const { return m_text1; }

  private:
    QString m_programDirectory;
    DriveBrowser* m_browser = nullptr;
    QLineEdit* m_text1 = nullptr;
};

} // namespace orv
