/*
 * Exercises the file location dialog as a live widget: what it lists, where its controls stand and
 * which answer it leaves. Before a test runs, init() rebuilds a small directory tree under a
 * temporary root and resets the scripted window layer, whose record of messages the tests read
 * back. Some tests build the dialog through open() and work its controls directly. Others call
 * DialogFileLocationChooser, which blocks on a modal dialog, so answerNextModal() has to be armed
 * first. Answers are compared in drive notation such as C:\orvanta, whereas directory() is
 * compared with real paths under the root.
 */
#include "tests/support/empty_file.h"
#include "tests/support/scripted_window_layer.h"
#include "wizard/files/file_location_dialog.h"
#include "wizard/rules/command_stage_model.h"

#include "tests/support/modal_answerer.h"
#include "tests/support/window_test_main.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace orv {
namespace {

using testing::ScriptedWindowLayer;

// Returns the row texts in display order with their indentation, so a comparison checks sorting
// and nesting depth as well as content.
QStringList texts(const QListWidget* list) {
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown.append(list->item(row)->text());
    return shown;
}

} // namespace

class FileLocationDialogTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_root;
    QString m_program; // the program directory
    // Shared with the dialogs by reference: tests read its record after acting on a dialog, so it
    // has to outlive the dialog or chooser that was given it.
    ScriptedWindowLayer m_layer;

    // Drive C is the temporary root, D a drive that does not answer, G one
    // that does.
    DriveTable drives() const {
        // The order matters, because chooseDrive() takes an index into this table: 0 is C, 1 the
        // silent D and 2 is G. D stays silent because fill() never creates its directory. The
        // third field is the label, which the drive list shows in brackets after the letter.
        return DriveTable({{"C:", m_root.path(), ""},
                           {"D:", m_root.path() + "/no-such-drive", "CD"},
                           {"G:", m_root.path() + "/cd", "DEMO"}});
    }
    // Starts from an empty root so that files a previous test added, such as the 3000 of the
    // listing test, cannot leak into the next one. A test may call it again to replace the set of
    // program files that init() made.
    void fill(const QStringList& programFiles) {
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.path() + "/orvanta/sub");
        QDir().mkpath(m_root.path() + "/cd/setup");
        m_program = m_root.path() + "/orvanta";
        for (const QString& name : programFiles)
            touch(m_program + "/" + name);
        touch(m_root.path() + "/cd/setup/demo.exe");
        touch(m_root.path() + "/cd/readme.txt");
        // Assigning a new value clears recorded messages and the yield count but keeps the
        // object's address, so counts in a test begin at zero.
        m_layer = ScriptedWindowLayer();
    }
    // Builds the dialog without showing it. prepare() fills the lists and may already report
    // messages, so whatever a test wants listed must be on disk before this call. The last
    // argument is the number of twips per pixel: a control at 3000 twips lands at 3000 / 15 = 200
    // pixels.
    std::unique_ptr<FileLocationDialog> open(FileLocationMode mode) {
        auto dialog = std::make_unique<FileLocationDialog>(mode, m_layer, drives(), m_program, 15);
        dialog->prepare();
        return dialog;
    }
    // Finds a row by its bare name. Directory rows are indented by depth, as in "    sub", hence
    // the trimming. Gives -1 if no row matches, so callers ask for names they know to be listed.
    int rowOf(QListWidget* list, const QString& text) {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().trimmed() == text)
                return row;
        return -1;
    }

  private slots:
    // Qt Test calls this before each test function, and again before each data row. The names mix
    // upper and lower case to expose the sort order and the case-insensitive menu pattern.
    void init() { fill({"orvamenu.ini", "logo.bmp", "ORVA_02.INI", "notes.txt"}); }
    void eachModeLaysOutItsControls_data();
    void eachModeLaysOutItsControls();
    void fileModeListsEveryFileOfTheProgramDirectory();
    void clickedFileIsConfirmedWithOk();
    void typedNameIsTakenAsTyped();
    void doubleClickConfirms();
    void enterOnADirectoryOpensItAndKeepsTheDialog_data();
    void enterOnADirectoryOpensItAndKeepsTheDialog();
    void cancelAndFrameAnswerCancelled_data();
    void cancelAndFrameAnswerCancelled();
    void directoryModeAnswersTheOpenDirectory();
    void rootOfADriveEndsWithBackslash();
    void silentDriveFallsBackToC();
    void subMenuModeListsMenuFilesOnly();
    void emptySubMenuDirectoryToldBeforeTheDialog();
    void eachUseStartsAfresh();
    void thousandsOfFilesAreListed();
    void dialogTakesTheWizardsIcon();
    void unreadableDirectoryShowsNoFiles();
    void screenshots();
    void theCdRootIsADrive_data();
    void theCdRootIsADrive();
};

