// One face for every window of both programs: each kind of window shows its
// texts in the classic dialogs' face at 8.25 points (Liberation Sans at 11
// pixels here); none takes the desktop's face. The buttons of the canvas and
// the test run show the menu's own font, as the player draws them.

#include "editor/app/progress_window.h"
#include "editor/check/findings_window.h"
#include "editor/dialogs/open_dialog.h"
#include "editor/tryout/tryout_window.h"
#include "platform/widgets/classic_style.h"
#include "platform/widgets/qt_window_layer.h"
#include "platform/widgets/set_folder_question.h"
#include "tests/checker/menu_set_fixture.h"
#include "tests/editor/editor_windows_fixture.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"
#include "wizard/app/wizard_window.h"
#include "wizard/files/file_location_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace orv;
using namespace orv::testing;

namespace {

// The face a control of each kind of window shows its text in.
using FaceOf = std::function<QFont()>;

// The font is returned by value, so it stays usable after the editor `e`, and the button found by
// its object name, are destroyed on return.
QFont panelFace() {
    WindowedEditor e(greyWithOrangePoint());
    return e.find<QPushButton>("Command1")->font();
}

QFont canvasButtonFace() {
    WindowedEditor e(greyWithOrangePoint());
    return e.canvas().button(0)->font();
}

// Needs a whole run behind it: a menu set on disk, its background picture, a model started on the
// first menu, and a scene shown from that model. The window uses the model, which in turn is built
// on the layer and the set's path, so the locals are declared in that order and destroyed in
// reverse.
QFont testRunButtonFace() {
    MenuSet set;
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    picture.save(QString::fromStdString(set.file("back.bmp")), "BMP");
    ScriptedWindowLayer layer;
    TryoutModel model(layer, set.path());
    TryoutWindow window(model);
    if (model.start("orvamenu.ini"))
        window.showScene();
    return window.button(0)->font();
}

// A control of the modal window that `open` opens, found by `find`.
QFont modalFace(const std::function<void()>& open, const std::function<QWidget*(QWidget*)>& find) {
    // Stays a default-constructed font when `find` returns null.
    QFont face;
    // The answer is arranged before `open()` runs, because a modal call does not return until its
    // window is closed. The handler reads the font first and closes the window after, while the
    // control still exists.
    answerNextModal([&](QWidget* modal) {
        if (QWidget* control = find(modal))
            face = control->font();
        // A message box is a QDialog too and ends here as cancelled; a modal window of another
        // kind is closed instead.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    open();
    return face;
}

// "text" selects the message label; any other value selects the OK button.
QFont messageBoxFace(const char* control) {
    QtWindowLayer layer;
    return modalFace(
        [&layer] { layer.message("Saved.", "Orvanta Menu Editor", MessageIcon::none); },
        [control](QWidget* box) -> QWidget* {
            // This is the object name Qt itself gives the text label inside a QMessageBox.
            if (QString(control) == "text")
                return box->findChild<QLabel*>("qt_msgbox_label");
            return qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok);
        });
}

QFont setFolderQuestionFace() {
    QTemporaryDir directory;
    return modalFace(
        [&directory] {
            // The path handed over lies in a temporary directory, which is removed when the
            // function returns.
            askForSetFolder(kSetFolderQuestionTitle, directory.filePath("Orvedit.conf"));
        },
        [](QWidget* dialog) -> QWidget* {
            // `constFirst()` needs a non-empty list, so the dialog must have a button box with at
            // least one button.
            return dialog->findChild<QDialogButtonBox*>()->buttons().constFirst();
        });
}

QFont openDialogFace() {
    OpenDialog window(OpenDialogContents{{"orvamenu.ini", "second.ini"}, 0}, 15);
    return window.findChild<QListWidget*>()->font();
}

QFont findingsFace() {
    FindingsWindow window;
    window.showRows({{"orvamenu.ini: button 1 names no file", 0}}, true, "/home/author/discs");
    return window.list()->font();
}

QFont progressFace() {
    ProgressWindow window("CheckProgress", "Check Menu Set", false);
    window.show("Checked 3 menus");
    return window.text()->font();
}

QFont wizardFace() {
    QTemporaryDir directory;
    ScriptedWindowLayer layer;
    WizardWindow window(layer, directory.path().toStdString(), 15,
                        DriveTable({{"C:", directory.path(), ""}}));
    // Start-up comes before the button is asked for its font.
    window.startUp();
    return window.nextButton()->font();
}

QFont fileLocationFace() {
    QTemporaryDir directory;
    ScriptedWindowLayer layer;
    FileLocationDialog dialog(FileLocationMode::file, layer,
                              DriveTable({{"C:", directory.path(), ""}}), directory.path(), 15);
    return dialog.findChild<QPushButton*>()->font();
}

} // namespace

// Qt Test carries a column's values as meta-types, so FaceOf is declared as one. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FaceOf)

class FacesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this once before the first test function, so the style is in place before any
    // of the windows is built.
    void initTestCase() { useClassicStyle(); }

