// The test run's window on real widgets, offscreen, on a real menu set.

#include "editor/tryout/tryout_window.h"
#include "platform/system/clock.h"
#include "tests/checker/menu_set_fixture.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <sys/resource.h>

namespace {

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// An 8-bit run-length bitmap whose header claims `side` x `side` pixels and
// whose pixel data is a single end-of-bitmap mark: 1,080 bytes in all.
std::string lyingRunLengthBitmap(int side) {
    std::string bytes = orv::testing::bitmapBytes(1, 1, 8);
    bytes.resize(14 + 40);
    const auto put = [&](std::size_t at, long value) {
        for (std::size_t i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(18, side);
    put(22, side);
    put(2, 1080);  // file size
    put(10, 1078); // pixels after the palette
    put(30, 1);    // run-length, 8 bits a pixel
    put(34, 2);    // pixel bytes
    put(46, 256);  // colours in the palette
    bytes.append(1024, '\0');
    bytes.append("\0\1", 2);
    return bytes;
}

// The set of the checker's tests, with bitmaps of two colours and a program
// that would leave a mark beside itself if anything started it.
struct Run {
    Run() {
        bitmap("back.bmp", QColor(0, 0, 160));
        bitmap("more.bmp", QColor(0, 128, 0));
        orv::MenuDefinition first = orv::testing::firstMenu();
        first.defaultText = "Welcome";
        first.buttons[1] = {"&Setup", "\\setup.sh", 0, "-q", "Installs it"};
        set.writeMenu("orvamenu.ini", first);
        set.write("setup.sh", "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
        std::filesystem::permissions(set.file("setup.sh"), std::filesystem::perms::owner_all);
        QObject::connect(&window, &orv::TryoutWindow::ended, [this] { ++ends; });
        if (model.start("orvamenu.ini"))
            window.showScene();
    }
    void bitmap(const std::string& name, QColor colour) {
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(QString::fromStdString(set.file(name)), "BMP");
    }
    QColor backgroundAt(int x, int y) const {
        return window.background()->pixmap().toImage().pixelColor(x, y);
    }
    QString text() const { return window.textArea()->text(); }

    // First in, last out: the arrivals play on it without real waiting.
    orv::ManualClock clock;
    orv::testing::MenuSet set;
    orv::testing::ScriptedWindowLayer layer;
    orv::TryoutModel model{layer, set.path()};
    orv::TryoutWindow window{model};
    int ends = 0;
};

} // namespace

class TryoutWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theMenuShowsAsThePlayerShowsIt() {
        Run r;
        QVERIFY(r.window.isVisible());
        QCOMPARE(r.window.windowTitle(), QString("Test Run - Main"));
        QCOMPARE(r.window.geometry(), QRect(412, 309, 200, 150));
        QCOMPARE(r.backgroundAt(100, 100), QColor(0, 0, 160));
        QCOMPARE(r.window.button(0)->geometry(), QRect(10, 10, 100, 20));
        QCOMPARE(r.window.button(4)->geometry(), QRect(10, 110, 100, 20));
        QCOMPARE(r.window.button(4)->text(), QString("E&xit"));
        QVERIFY(!r.window.button(4)->isHidden());
        QVERIFY(r.window.button(5)->isHidden());
        QCOMPARE(r.window.textArea()->geometry(), QRect(120, 40, 70, 100));
        QCOMPARE(r.text(), QString("Welcome"));
        QCOMPARE(r.window.control()->geometry(), QRect(160, 4, 32, 14));
    }

    void aSubMenuButtonShowsTheSubMenuInTheSameWindow() {
        Run r;
        QTest::mouseClick(r.window.button(2), Qt::LeftButton);
        QVERIFY(r.window.isVisible());
        QCOMPARE(r.window.windowTitle(), QString("Test Run - More"));
        QCOMPARE(r.backgroundAt(100, 100), QColor(0, 128, 0));
        QCOMPARE(r.window.button(0)->text(), QString("&Back"));
        QCOMPARE(r.window.button(1)->text(), QString("E&xit"));
        QVERIFY(r.window.button(2)->isHidden());
        QCOMPARE(r.text(), QString());
        QTest::mouseClick(r.window.button(0), Qt::LeftButton);
        QCOMPARE(r.window.windowTitle(), QString("Test Run - Main"));
        QCOMPARE(r.backgroundAt(100, 100), QColor(0, 0, 160));
        QCOMPARE(r.ends, 0);
    }

    void anExitButtonEndsTheRun() {
        Run r;
        QTest::mouseClick(r.window.button(4), Qt::LeftButton);
        QVERIFY(!r.window.isVisible());
        QCOMPARE(r.ends, 1);
        // The editor goes on; the background is not held after the run.
        QVERIFY(r.window.background()->pixmap().isNull());
    }

    void aProgramIsToldNotStarted() {
        Run r;
        QTest::mouseClick(r.window.button(1), Qt::LeftButton);
        QCOMPARE(r.text(), QString("Would open \\setup.sh, on the CD"));
        orv::MenuDefinition first = orv::testing::firstMenu();
        first.buttons[1] = {"&Setup", "\\setup.exe", 0, "-q", ""};
        r.set.writeMenu("orvamenu.ini", first);
        std::filesystem::copy_file(r.set.file("setup.sh"), r.set.file("setup.exe"));
        QVERIFY(r.model.start("orvamenu.ini"));
        r.window.showScene();
        QTest::mouseClick(r.window.button(1), Qt::LeftButton);
        QCOMPARE(r.text(), QString("Would start \\setup.exe with the argument -q, on the CD"));
        QTest::qWait(50);
        QVERIFY(!std::filesystem::exists(r.set.file("started")));
        QVERIFY(r.window.isVisible());
        QCOMPARE(r.ends, 0);
    }

    void hoverShowsTheDescription() {
        Run r;
        QTest::mouseMove(r.window.button(1), QPoint(10, 10));
        QCOMPARE(r.text(), QString("Installs it"));
        QTest::mouseMove(r.window.background(), QPoint(150, 140));
        QCOMPARE(r.text(), QString("Welcome"));
        QTest::mouseMove(r.window.button(0), QPoint(10, 10));
        QCOMPARE(r.text(), QString("The manual"));
    }

    void escapeEndsTheRun() {
        Run r;
        r.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&r.window));
        QTest::keyClick(&r.window, Qt::Key_Escape);
        QVERIFY(!r.window.isVisible());
        QCOMPARE(r.ends, 1);
    }