// One row per mode, with the mode as the enum's number: 0 file, 1 directory, 2 sub-menu. Places
// are given for hidden controls too, because the layout moves or widens the visible ones: without
// the file controls, the drive list grows from 185 to 377 pixels and starts at 8 instead of 200.
void FileLocationDialogTest::eachModeLaysOutItsControls_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QList<QRect>>("places"); // Text1, Drive1, File1, Dir1
    QTest::addColumn<QList<bool>>("visible");
    QTest::newRow("file") << 0 << "Open Document or Program..."
                          << "Locate below the program or file you wish to open. Once you have "
                             "located the file, then click \"OK\"."
                          << QList<QRect>{{8, 64, 185, 21},
                                          {200, 64, 185, 21},
                                          {8, 92, 185, 238},
                                          {200, 88, 185, 242}}
                          << QList<bool>{true, true, true, true};
    QTest::newRow("directory") << 1 << "Open Directory..."
                               << "Locate below the directory you wish to open. Once you have "
                                  "located the directory, then click \"OK\"."
                               << QList<QRect>{{8, 64, 185, 21},
                                               {8, 64, 377, 21},
                                               {8, 92, 185, 238},
                                               {8, 88, 377, 242}}
                               << QList<bool>{false, true, false, true};
    QTest::newRow("sub-menu") << 2 << "Open New Orvanta Menu..."
                              << "Choose below the Orvanta menu file (orva*.ini) you wish to "
                                 "open, or type its name. Then click \"OK\"."
                              << QList<QRect>{{8, 64, 377, 21},
                                              {200, 64, 185, 21},
                                              {8, 92, 377, 238},
                                              {200, 88, 185, 242}}
                              << QList<bool>{true, false, true, false};
}

