// Each program's windows carry the icon drawn for it, in every size the
// desktop's icon theme gets, from the program's own resources.

#include "platform/widgets/program_icon.h"
#include "tests/support/window_test_main.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <QtTest>

class ProgramIconTest : public QObject {
    Q_OBJECT

  private slots:
    void everySizeFromTheResources_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Menu Editor") << "org.orvanta.Orvedit";
        QTest::newRow("Setup Wizard") << "org.orvanta.Orvsetup";
    }
    void everySizeFromTheResources() {
        QFETCH(QString, name);
        orv::useProgramIcon(name);
        const QIcon icon = QApplication::windowIcon();
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        const QList<QSize> expected{{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                    {48, 48}, {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(sizes, expected);
        QCOMPARE(QGuiApplication::desktopFileName(), name);

        // Each size is the picture drawn at that size, not a scaled other one,
        // and it is no empty square: its middle is not transparent.
        for (const QSize& size : expected) {
            const QImage picture = icon.pixmap(size).toImage();
            QCOMPARE(picture.size(), size);
            QVERIFY(qAlpha(picture.pixel(size.width() / 2, size.height() / 2)) > 0);
        }
        QWidget window;
        QCOMPARE(window.windowIcon().cacheKey(), icon.cacheKey());
    }

    void theTwoProgramsHaveIconsOfTheirOwn() {
        orv::useProgramIcon("org.orvanta.Orvedit");
        const QImage editor = QApplication::windowIcon().pixmap(QSize(64, 64)).toImage();
        orv::useProgramIcon("org.orvanta.Orvsetup");
        const QImage wizard = QApplication::windowIcon().pixmap(QSize(64, 64)).toImage();
        QVERIFY(editor != wizard);
    }
};

ORV_WINDOW_TEST(ProgramIconTest)
#include "program_icon_test.moc"
