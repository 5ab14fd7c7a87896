// Inputs far beyond any real menu set: the editor starts on each with its
// windows, says what a missing file would make it say, and keeps its memory
// to what it shows.

#include "editor/app/editor_model.h"
#include "editor/app/editor_windows.h"
#include "editor/canvas/canvas_window.h"
#include "editor/panel/panel_window.h"
#include "test_paths.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <random>
#include <sys/resource.h>

using orv::testing::ScriptedWindowLayer;

namespace {

constexpr const char* kHeader = "Orvanta Menu Editor Menu Definition File. Version: 4.2.0\r\n";

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The demo's first menu, whose background is demo_main.bmp.
QByteArray demoMenu() {
    QFile file(QStringLiteral(ORV_TEST_DATA "/../../../examples/orvamenu.ini"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A palette bitmap of 8000 x 8000 pixels, one byte each: 64 MB on disk, four
// times that once decoded.
void writeHugeBitmap(const QString& path) {
    constexpr quint32 side = 8000;
    constexpr quint32 offset = 14 + 40 + 1024;
    QByteArray head;
    QDataStream out(&head, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(offset + side * side) << quint32(0) << offset;
    out << quint32(40) << qint32(side) << qint32(side) << quint16(1) << quint16(8) << quint32(0)
        << quint32(side * side) << qint32(2835) << qint32(2835) << quint32(256) << quint32(0);
    for (int i = 0; i < 256; ++i)
        out << quint8(i) << quint8(i) << quint8(255 - i) << quint8(0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(head);
    const QByteArray row(side, '\x40');
    for (quint32 y = 0; y < side; ++y)
        file.write(row);
}

} // namespace

class LargeInputsTest : public QObject {
    Q_OBJECT

  private slots:
    void editorStartsOnLargeInputs_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("caption");
        // Beyond the size any menu file may have: it counts as missing.
        QTest::newRow("100 MB menu file, a header then garbage")
            << "garbage" << QStringList{"INI File not found."} << "";
        // The reader stops at the list's end; the lines below are never read.
        QTest::newRow("a million lines after the button list")
            << "lines" << QStringList{} << "Orvanta Demo";
        // Qt's reader refuses a picture this large; the canvas shows what it
        // shows for a missing one.
        QTest::newRow("8000 x 8000 background") << "bitmap" << QStringList{} << "Orvanta Demo";
    }
    void editorStartsOnLargeInputs() {
        QFETCH(QString, input);
        QFETCH(QStringList, messages);
        QFETCH(QString, caption);
        QTemporaryDir dir;
        QFile flag(dir.filePath("Orvedit.ini"));
        QVERIFY(flag.open(QIODevice::WriteOnly));
        flag.close();
        QFile menu(dir.filePath("orvamenu.ini"));
        QVERIFY(menu.open(QIODevice::WriteOnly));
        if (input == "garbage") {
            menu.write(kHeader);
            std::mt19937 random(16);
            QByteArray block(1 << 20, '\0');
            for (int i = 0; i < 100; ++i) {
                for (char& c : block)
                    c = static_cast<char>(random());
                menu.write(block);
            }
        } else {
            menu.write(demoMenu());
            if (input == "lines")
                menu.write(QByteArray("x\r\n").repeated(1000000));
        }
        menu.close();
        ScriptedWindowLayer layer;
        if (input == "bitmap") {
            writeHugeBitmap(dir.filePath("demo_main.bmp"));
            layer.files.insert(dir.filePath("demo_main.bmp").toStdString());
        }

        const long before = peakKiB();
        orv::EditorModel model(layer, dir.path().toStdString(), 15);
        orv::EditorWindows windows(model);
        QCOMPARE(model.editorStartUp(std::nullopt, [] { return false; }),
                 orv::StartUpOutcome::running);
        QTest::qWait(20);
        const long grown = peakKiB() - before;

        QStringList shown;
        for (const auto& box : layer.shown)
            shown << QString::fromStdString(box.text);
        QCOMPARE(shown, messages);
        QCOMPARE(windows.panel().findChild<QLineEdit*>("Text6")->text(), caption);
        QVERIFY(windows.canvas().background()->pixmap().width() < 8000);
#if !defined(__SANITIZE_ADDRESS__)
        // Nothing the size of the input is held: the bitmap alone would be
        // 64 MB, its decoded picture 256 MB.
        QVERIFY2(grown < 32 * 1024, qPrintable(QString("grew by %1 KiB").arg(grown)));
#else
        Q_UNUSED(grown);
#endif
    }
};

ORV_WINDOW_TEST(LargeInputsTest)
#include "large_inputs_qtest.moc"