void FileLocationDialogTest::eachModeLaysOutItsControls() {
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(QString, instruction);
    QFETCH(QList<QRect>, places);
    QFETCH(QList<bool>, visible);
    auto dialog = open(static_cast<FileLocationMode>(mode));
    QCOMPARE(dialog->objectName(), QString("GetFile"));
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->instruction()->text(), instruction);
    QCOMPARE(dialog->size(), QSize(393, 369));
    // Centred on the 1024 x 768 screen.
    QCOMPARE(dialog->pos(), QPoint(315, 199));
    QCOMPARE(dialog->instruction()->geometry(), QRect(8, 8, 369, 41));
    QCOMPARE(dialog->okButton()->geometry(), QRect(184, 336, 97, 25));
    QCOMPARE(dialog->cancelButton()->geometry(), QRect(288, 336, 97, 25));
    QCOMPARE(dialog->okButton()->text(), QString("&OK"));
    QCOMPARE(dialog->cancelButton()->text(), QString("Cancel"));
    QVERIFY(dialog->okButton()->isDefault());
    // Same order as the places and visible columns: name box, drives, files, directories.
    const QWidget* controls[4] = {dialog->nameBox(), dialog->driveList(), dialog->fileList(),
                                  dialog->directoryList()};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(controls[i]->geometry(), places[i]);
        // The dialog was never shown, so isVisible() would be false for each control. isHidden()
        // tells whether the control itself was hidden, which is what the mode decides.
        QCOMPARE(!controls[i]->isHidden(), visible[i]);
    }
    // The file list's bottom meets the directory list's.
    QCOMPARE(dialog->fileList()->geometry().bottom(), dialog->directoryList()->geometry().bottom());
    QVERIFY(dialog->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void FileLocationDialogTest::fileModeListsEveryFileOfTheProgramDirectory() {
    auto dialog = open(FileLocationMode::file);
    QCOMPARE(dialog->directory(), m_program);
    // The order ignores case, since a plain comparison would put ORVA_02.INI first. Within the two
    // menu files the underscore sorts before the lower-case m, so ORVA_02.INI precedes
    // orvamenu.ini.
    QCOMPARE(texts(dialog->fileList()),
             (QStringList{"logo.bmp", "notes.txt", "ORVA_02.INI", "orvamenu.ini"}));
    // The list holds the path from the drive's root down to the open directory, then the
    // directories inside it, each level indented by two more spaces. The current row marks the
    // open directory, here row 1.
    QCOMPARE(texts(dialog->directoryList()), (QStringList{"C:\\", "  orvanta", "    sub"}));
    QCOMPARE(dialog->directoryList()->currentRow(), 1);
    QCOMPARE(dialog->driveList()->currentText(), QString("c:"));
    QCOMPARE(dialog->driveList()->itemText(2), QString("g: [DEMO]"));
    QCOMPARE(dialog->nameBox()->text(), QString());
    QVERIFY(m_layer.shown.empty());
}

void FileLocationDialogTest::clickedFileIsConfirmedWithOk() {
    auto dialog = open(FileLocationMode::file);
    dialog->chooseDrive(2);
    // directory() gives the real path; the drive letter only comes in when the answer is made.
    QCOMPARE(dialog->directory(), m_root.path() + "/cd");
    // Selecting a directory row is not enough to open it. Emitting itemActivated stands for the
    // double click or Enter that Qt would report.
    emit dialog->directoryList()->itemActivated(
        dialog->directoryList()->item(rowOf(dialog->directoryList(), "setup")));
    QCOMPARE(texts(dialog->fileList()), QStringList{"demo.exe"});
    dialog->fileList()->setCurrentRow(0);
    // Making a file row current copies its name into the name box, and OK then answers with that
    // name.
    QCOMPARE(dialog->nameBox()->text(), QString("demo.exe"));
    dialog->okButton()->click();
    QCOMPARE(dialog->result(), (FileLocationResult{false, "G:\\setup", "demo.exe"}));
    // The dialog's own result() hides QDialog's, so the exit code needs the qualified call.
    QCOMPARE(dialog->QDialog::result(), int(QDialog::Accepted));
}

void FileLocationDialogTest::typedNameIsTakenAsTyped() {
    auto dialog = open(FileLocationMode::file);
    // The dialog must be on screen for this test: QDialog passes Enter to its default button only
    // while that button is visible.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->fileList()->setCurrentRow(0);
    // The current row has put logo.bmp into the box, and keyClicks() inserts rather than replaces,
    // so the box is emptied first.
    dialog->nameBox()->clear();
    // The name holds a parent step, a space, wildcards and shell characters. It has to come back
    // unchanged, and the directory must stay C:\orvanta instead of following the "..".
    QTest::keyClicks(dialog->nameBox(), "..\\a b;&|*?.exe");
    // A row outside the list (as a cleared list reports) leaves the typed name.
    dialog->clickFile(-1);
    // With four files the valid rows are 0 to 3, so this is the first index past the end, and -1
    // above is the last one before the start.
    dialog->clickFile(dialog->fileList()->count());
    QTest::keyClick(dialog->nameBox(), Qt::Key_Return); // Enter takes OK
    QCOMPARE(dialog->result().cancelled, false);
    QCOMPARE(dialog->result().fileName, std::string("..\\a b;&|*?.exe"));
    QCOMPARE(dialog->result().directory, std::string("C:\\orvanta"));
}

void FileLocationDialogTest::doubleClickConfirms() {
    auto dialog = open(FileLocationMode::subMenu);
    QListWidget* files = dialog->fileList();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Row 1 of the sub-menu listing is orvamenu.ini. visualItemRect() answers in viewport
    // coordinates, which is why the mouse events go to the viewport and not to the list.
    const QRect cell = files->visualItemRect(files->item(1));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(dialog->result(), (FileLocationResult{false, "C:\\orvanta", "orvamenu.ini"}));
    // The double click has to close the dialog as OK does, not merely select the file.
    QVERIFY(dialog->isHidden());
}

// Return is the main key and Enter the one on the keypad; Qt reports them as different keys, so
// both are tried.
void FileLocationDialogTest::enterOnADirectoryOpensItAndKeepsTheDialog_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("key");
    QTest::newRow("file, Return") << int(FileLocationMode::file) << int(Qt::Key_Return);
    QTest::newRow("file, Enter") << int(FileLocationMode::file) << int(Qt::Key_Enter);
    QTest::newRow("directory, Return") << int(FileLocationMode::directory) << int(Qt::Key_Return);
}

