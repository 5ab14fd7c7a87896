// Starts the editor on the demo menu of data/canvas_demo, once over a
// background bitmap drawn here and once with the bitmap missing (the
// placeholder), and checks what the shots show. With ORV_CANVAS_SCREENSHOTS
// set to a directory it also saves them there as canvas_background.png and
// canvas_placeholder.png, for a person to look at.

#include "editor/app/editor_model.h"
#include "editor/app/editor_windows.h"
#include "editor/canvas/canvas_window.h"
#include "test_paths.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

constexpr int kTwipsPerPixel = 15;

// A background of our own: a dark blue gradient with a lighter band.
QImage drawBackdrop() {
    QImage image(480, 320, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 320);
    gradient.setColorAt(0, QColor(20, 40, 90));
    gradient.setColorAt(1, QColor(10, 90, 110));
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(QRect(0, 280, 480, 12), QColor(40, 140, 160));
    return image;
}

// The editor started on a program directory that holds the demo menu, and
// the backdrop when `withBackdrop`: the menu is read and spread over the
// canvas by the editor itself.
struct DemoCanvas {
    QTemporaryDir directory;
    orv::testing::ScriptedWindowLayer layer;
    std::unique_ptr<orv::EditorModel> editor;
    std::unique_ptr<orv::EditorWindows> windows;
    orv::CanvasWindow* window = nullptr;

    explicit DemoCanvas(bool withBackdrop) {
        layer.tpp = kTwipsPerPixel;
        QVERIFY(QFile::copy(ORV_TEST_DATA "/canvas_demo/orvamenu.ini",
                            directory.filePath(QStringLiteral("orvamenu.ini"))));
        QFile flag(directory.filePath(QStringLiteral("Orvedit.ini")));
        QVERIFY(flag.open(QIODevice::WriteOnly));
        if (withBackdrop) {
            const QString path = directory.filePath(QStringLiteral("backdrop.bmp"));
            QVERIFY(drawBackdrop().save(path, "BMP"));
            layer.files.insert(path.toStdString());
        }
        editor = std::make_unique<orv::EditorModel>(layer, directory.path().toStdString(),
                                                    kTwipsPerPixel);
        windows = std::make_unique<orv::EditorWindows>(*editor);
        window = &windows->canvas();
    }
    ~DemoCanvas() {
        windows.reset(); // detaches from the model first
    }

    bool start() {
        const auto outcome = editor->editorStartUp(std::nullopt, [] { return false; });
        return outcome == orv::StartUpOutcome::running && layer.shown.empty();
    }

    QImage shot(const QString& name) const {
        const QImage image = window->grab().toImage();
        const QByteArray directoryName = qgetenv("ORV_CANVAS_SCREENSHOTS");
        if (!directoryName.isEmpty())
            image.save(QString::fromLocal8Bit(directoryName) + QLatin1Char('/') + name, "PNG");
        return image;
    }
};

} // namespace

class CanvasScreenshotTest : public QObject {
    Q_OBJECT

  private slots:
    void demoMenuOverItsBackground() {
        DemoCanvas c(true);
        QVERIFY(c.start());
        QTest::mouseMove(c.window->button(0), QPoint(20, 10));

        QCOMPARE(c.window->size(), QSize(480, 320));
        const char* const captions[] = {"&Read Me", "&Web Site", "&More...", "E&xit"};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(c.window->button(k)->geometry(), QRect(24, 60 + k * 34, 140, 28));
            QCOMPARE(c.window->button(k)->text(), QString::fromLatin1(captions[k]));
        }
        QVERIFY(!c.window->button(4)->isVisible());
        QCOMPARE(c.window->exitControl()->geometry(), QRect(438, 8, 32, 14));
        QCOMPARE(c.window->textArea()->geometry(), QRect(190, 60, 270, 140));
        QCOMPARE(c.window->textArea()->text(),
                 QStringLiteral("Opens the read-me file & the release notes."));

        const QImage image = c.shot(QStringLiteral("canvas_background.png"));
        QCOMPARE(image.size(), QSize(480, 320));
        QCOMPARE(image.pixelColor(300, 10), drawBackdrop().pixelColor(300, 10));
        QCOMPARE(image.pixelColor(438, 8), c.window->palette().color(QPalette::Light));
        // Somewhere in the label's first line the text colour shows.
        bool textShown = false;
        for (int x = 190; x < 460 && !textShown; ++x) {
            for (int y = 60; y < 75 && !textShown; ++y)
                textShown = image.pixelColor(x, y) == QColor(255, 240, 200);
        }
        QVERIFY(textShown);
    }

    void demoMenuOverThePlaceholder() {
        DemoCanvas c(false);
        QVERIFY(c.start());
        QTest::mouseMove(c.window->background(), QPoint(250, 210));

        // The canvas keeps its first size, 4470 x 3300 twips.
        QCOMPARE(c.window->size(), QSize(298, 220));
        QCOMPARE(c.window->background()->size(), QSize(269, 221));
        QVERIFY(c.window->button(3)->isVisible());
        QCOMPARE(
            c.window->textArea()->text(),
            QStringLiteral("Welcome to the demo menu.\nPoint at a button to read what it does."));

        const QImage image = c.shot(QStringLiteral("canvas_placeholder.png"));
        QCOMPARE(image.pixelColor(268, 219), QColor(Qt::black));     // the outline
        QCOMPARE(image.pixelColor(226, 27), QColor(255, 204, 102));  // upper box border
        QCOMPARE(image.pixelColor(222, 31), QColor(178, 178, 178));  // upper box inside
        QCOMPARE(image.pixelColor(249, 198), QColor(255, 204, 102)); // lower box border
        QCOMPARE(image.pixelColor(246, 195), QColor(178, 178, 178)); // lower box inside
    }
};

ORV_WINDOW_TEST(CanvasScreenshotTest)
#include "canvas_screenshot_qtest.moc"