    void theButtonsArriveWithTheMenusAnimation() {
        Run r;
        orv::MenuDefinition more = orv::testing::subMenu();
        more.animationStyle = 1; // glide in from the top, top down
        r.set.writeMenu("orvamore.ini", more);
        const int before = r.window.framesShown();
        QTest::mouseClick(r.window.button(2), Qt::LeftButton);
        // Two pixels a frame from just above the window to the home top:
        // (10 + 20) / 2 + 1 frames for the first button, (35 + 20) / 2 + 1 for
        // the second.
        QCOMPARE(r.window.framesShown() - before, 16 + 28);
        QCOMPARE(r.window.button(0)->geometry(), QRect(10, 10, 100, 20));
        QCOMPARE(r.window.button(1)->geometry(), QRect(10, 35, 100, 20));
        QVERIFY(!r.window.button(1)->isHidden());
        // The first menu chose no style: its buttons stand at home at once.
        QTest::mouseClick(r.window.button(0), Qt::LeftButton);
        QCOMPARE(r.window.framesShown() - before, 16 + 28);
        QCOMPARE(r.window.button(4)->geometry(), QRect(10, 110, 100, 20));
    }

    void aClickDuringTheArrivalStopsIt() {
        Run r;
        orv::MenuDefinition more = orv::testing::subMenu();
        more.animationStyle = 12; // fly in from the corner, bottom up: 101 frames a button
        r.set.writeMenu("orvamore.ini", more);
        // Back to the first menu 100 ms into the arrival, while the first
        // button to come is still flying: its twelfth frame is the last.
        orv::ClockTimer click;
        click.setSingleShot(true);
        QObject::connect(&click, &orv::ClockTimer::timeout, &r.window,
                         [&] { QTest::mouseClick(r.window.button(0), Qt::LeftButton); });
        click.start(100);
        const int before = r.window.framesShown();
        QTest::mouseClick(r.window.button(2), Qt::LeftButton);
        QCOMPARE(r.window.framesShown() - before, 12);
        QCOMPARE(r.window.windowTitle(), QString("Test Run - Main"));
        QCOMPARE(r.window.button(0)->geometry(), QRect(10, 10, 100, 20));
        QCOMPARE(r.window.button(1)->geometry(), QRect(10, 35, 100, 20));
        QCOMPARE(r.window.button(1)->text(), QString("&Setup"));
    }