void FileLocationDialogTest::enterOnADirectoryOpensItAndKeepsTheDialog() {
    QFETCH(int, mode);
    QFETCH(int, key);
    auto dialog = open(FileLocationMode(mode));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QListWidget* dirs = dialog->directoryList();
    // Enter pressed here could travel on to the dialog and set off the default OK button. The
    // checks below show that the list uses the key up itself.
    dirs->setFocus();
    dirs->setCurrentRow(rowOf(dirs, "sub"));
    QTest::keyClick(dirs, Qt::Key(key));
    QCOMPARE(dialog->directory(), m_program + "/sub");
    // The rows equal those before the step, because sub was listed as a child and is now the last
    // directory of the path. Only directory() tells the two states apart.
    QCOMPARE(texts(dirs), (QStringList{"C:\\", "  orvanta", "    sub"}));
    // OK was not pressed: the dialog is still open and has no answer.
    QVERIFY(dialog->isVisible());
    // A dialog that has not been answered counts as cancelled, so closing it by whatever route
    // needs no extra step to give that answer.
    QCOMPARE(dialog->result().cancelled, true);
    // Up again by Enter on the root, then OK takes the open directory.
    dirs->setCurrentRow(0);
    QTest::keyClick(dirs, Qt::Key(key));
    QCOMPARE(dialog->directory(), m_root.path());
    QVERIFY(dialog->isVisible());
    dialog->okButton()->click();
    QCOMPARE(dialog->result().cancelled, false);
    QCOMPARE(dialog->result().directory, std::string("C:\\"));
}

void FileLocationDialogTest::cancelAndFrameAnswerCancelled_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("window frame") << 1;
    QTest::newRow("Escape") << 2;
}