    // Every window's controls show the classic face, 11 pixels; the buttons
    // of the canvas and of the test run show their captions in the menu's
    // one font, the text area's (Arial 9 points in these menus, 12 pixels),
    // as the player draws them.
    void everyWindowShowsItsFace_data() {
        // A row holds a function, not a font: its window is built only when the test body calls
        // `faceOf()`, so each row makes and destroys its own.
        QTest::addColumn<FaceOf>("faceOf");
        // At 96 dots per inch, 8.25 points are 8.25 * 96 / 72 = 11 pixels, and 9 points are 12.
        QTest::addColumn<int>("pixelSize");
        // The explicit FaceOf matters: a row's value must have exactly the column's type, and a
        // bare function or lambda would not match it.
        QTest::newRow("editor settings panel") << FaceOf(panelFace) << 11;
        QTest::newRow("message box text") << FaceOf([] { return messageBoxFace("text"); }) << 11;
        QTest::newRow("message box button")
            << FaceOf([] { return messageBoxFace("button"); }) << 11;
        QTest::newRow("set folder question") << FaceOf(setFolderQuestionFace) << 11;
        QTest::newRow("Open dialog") << FaceOf(openDialogFace) << 11;
        QTest::newRow("Check Menu Set") << FaceOf(findingsFace) << 11;
        QTest::newRow("progress window") << FaceOf(progressFace) << 11;
        QTest::newRow("wizard") << FaceOf(wizardFace) << 11;
        QTest::newRow("File Location dialog") << FaceOf(fileLocationFace) << 11;
        QTest::newRow("canvas button, the menu's font") << FaceOf(canvasButtonFace) << 12;
        QTest::newRow("test run button, the menu's font") << FaceOf(testRunButtonFace) << 12;
    }
    void everyWindowShowsItsFace() {
        QFETCH(FaceOf, faceOf);
        QFETCH(int, pixelSize);
        // QFontInfo tells which font is really used, where QFont repeats what was asked for. A
        // request for Arial that resolves to Liberation Sans therefore compares as Liberation
        // Sans, and a size set in points is still reported in pixels.
        const QFontInfo shown(faceOf());
        QCOMPARE(shown.family(), QString("Liberation Sans"));
        QCOMPARE(shown.pixelSize(), pixelSize);
        QCOMPARE(shown.bold(), false);
        QCOMPARE(shown.italic(), false);
    }

    // With ORV_SCREENSHOT_DIR set, saves the windows that took the desktop's
    // face before, to be read to the end of every text.
    void screenshots() {
        const QString target = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
        if (target.isEmpty())
            QSKIP("ORV_SCREENSHOT_DIR is not set");
        // A QVERIFY that fails in here returns from the lambda only: the failure is recorded and
        // the remaining windows are still tried. The target directory must exist already, since
        // saving a picture does not create it.
        const auto save = [&target](QWidget& window, const char* name) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.grab().save(QString("%1/face_%2.png").arg(target, name)));
        };
        {
            // Each block's window is destroyed at its closing brace, before the next one is
            // opened.
            WindowedEditor e(greyWithOrangePoint());
            save(e.canvas(), "canvas");
        }
        {
            OpenDialog window(OpenDialogContents{{"orvamenu.ini", "second.ini"}, 0}, 15);
            save(window, "open_dialog");
        }
        {
            FindingsWindow window;
            window.showRows({{"orvamenu.ini:36: error: button 2 \"&Setup\": \"\\setup\\setup.exe\" "
                              "names no file under the CD root",
                              1}},
                            true, "/home/author/discs/product");
            save(window, "findings");
        }
        {
            ProgressWindow window("CheckProgress", "Check Menu Set", true);
            window.show("Checked 3 menus", 40);
            save(*window.window(), "progress");
        }
        QtWindowLayer layer;
        // The message box blocks inside `layer.message`, so `save` cannot be used on it; the
        // picture is taken from the handler while the box is open, and closing the box lets the
        // call return.
        answerNextModal([&](QWidget* box) {
            box->grab().save(QString("%1/face_message_box.png").arg(target));
            box->close();
        });
        layer.message("Unable to write, please check filename entered and try again",
                      "Orvanta Menu Editor", MessageIcon::critical);
    }
};

ORV_WINDOW_TEST(FacesTest)
#include "faces_qtest.moc"
