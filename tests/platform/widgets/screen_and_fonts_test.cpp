// Screen metrics and the real size of fonts under the offscreen platform (96 dpi, 800 x 800
// pixels).

#include "platform/widgets/fonts.h"
#include "platform/widgets/qt_window_layer.h"
#include "platform/widgets/screen_metrics.h"
#include "tests/support/window_test_main.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QtTest>
#include <limits>

// Checks the arithmetic between dots per inch, twips and font sizes, and the mapping of face names
// to installed families. A twip is 1/1440 inch, so the expected numbers follow from 1440 / dpi and
// from pixels * 72 / dpi. The slots build their own QtWindowLayer where they need one and share no
// state, so their order does not matter.
class ScreenAndFontsTest : public QObject {
    Q_OBJECT

  private slots:
    // A skip in initTestCase skips the whole class, the pure arithmetic of twipsPerPixelForDpi
    // included.
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("the expected sizes are those of the offscreen platform");
    }

    void twipsPerPixelOfTheOffscreenScreen() {
        orv::QtWindowLayer layer;
        // 1440 / 96 = 15. The layer and the free function must agree.
        QCOMPARE(layer.twipsPerPixel(), 15);
        QCOMPARE(orv::twipsPerPixelOfScreen(), 15);
    }

    void screenSizeInTwips() {
        orv::QtWindowLayer layer;
        // 800 pixels * 15 = 12000 twips.
        QCOMPARE(layer.screenWidthTwips(), 800.0 * 15);
        QCOMPARE(layer.screenHeightTwips(), 800.0 * 15);
    }

    void twipsPerPixelForDpi_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("expected");
        QTest::newRow("96 dpi") << 96.0 << 15;
        QTest::newRow("120 dpi") << 120.0 << 12;
        QTest::newRow("144 dpi") << 144.0 << 10;
        QTest::newRow("72 dpi") << 72.0 << 20;
        // 1440 / 192 = 7.5 becomes 8, while 1440 / 100 = 14.4 becomes 14: the nearest whole
        // number, with the half going up.
        QTest::newRow("192 dpi, 7.5 rounds up") << 192.0 << 8;
        QTest::newRow("100 dpi, 14.4 rounds down") << 100.0 << 14;
        // 1440 / 5000 = 0.288 would round to 0; the result is held at 1 so that it can still serve
        // as a divisor.
        QTest::newRow("very dense screen stays at least 1") << 5000.0 << 1;
        QTest::newRow("no DPI counts as 96") << 0.0 << 15;
        QTest::newRow("negative DPI counts as 96") << -96.0 << 15;
        // NaN compares false with any number, so a test for dpi <= 0 alone would let it through.
        QTest::newRow("NaN counts as 96") << std::numeric_limits<double>::quiet_NaN() << 15;
        QTest::newRow("infinity counts as 96") << std::numeric_limits<double>::infinity() << 15;
    }
    void twipsPerPixelForDpi() {
        QFETCH(double, dpi);
        QFETCH(int, expected);
        QCOMPARE(orv::twipsPerPixelForDpi(dpi), expected);
    }

    void realFontSize_data() {
        QTest::addColumn<float>("requested");
        QTest::addColumn<float>("real");
        QTest::addColumn<int>("pixels");
        // 10 points are 10 * 96 / 72 = 13.33 pixels, rounded to 13, and 13 * 72 / 96 gives the
        // real 9.75 points.
        QTest::newRow("10 -> 13 px -> 9.75") << 10.0f << 9.75f << 13;
        QTest::newRow("8 -> 11 px -> 8.25") << 8.0f << 8.25f << 11;
        QTest::newRow("9 -> 12 px -> 9") << 9.0f << 9.0f << 12;
        QTest::newRow("12 -> 16 px -> 12") << 12.0f << 12.0f << 16;
        QTest::newRow("9.4 -> 13 px -> 9.75") << 9.4f << 9.75f << 13;
        // A request of 0 is treated as 1 point: 1.33 pixels, rounded to 1, which is 0.75 points.
        QTest::newRow("0 gives the smallest size, 1 -> 1 px") << 0.0f << 0.75f << 1;
        QTest::newRow("negative gives the smallest size") << -8.0f << 0.75f << 1;
        // The upper limit is 1638 points, or 2184 pixels at 96 dpi.
        QTest::newRow("huge request held at the largest size") << 1.0e30f << 1638.0f << 2184;
    }
    void realFontSize() {
        QFETCH(float, requested);
        QFETCH(float, real);
        QFETCH(int, pixels);
        orv::QtWindowLayer layer;
        // The size the layer reports and the font namedFont builds must come from the same
        // rounding; otherwise a layout made with the one would not fit text drawn with the other.
        QCOMPARE(layer.realFontSize(requested), real);
        QCOMPARE(QFontInfo(orv::namedFont("Arial", requested)).pixelSize(), pixels);
    }

    void realFontSizeOfNaN() {
        orv::QtWindowLayer layer;
        // NaN ends at the smallest size, like zero and negative requests.
        QCOMPARE(layer.realFontSize(std::numeric_limits<float>::quiet_NaN()), 0.75f);
    }

    void installedFamily_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("family");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("arial in any case") << "ARIAL"
                                           << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("ms sans serif") << "ms sans serif"
                                       << "Liberation Sans";
        QTest::newRow("other faces unchanged") << "Liberation Serif"
                                               << "Liberation Serif";
        // The whole name has to match, not just its beginning.
        QTest::newRow("Arial Black is another face") << "Arial Black"
                                                     << "Arial Black";
        QTest::newRow("empty") << ""
                               << "";
    }
    void installedFamily() {
        QFETCH(QString, face);
        QFETCH(QString, family);
        QCOMPARE(orv::installedFamily(face), family);
    }

    void namedFontIsTheInstalledFaceWithItsStyle_data() {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::newRow("plain") << false << false << false;
        QTest::newRow("bold") << true << false << false;
        QTest::newRow("italic") << false << true << false;
        QTest::newRow("underlined") << false << false << true;
        QTest::newRow("all three") << true << true << true;
    }
    void namedFontIsTheInstalledFaceWithItsStyle() {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        const QFont font = orv::namedFont("Arial", 10, bold, italic, underline);
        const QFontInfo info(font);
        // QFontInfo describes the font the system really matched, not the one requested, so this
        // needs Liberation Sans installed with its bold and italic styles.
        QCOMPARE(info.family(), QString("Liberation Sans"));
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
        QCOMPARE(info.underline(), underline);
        // Still 13 pixels, whatever the style.
        QCOMPARE(info.pointSizeF(), 9.75);
    }
};

ORV_WINDOW_TEST(ScreenAndFontsTest)
#include "screen_and_fonts_test.moc"