void FileLocationDialogTest::cancelAndFrameAnswerCancelled() {
    QFETCH(int, how);
    DialogFileLocationChooser chooser(m_layer, drives(), m_program, 15, nullptr);
    // Armed before chooseLocation(), which does not return until the dialog closes. A QVERIFY that
    // fails inside the function leaves only that function, not the test around it.
    testing::answerNextModal([how](QWidget* modal) {
        auto* dialog = dynamic_cast<FileLocationDialog*>(modal);
        QVERIFY(dialog != nullptr);
        // A file is selected first to show that cancelling wins over a choice already made.
        dialog->fileList()->setCurrentRow(0);
        if (how == 0)
            dialog->cancelButton()->click();
        else if (how == 1)
            dialog->close();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const FileLocationResult result = chooser.chooseLocation(FileLocationMode::file);
    QCOMPARE(result.cancelled, true);
}

void FileLocationDialogTest::directoryModeAnswersTheOpenDirectory() {
    auto dialog = open(FileLocationMode::directory);
    emit dialog->directoryList()->itemActivated(
        dialog->directoryList()->item(rowOf(dialog->directoryList(), "sub")));
    QCOMPARE(texts(dialog->directoryList()), (QStringList{"C:\\", "  orvanta", "    sub"}));
    QCOMPARE(dialog->directoryList()->currentRow(), 2);
    dialog->confirm();
    // Directory mode leaves the file name empty. A directory below the root has no trailing
    // backslash, unlike the root itself.
    QCOMPARE(dialog->result(), (FileLocationResult{false, "C:\\orvanta\\sub", ""}));
    // Up again through the open directories.
    auto again = open(FileLocationMode::directory);
    emit again->directoryList()->itemActivated(again->directoryList()->item(0));
    QCOMPARE(again->directory(), m_root.path());
    again->confirm();
    QCOMPARE(again->result().directory, std::string("C:\\"));
}

// The backslash belongs to the root's name: G: alone would not name its top directory. Compare
// G:\setup in the test of the clicked file, which ends without one.
void FileLocationDialogTest::rootOfADriveEndsWithBackslash() {
    auto dialog = open(FileLocationMode::file);
    dialog->chooseDrive(2);
    QCOMPARE(texts(dialog->directoryList()), (QStringList{"G:\\", "  setup"}));
    QCOMPARE(texts(dialog->fileList()), QStringList{"readme.txt"});
    dialog->fileList()->setCurrentRow(0);
    dialog->confirm();
    QCOMPARE(dialog->result(), (FileLocationResult{false, "G:\\", "readme.txt"}));
}

void FileLocationDialogTest::silentDriveFallsBackToC() {
    auto dialog = open(FileLocationMode::file);
    // Going to G first tells a fall back to C apart from simply staying on the previous drive. If
    // the dialog only refused the change, G would still be current below.
    dialog->chooseDrive(2); // G, then the silent D
    dialog->chooseDrive(1);
    QCOMPARE(m_layer.shown.size(), std::size_t{1});
    QCOMPARE(m_layer.shown[0],
             (ScriptedWindowLayer::Shown{ScriptedWindowLayer::Kind::message, "Device unavailable.",
                                         "Device didn't respond!", MessageIcon::critical}));
    // Drive C's current directory: the program directory, where C stood.
    QCOMPARE(dialog->driveList()->currentIndex(), 0);
    QCOMPARE(dialog->directory(), m_program);
    QVERIFY(dialog->result().cancelled); // the dialog goes on
    // The fall back must leave a working dialog: the file list belongs to C again, and its first
    // file can be confirmed.
    dialog->fileList()->setCurrentRow(0);
    dialog->confirm();
    QCOMPARE(dialog->result(), (FileLocationResult{false, "C:\\orvanta", "logo.bmp"}));
}

void FileLocationDialogTest::subMenuModeListsMenuFilesOnly() {
    // Near misses for the pattern ORVA*.INI: the first has the wrong extension, the second the
    // wrong beginning, and the third matches but is a directory. They are made before open(),
    // which reads the directory.
    touch(m_program + "/orva.txt");
    touch(m_program + "/other.ini");
    QDir().mkpath(m_program + "/orvadir.ini");
    auto dialog = open(FileLocationMode::subMenu);
    QCOMPARE(texts(dialog->fileList()), (QStringList{"ORVA_02.INI", "orvamenu.ini"}));
    QVERIFY(m_layer.shown.empty());
    // Preparing the dialog yields to the window system exactly once, even when there is nothing to
    // tell.
    QCOMPARE(m_layer.yields, 1);
}

void FileLocationDialogTest::emptySubMenuDirectoryToldBeforeTheDialog() {
    // Takes away the two menu files that init() made, leaving the pattern without a match.
    fill({"logo.bmp"});
    DialogFileLocationChooser chooser(m_layer, drives(), m_program, 15, nullptr);
    bool messageFirst = false;
    testing::answerNextModal([this, &messageFirst](QWidget* modal) {
        auto* dialog = dynamic_cast<FileLocationDialog*>(modal);
        QVERIFY(dialog != nullptr);
        // Taken while the dialog is up, because afterwards the count could not tell whether the
        // message came before the dialog or after it. The flag starts false, so the test also
        // fails if this function never runs.
        messageFirst = m_layer.shown.size() == 1;
        QCOMPARE(dialog->fileList()->count(), 0);
        QTest::keyClicks(dialog->nameBox(), "orva_01.ini");
        dialog->okButton()->click();
    });
    const FileLocationResult result = chooser.chooseLocation(FileLocationMode::subMenu);
    QVERIFY(messageFirst);
    QCOMPARE(m_layer.shown[0],
             (ScriptedWindowLayer::Shown{ScriptedWindowLayer::Kind::message,
                                         "No INI Files found in Current Directory\rPlease type "
                                         "the INI name and remember to\rInclude it with the "
                                         "program.",
                                         "Orvanta Setup Wizard", MessageIcon::none}));
    // The typed file does not exist in the program directory; the dialog answers with it all the
    // same, as the message invites.
    QCOMPARE(result, (FileLocationResult{false, "C:\\orvanta", "orva_01.ini"}));
}

// Uses one chooser twice. The first use leaves drive G open in directory mode, where the file
// controls are hidden and the drive list is wide; the second must show none of that, neither in
// layout nor in directory.
void FileLocationDialogTest::eachUseStartsAfresh() {
    DialogFileLocationChooser chooser(m_layer, drives(), m_program, 15, nullptr);
    testing::answerNextModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<FileLocationDialog*>(modal);
        dialog->chooseDrive(2);
        dialog->confirm();
    });
    QCOMPARE(chooser.chooseLocation(FileLocationMode::directory).directory, std::string("G:\\"));
    bool fresh = false;
    testing::answerNextModal([&fresh, this](QWidget* modal) {
        auto* dialog = dynamic_cast<FileLocationDialog*>(modal);
        fresh = !dialog->fileList()->isHidden() && !dialog->nameBox()->isHidden() &&
                dialog->driveList()->geometry() == QRect(200, 64, 185, 21) &&
                dialog->directory() == m_program;
        dialog->reject();
    });
    QVERIFY(chooser.chooseLocation(FileLocationMode::file).cancelled);
    QVERIFY(fresh);
}

