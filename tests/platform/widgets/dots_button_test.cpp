// The "..." buttons of Format Text Area and the wizard's text stage: focused,
// they keep their dots whole, the focus rectangle drawn clear of them.

#include "platform/widgets/classic_style.h"
#include "platform/widgets/dots_button.h"
#include "tests/support/window_test_main.h"

#include <QPushButton>
#include <QtTest>

class DotsButtonTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { orv::useClassicStyle(); }

    // 255 twips at 15 and at 12 twips per pixel.
    void theFocusRectangleLeavesTheDotsWhole_data() {
        QTest::addColumn<int>("side");
        QTest::newRow("17 pixels") << 17;
        QTest::newRow("21 pixels") << 21;
    }
    void theFocusRectangleLeavesTheDotsWhole() {
        QFETCH(int, side);
        QWidget window;
        window.resize(80, 40);
        QPushButton* unfocused = orv::makeDotsButton(&window);
        unfocused->setGeometry(5, 5, side, side);
        QPushButton* focused = orv::makeDotsButton(&window);
        focused->setGeometry(40, 5, side, side);
        QCOMPARE(focused->text(), QString("..."));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        focused->setFocus(Qt::TabFocusReason);
        QVERIFY(focused->hasFocus());

        const QImage plain = unfocused->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = focused->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), plain.size());
        const QRgb face = plain.pixel(side / 2, 3);
        int ink = 0;
        int focusLine = 0;
        for (int y = 2; y < side - 2; ++y) {
            for (int x = 2; x < side - 2; ++x) {
                if (plain.pixel(x, y) != face) {
                    // A pixel of a dot, smoothing included, as unfocused.
                    ++ink;
                    QCOMPARE(QColor(shown.pixel(x, y)), QColor(plain.pixel(x, y)));
                } else if (shown.pixel(x, y) != face) {
                    ++focusLine;
                }
            }
        }
        QVERIFY2(ink >= 3, "the dots show");
        QVERIFY2(focusLine >= side, "the focus rectangle shows");
        // The rectangle stands on the face next to the bevel (its left line
        // in column 2, dotted), with a free column between it and the dots.
        int leftLine = 0;
        for (int y = 3; y < side - 3; ++y) {
            leftLine += shown.pixel(2, y) != face ? 1 : 0;
            QCOMPARE(QColor(shown.pixel(3, y)), QColor(face));
        }
        QVERIFY(leftLine >= (side - 6) / 2);
    }
};

ORV_WINDOW_TEST(DotsButtonTest)
#include "dots_button_test.moc"