    // The window takes the size of the picture as the canvas loads it, and
    // the placeholder's size when it does not load, whatever the header says.
    void theWindowIsAsLargeAsWhatItShows_data() {
        QTest::addColumn<QString>("bitmap");
        QTest::addColumn<QRect>("window");
        QTest::newRow("run-length header claiming 16000 x 16000 in 1,080 bytes")
            << "lying 16000" << QRect(378, 274, 269, 221);
        QTest::newRow("run-length header claiming 40000 x 40000 in 1,080 bytes")
            << "lying 40000" << QRect(378, 274, 269, 221);
        QTest::newRow("a real 5800 x 5800 bitmap of 100 MB") << "5800" << QRect(378, 274, 269, 221);
        QTest::newRow("a 300 x 200 bitmap padded to 64 MB and a byte")
            << "over 64 MB" << QRect(378, 274, 269, 221);
        QTest::newRow("a 300 x 200 bitmap padded to exactly 64 MB")
            << "64 MB" << QRect(362, 284, 300, 200);
        QTest::newRow("a 1100 x 900 bitmap, larger than the screen")
            << "1100" << QRect(-38, -66, 1100, 900);
    }
    void theWindowIsAsLargeAsWhatItShows() {
        QFETCH(QString, bitmap);
        QFETCH(QRect, window);
        Run r;
        const std::string path = r.set.file("back.bmp");
        if (bitmap.startsWith("lying")) {
            r.set.write("back.bmp", lyingRunLengthBitmap(bitmap.mid(6).toInt()));
        } else if (bitmap == "5800") {
            // Its pixels are the zeros of a sparse file: real, and cheap.
            std::string head = orv::testing::bitmapBytes(1, 1);
            head.resize(14 + 40);
            const std::uint32_t pixels = 5800u * 5800u * 3u;
            for (std::size_t i = 0; i < 4; ++i) {
                head[18 + i] = head[22 + i] = static_cast<char>((5800u >> (8 * i)) & 0xFF);
                head[2 + i] = static_cast<char>(((pixels + 54) >> (8 * i)) & 0xFF);
                head[34 + i] = static_cast<char>((pixels >> (8 * i)) & 0xFF);
            }
            r.set.write("back.bmp", head);
            std::filesystem::resize_file(path, 54 + std::uintmax_t(pixels));
        } else if (bitmap.endsWith("64 MB")) {
            r.set.write("back.bmp", orv::testing::bitmapBytes(300, 200));
            std::filesystem::resize_file(path, (std::uintmax_t(64) << 20) +
                                                   (bitmap.startsWith("over") ? 1 : 0));
        } else {
            r.set.write("back.bmp", orv::testing::bitmapBytes(1100, 900));
        }

        const long before = peakKiB();
        QVERIFY(r.model.start("orvamenu.ini"));
        r.window.showScene();
        QVERIFY(QTest::qWaitForWindowExposed(&r.window));
        const long grown = peakKiB() - before;

        QCOMPARE(r.window.geometry(), window);
        QCOMPARE(r.window.background()->geometry(), QRect(QPoint(0, 0), window.size()));
        QCOMPARE(r.window.background()->pixmap().size(), window.size());
        QCOMPARE(r.model.scene().backgroundPath.empty(), window.width() == 269);
#if !defined(__SANITIZE_ADDRESS__)
        // The largest picture that loads here, 1100 x 900, is 4 MB decoded;
        // a window the size of a lying header would take gigabytes.
        QVERIFY2(grown < 48 * 1024, qPrintable(QString("grew by %1 KiB").arg(grown)));
#else
        Q_UNUSED(grown);
#endif
    }

    void theControlMinimisesOrEnds() {
        Run r;
        QTest::mouseClick(r.window.control(), Qt::LeftButton, {}, QPoint(8, 7));
        QVERIFY(r.window.windowState() & Qt::WindowMinimized);
        QCOMPARE(r.ends, 0);
        r.window.showNormal();
        QTest::mouseClick(r.window.control(), Qt::LeftButton, {}, QPoint(24, 7));
        QVERIFY(!r.window.isVisible());
        QCOMPARE(r.ends, 1);
    }
};

ORV_WINDOW_TEST(TryoutWindowTest)
#include "tryout_window_qtest.moc"