void FileLocationDialogTest::thousandsOfFilesAreListed() {
    // Padding to four digits makes name order equal number order, so the last row is f2999.dat.
    // Unpadded, f999 would sort after f2999.
    for (int i = 0; i < 3000; ++i)
        touch(m_program + QString("/sub/f%1.dat").arg(i, 4, 10, QChar('0')));
    auto dialog = open(FileLocationMode::file);
    QElapsedTimer timer;
    // Started after open(), so that the time covers entering the full directory and not the
    // building of the dialog.
    timer.start();
    emit dialog->directoryList()->itemActivated(
        dialog->directoryList()->item(rowOf(dialog->directoryList(), "sub")));
    QCOMPARE(dialog->fileList()->count(), 3000);
    QCOMPARE(dialog->fileList()->item(2999)->text(), QString("f2999.dat"));
    // Listing and showing them is a matter of a moment, not of seconds.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
}

void FileLocationDialogTest::dialogTakesTheWizardsIcon() {
    // Declared before the chooser, which is given its address as the parent for the dialogs.
    QWidget wizard;
    QPixmap picture(16, 16);
    picture.fill(QColor(10, 200, 30));
    wizard.setWindowIcon(QIcon(picture));
    DialogFileLocationChooser chooser(m_layer, drives(), m_program, 15, &wizard);
    QImage icon;
    bool ownWindow = false;
    testing::answerNextModal([&](QWidget* modal) {
        // Read while the dialog is up, since the chooser gives out only the answer and not the
        // dialog.
        icon = modal->windowIcon().pixmap(16).toImage();
        // A dialog of the wizard's window: no taskbar entry of its own.
        ownWindow = modal->parentWidget() == &wizard && modal->windowType() == Qt::Dialog;
        modal->close();
    });
    QVERIFY(chooser.chooseLocation(FileLocationMode::file).cancelled);
    QVERIFY(ownWindow);
    // The picture is one flat colour, so a pixel from the middle is enough to recognise it.
    QCOMPARE(icon.pixelColor(8, 8), QColor(10, 200, 30));
}

