// Dialogs shown centred on the screen, modal before they are shown.

#include "platform/widgets/window_placement.h"
#include "tests/support/window_test_main.h"

#include <QApplication>
#include <QScreen>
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
};

ORV_WINDOW_TEST(WindowPlacementTest)
#include "window_placement_test.moc"
