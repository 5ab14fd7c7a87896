// Where a message box stands over the window it belongs to.

#include "platform/widgets/box_place.h"
#include "platform/widgets/qt_window_layer.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/window_test_main.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Checks the placing rule first as plain geometry and then on a real message box. The geometry
// cases call boxPlaceOverWindow with a window, a box size and a screen. The last case opens a box
// through QtWindowLayer, records its frame while it is open and compares that with the panel's
// frame.
class BoxPlaceTest : public QObject {
    Q_OBJECT

  private slots:
    void placeOverWindow_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("place");
        // On a screen of 1024 x 768 pixels.
        QTest::newRow("centred on a window in the middle")
            << QRect(300, 200, 400, 300) << QSize(200, 100) << QPoint(400, 300);
        // Centred: x is (216 - 150) / 2 = 33, y is 100 + (586 - 100) / 2 = 343.
        QTest::newRow("narrower box on the panel at the left edge stays centred")
            << QRect(0, 100, 216, 586) << QSize(150, 100) << QPoint(33, 343);
        // Centring would give x = -67, off the screen, so the box starts at the window's right
        // side, 0 + 216.
        QTest::newRow("wider box beside the panel at the left edge")
            << QRect(0, 100, 216, 586) << QSize(350, 120) << QPoint(216, 333);
        // The window ends at 1024, leaving no room to its right, so the box goes left: 808 - 350 =
        // 458.
        QTest::newRow("wider box beside a window at the right edge")
            << QRect(808, 100, 216, 586) << QSize(350, 120) << QPoint(458, 333);
        // Centred vertically the box would start at 534 and end at 834, so it moves up to 768 -
        // 300 = 468.
        QTest::newRow("beside, kept on the screen at the bottom")
            << QRect(0, 600, 216, 168) << QSize(350, 300) << QPoint(216, 468);
        // The vertical centre would give y = -25, which is raised to 0.
        QTest::newRow("centred, kept on the screen at the top")
            << QRect(300, 0, 400, 50) << QSize(200, 100) << QPoint(400, 0);
        // Neither side has 800 pixels free. The place to the right, 316, is pulled back to 1024 -
        // 800 = 224.
        QTest::newRow("no room beside: kept on the screen, over the window's edge")
            << QRect(100, 100, 216, 500) << QSize(800, 100) << QPoint(224, 300);
        // Pulling back from the right edge would give 1024 - 1100 = -76; the left edge wins, so
        // the box's start stays visible.
        QTest::newRow("wider than the screen starts at its left edge")
            << QRect(0, 100, 216, 500) << QSize(1100, 100) << QPoint(0, 300);
    }
    void placeOverWindow() {
        QFETCH(QRect, window);
        QFETCH(QSize, box);
        QFETCH(QPoint, place);
        QCOMPARE(orv::boxPlaceOverWindow(window, box, QRect(0, 0, 1024, 768)), place);
    }

    // A screen that does not start at the origin.
    void placeOnASecondScreen() {
        const QRect screen(1024, 0, 1280, 1024);
        // The limits are the screen's own: centred, x would be 957, left of this screen's 1024.
        // Beside the window it is 1024 + 216 = 1240.
        QCOMPARE(orv::boxPlaceOverWindow(QRect(1024, 200, 216, 586), QSize(350, 120), screen),
                 QPoint(1240, 433));
    }

    // A message box of a window at the screen's left edge, as the editor's
    // panel stands, opens beside it instead of over it.
    void messageBoxOfAWindowAtTheLeftEdgeStandsBesideIt() {
        QWidget panel;
        panel.resize(210, 500);
        panel.move(0, 20);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QRect seen;
        bool found = false;
        // Set up before message(), which does not return until the box is closed.
        orv::testing::answerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            found = true;
            seen = box->frameGeometry();
            box->button(QMessageBox::Ok)->click();
        });
        orv::QtWindowLayer layer(&panel);
        layer.message("A line long enough to make the box wider than the panel is.", "Title",
                      orv::MessageIcon::none);
        QVERIFY(found);
        // Makes sure the text really gave a box wider than the panel; a narrower one would be
        // centred and the next check would mean nothing.
        QVERIFY(seen.width() > panel.frameGeometry().width());
        // QRect::right() is the last column inside the frame, so the first free one is right() +
        // 1.
        QCOMPARE(seen.left(), panel.frameGeometry().right() + 1);
        QCOMPARE(seen.center().y(), panel.frameGeometry().center().y());
    }
};

ORV_WINDOW_TEST(BoxPlaceTest)
#include "box_place_test.moc"