void FileLocationDialogTest::unreadableDirectoryShowsNoFiles() {
    const QString closed = m_program + "/sub";
    touch(closed + "/hidden.txt");
    // Without the read and execute bits the directory cannot be listed. It still appears in the
    // list, because the names of subdirectories come from its parent.
    QFile::setPermissions(closed, QFile::WriteOwner);
    auto dialog = open(FileLocationMode::file);
    emit dialog->directoryList()->itemActivated(
        dialog->directoryList()->item(rowOf(dialog->directoryList(), "sub")));
    // Permission bits do not bind root, which sees the one file; in that case the check for an
    // empty list is left out. This must be found out before the permissions are restored.
    const bool readable = QDir(closed).entryList(QDir::Files).size() == 1; // as root
    // Restored ahead of the comparisons, because a failing QCOMPARE returns at once and would
    // leave a directory that the next fill() could not clear.
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!readable)
        QCOMPARE(dialog->fileList()->count(), 0);
    QCOMPARE(dialog->directory(), closed);
    dialog->confirm();
    QCOMPARE(dialog->result().directory, std::string("C:\\orvanta\\sub"));
}

// With ORV_SCREENSHOT_DIR set, shows the dialog in each mode and saves what
// it looks like, for a person to compare with the layout.
void FileLocationDialogTest::screenshots() {
    const QString directory = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (directory.isEmpty())
        QSKIP("ORV_SCREENSHOT_DIR not set");
    const char* names[3] = {"getfile-file", "getfile-directory", "getfile-submenu"};
    for (int mode = 0; mode < 3; ++mode) {
        auto dialog = open(static_cast<FileLocationMode>(mode));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Directory mode hides the file list. In the other modes a selected row shows how the name
        // box looks when filled.
        if (mode != 1)
            dialog->fileList()->setCurrentRow(1);
        // Lets the event loop run so that pending painting is done before the picture is taken.
        QTest::qWait(200);
        QVERIFY(dialog->grab().save(directory + "/" + names[mode] + ".png"));
        // grab() renders only the dialog itself. This optional second picture takes the whole
        // screen with the external import command, and so includes the window frame; its exit code
        // is not checked.
        if (qEnvironmentVariableIsSet("ORV_SCREENSHOT_ROOT"))
            QProcess::execute("import",
                              {"-window", "root", directory + "/" + names[mode] + "-screen.png"});
    }
}

