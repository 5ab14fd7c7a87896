// Dialogs shown centred on the screen, modal before they are shown; a
// window's frame placed before its first show.

#include "platform/widgets/window_placement.h"
#include "tests/support/window_test_main.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtTest>

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheWindowModalAndCentred_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("not modal") << int(Qt::NonModal) << int(Qt::ApplicationModal);
        QTest::newRow("modal to its window") << int(Qt::WindowModal) << int(Qt::WindowModal);
        QTest::newRow("modal to the program")
            << int(Qt::ApplicationModal) << int(Qt::ApplicationModal);
    }
    void showsTheWindowModalAndCentred() {
        QFETCH(int, before);
        QFETCH(int, after);
        QWidget window;
        window.resize(200, 100);
        window.setWindowModality(Qt::WindowModality(before));
        orv::showCentredOnScreen(window);
        QVERIFY(window.isVisible());
        QCOMPARE(int(window.windowModality()), after);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window.frameGeometry().center(), screen.center());
    }

    // The editor's panel at its first use: the "Please Note" box, whose
    // parent is the panel, shows before the panel and makes its native
    // window. The frame stands at the place all the same, as at a later
    // start when nothing showed before it.
    void placesTheFrameBeforeTheFirstShow_data() {
        QTest::addColumn<bool>("boxFirst");
        QTest::newRow("nothing shown before it") << false;
        QTest::newRow("a box over it shown before it") << true;
    }
    void placesTheFrameBeforeTheFirstShow() {
        QFETCH(bool, boxFirst);
        QWidget panel;
        panel.resize(210, 558);
        if (boxFirst) {
            QMessageBox box(&panel);
            box.setText("Please Note");
            QTimer::singleShot(0, &box, [&box] { box.accept(); });
            box.exec();
            QVERIFY(panel.windowHandle() != nullptr);
        }
        orv::placeFrameBeforeShow(panel, QPoint(0, 105));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.frameGeometry().topLeft(), QPoint(0, 105));
        QCOMPARE(panel.size(), QSize(210, 558));
        // The inside stands within the frame, off the screen's edge.
        QVERIFY(panel.geometry().left() > 0);
        QVERIFY(panel.geometry().top() > 105);
    }
};

ORV_WINDOW_TEST(WindowPlacementTest)
#include "window_placement_test.moc"
