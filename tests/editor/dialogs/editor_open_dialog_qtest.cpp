/*
 * Drives an OpenDialog over a fixed list of three file names and checks its place, its controls
 * and the answer that each way of closing it leaves. One test goes through runOpenDialog, with a
 * callback that clicks a button while the dialog is up; the others build the dialog themselves and
 * act on its child widgets. Widgets are found by object name, so renaming one breaks these tests.
 */
#include "editor/dialogs/open_dialog.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/window_test_main.h"

#include <QScreen>

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using orv::OpenDialog;
using orv::OpenDialogAnswer;
using Closed = OpenDialogAnswer::Closed;

class OpenDialogTest : public QObject {
    Q_OBJECT

  private:
    // The index counts from 0, so 1 selects "orvamenu.ini"; -1 stands for no selection.
    static orv::OpenDialogContents contents(int selected) {
        return {{"ORVA2.INI", "orvamenu.ini", "orvamore.ini"}, selected};
    }

  private slots:
    // Centred on the screen with its frame, as it stands while it runs.
    void runsCentredOnTheScreenWithItsFrame() {
        QRect frame;
        QRect inside;
        // The callback has to be set first, because runOpenDialog returns only with the answer;
        // the two rectangles must be read in it, while the dialog stands.
        orv::testing::answerNextModal([&](QWidget* modal) {
            frame = modal->frameGeometry();
            inside = modal->geometry();
            modal->findChild<QPushButton*>("Command2")->click();
        });
        const OpenDialogAnswer answer = orv::runOpenDialog(contents(1), 15, nullptr);
        QCOMPARE(int(answer.closed), int(Closed::cancel));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(frame != inside); // the frame is there, and counted
        QCOMPARE(inside.size(), QSize(186, 290));
        // QRect's right() and bottom() are one less than left + width and top + height. Both
        // rectangles have that offset, so it cancels out and the margins can be compared directly:
        // a frame 190 wide on a screen 1024 wide spans 417 to 606, leaving 417 on the left and
        // 1023 - 606 = 417 on the right.
        QCOMPARE(frame.left() - screen.left(), screen.right() - frame.right());
        QCOMPARE(frame.top() - screen.top(), screen.bottom() - frame.bottom());
    }

    void showsTheFilesWithTheCurrentOneSelected() {
        OpenDialog dialog(contents(1), 15);
        QCOMPARE(dialog.windowTitle(), QString("Open INI File"));
        QCOMPARE(dialog.size(), QSize(186, 290));
        auto* files = dialog.findChild<QListWidget*>("File1");
        QCOMPARE(files->geometry(), QRect(8, 24, 169, 225));
        QCOMPARE(files->count(), 3);
        QCOMPARE(files->currentItem()->text(), QString("orvamenu.ini"));
        QCOMPARE(dialog.findChild<QPushButton*>("Command1")->geometry(), QRect(8, 256, 81, 25));
        QCOMPARE(dialog.findChild<QPushButton*>("Command2")->geometry(), QRect(96, 256, 81, 25));
    }

    void eachWayOfClosingGivesItsAnswer_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("closed");
        QTest::addColumn<QString>("name");
        QTest::newRow("open") << 2 << "open" << int(Closed::open) << "orvamore.ini";
        // Opening with nothing selected still counts as open; the empty name is what tells it from
        // a choice.
        QTest::newRow("open, nothing selected") << -1 << "open" << int(Closed::open) << "";
        // Starts without a selection, so the name can only come from the item that was clicked.
        QTest::newRow("double-click") << -1 << "double-click" << int(Closed::open) << "ORVA2.INI";
        QTest::newRow("cancel") << 1 << "cancel" << int(Closed::cancel) << "";
        QTest::newRow("escape") << 1 << "escape" << int(Closed::cancel) << "";
        QTest::newRow("window frame") << 1 << "frame" << int(Closed::windowFrame) << "";
    }

    void eachWayOfClosingGivesItsAnswer() {
        QFETCH(int, selected);
        QFETCH(QString, action);
        QFETCH(int, closed);
        QFETCH(QString, name);
        OpenDialog dialog(contents(selected), 15);
        dialog.show();
        auto* files = dialog.findChild<QListWidget*>("File1");
        if (action == "open") {
            dialog.findChild<QPushButton*>("Command1")->click();
        } else if (action == "double-click") {
            // visualItemRect gives viewport coordinates, so the mouse events go to the viewport
            // and not to the list itself.
            const QRect first = files->visualItemRect(files->item(0));
            // An item view takes a double-click only after the press it follows.
            QTest::mousePress(files->viewport(), Qt::LeftButton, {}, first.center());
            QTest::mouseRelease(files->viewport(), Qt::LeftButton, {}, first.center());
            QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, first.center());
        } else if (action == "cancel") {
            dialog.findChild<QPushButton*>("Command2")->click();
        } else if (action == "escape") {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            // Reached for "frame": closing the window itself gives an answer of its own, apart
            // from Escape, which counts as cancel.
            dialog.close();
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(int(dialog.answer().closed), closed);
        QCOMPARE(QString::fromStdString(dialog.answer().name), name);
    }
};

ORV_WINDOW_TEST(OpenDialogTest)
#include "editor_open_dialog_qtest.moc"