// A disc folder as the author keeps it: the set in disc/Orvamenu, the CD
// root disc/ a drive of its own after the volumes' letters, labelled with
// its folder's name; elsewhere/ lies outside it, on drive C.
void FileLocationDialogTest::theCdRootIsADrive_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("folder"); // under the temporary root
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("answered");
    QTest::addColumn<QString>("command");
    const int file = int(FileLocationMode::file);
    const int directory = int(FileLocationMode::directory);
    const int cd = int(CommandTarget::cd);
    const int driveC = int(CommandTarget::driveC);
    QTest::newRow("file under the root, CD") << file << "disc/setup"
                                             << "setup.exe" << cd << "D:\\setup"
                                             << "\\setup\\setup.exe";
    QTest::newRow("file under the root, C:") << file << "disc/setup"
                                             << "setup.exe" << driveC << "D:\\setup"
                                             << "D:\\setup\\setup.exe";
    QTest::newRow("file in the root, CD") << file << "disc"
                                          << "autorun.inf" << cd << "D:\\"
                                          << "\\autorun.inf";
    QTest::newRow("file outside the root, CD") << file << "elsewhere"
                                               << "tool.exe" << cd << "C:\\elsewhere"
                                               << "\\elsewhere\\tool.exe";
    QTest::newRow("file outside the root, C:") << file << "elsewhere"
                                               << "tool.exe" << driveC << "C:\\elsewhere"
                                               << "C:\\elsewhere\\tool.exe";
    QTest::newRow("directory under the root, CD") << directory << "disc/Docs"
                                                  << "" << cd << "D:\\Docs"
                                                  << "\\Docs\\";
    QTest::newRow("the root as a directory, CD") << directory << "disc"
                                                 << "" << cd << "D:\\"
                                                 << "\\";
    QTest::newRow("directory outside the root, CD") << directory << "elsewhere"
                                                    << "" << cd << "C:\\elsewhere"
                                                    << "\\elsewhere\\";
    QTest::newRow("directory outside the root, C:") << directory << "elsewhere"
                                                    << "" << driveC << "C:\\elsewhere"
                                                    << "C:\\elsewhere\\";
}

void FileLocationDialogTest::theCdRootIsADrive() {
    QFETCH(int, mode);
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QFETCH(int, target);
    QFETCH(QString, answered);
    QFETCH(QString, command);
    const QString root = m_root.path();
    for (const char* made : {"disc/Orvamenu", "disc/setup", "disc/Docs", "elsewhere"})
        QDir().mkpath(root + "/" + made);
    touch(root + "/disc/setup/setup.exe");
    touch(root + "/disc/autorun.inf");
    touch(root + "/elsewhere/tool.exe");
    touch(root + "/disc/Orvamenu/orvamenu.ini");

    // The trailing slash is deliberate input: the label must still come out as the folder's name,
    // disc, and not empty. With only C in the table the next free letter is D.
    const DriveTable table = DriveTable({{"C:", root, ""}}).withCdRoot(root + "/disc/");
    QCOMPARE(table.drives().size(), 2);
    QCOMPARE(table.drives().at(1).letter, QString("D:"));
    QCOMPARE(table.drives().at(1).label, QString("disc"));
    QCOMPARE(table.cdDrive()->letter, QString("D:"));

    FileLocationDialog dialog(FileLocationMode(mode), m_layer, table, root + "/disc/Orvamenu", 15);
    dialog.prepare();
    // The dialog opens in the set folder, on the CD root's drive.
    QCOMPARE(dialog.driveList()->currentText(), QString("d: [disc]"));
    // Besides the root only Orvamenu appears, because the list shows the way to the open directory
    // and its children, not the folders beside it.
    QCOMPARE(texts(dialog.directoryList()), (QStringList{"D:\\", "  Orvamenu"}));
    // A path under disc lies on two drives at once, as drive C is the root above it. The expected
    // answers show that the deeper one wins: disc/setup is D:\setup and not C:\disc\setup, while
    // elsewhere falls to C.
    dialog.changeDirectory(root + "/" + folder);
    if (!fileName.isEmpty())
        dialog.fileList()->setCurrentRow(rowOf(dialog.fileList(), fileName));
    dialog.confirm();
    QCOMPARE(QString::fromStdString(dialog.result().directory), answered);
    // Takes the answer one step further, to the command that the wizard would build from it, so
    // that dialog and command rules are checked against the same drive table.
    QCOMPARE(QString::fromStdString(*commandFromLocation(FileLocationMode(mode), dialog.result(),
                                                         CommandTarget(target))),
             command);
}

} // namespace orv

// The class with Q_OBJECT is declared in this source file, so the .moc file has to be included
// after it; without that its meta-object code would be missing at link time.
ORV_WINDOW_TEST(orv::FileLocationDialogTest)
#include "file_location_dialog_qtest.moc"
