// Plays the button animations on the real panel and canvas: the editor is
// started on the demo menu of data/canvas_demo over a backdrop drawn here,
// and styles are chosen in the real style list with the keyboard. With
// ORV_CANVAS_SCREENSHOTS set to a directory, a shot of the canvas in the
// middle of a preview is saved there as preview_spill.png.

#include "editor/app/editor_model.h"
#include "editor/app/editor_windows.h"
#include "editor/canvas/canvas_window.h"
#include "editor/panel/panel_window.h"
#include "editor/preview/frame_pacer.h"
#include "platform/system/clock.h"
#include "platform/system/quit_request.h"
#include "test_paths.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kTwipsPerPixel = 15;

struct PreviewEditor {
    QTemporaryDir directory;
    orv::testing::ScriptedWindowLayer layer;
    std::unique_ptr<orv::EditorModel> editor;
    std::unique_ptr<orv::EditorWindows> windows;
    QComboBox* list = nullptr;
    // What each frame found, and what to do in a given frame (from 1).
    std::vector<bool> listEnabledAtFrame;
    std::vector<QRect> firstButtonAtFrame;
    std::vector<qint64> clockAtFrame;
    std::map<int, std::function<void()>> during;

    PreviewEditor() {
        layer.tpp = kTwipsPerPixel;
        QFile::copy(ORV_TEST_DATA "/canvas_demo/orvamenu.ini",
                    directory.filePath(QStringLiteral("orvamenu.ini")));
        QFile flag(directory.filePath(QStringLiteral("Orvedit.ini")));
        flag.open(QIODevice::WriteOnly);
        const QString backdrop = directory.filePath(QStringLiteral("backdrop.bmp"));
        QImage image(480, 320, QImage::Format_RGB32);
        image.fill(QColor(20, 60, 100));
        QPainter(&image).fillRect(QRect(0, 280, 480, 12), QColor(40, 140, 160));
        image.save(backdrop, "BMP");
        layer.files.insert(backdrop.toStdString());
        editor = std::make_unique<orv::EditorModel>(layer, directory.path().toStdString(),
                                                    kTwipsPerPixel);
        windows = std::make_unique<orv::EditorWindows>(*editor);
        list = windows->panel().animationList();
    }
    ~PreviewEditor() { windows.reset(); }

    bool start() {
        const auto outcome = editor->editorStartUp(std::nullopt, [] { return false; });
        windows->panel().activateWindow();
        return outcome == orv::StartUpOutcome::running && layer.shown.empty() &&
               QTest::qWaitForWindowActive(&windows->panel());
    }

    // Records every frame, then yields with the pace the window layer gave
    // (`paced`) or at once.
    void watchFrames(bool paced) {
        auto& preview = editor->preview();
        std::function<void()> wait = preview.waitForFrame;
        preview.waitForFrame = [this, paced, wait] {
            listEnabledAtFrame.push_back(list->isEnabled());
            firstButtonAtFrame.push_back(windows->canvas().button(0)->geometry());
            clockAtFrame.push_back(orv::programClock().now());
            const auto it = during.find(static_cast<int>(listEnabledAtFrame.size()));
            if (it != during.end())
                it->second();
            if (paced)
                wait();
            else
                QCoreApplication::processEvents();
        };
    }

    // Moves the list's choice down by `steps` entries from the keyboard.
    void chooseBelow(int steps) {
        list->setFocus();
        for (int k = 0; k < steps; ++k)
            QTest::keyClick(list, Qt::Key_Down);
    }
};

} // namespace

class AnimationPreviewTest : public QObject {
    Q_OBJECT

  private slots:
    void choosingAStyleInTheListPlaysItWithTheListDisabled_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("frames");
        // The list starts without a choice: one step down chooses entry 0.
        // The demo's four buttons are 28 pixels high, 6 apart, from top 60:
        // a glide from the top runs (60 + 34k + 28) / 2 + 1 frames.
        QTest::newRow("Do Not Animate Buttons") << 1 << 0;
        QTest::newRow("Glide In from Top, Top Down") << 2 << 45 + 62 + 79 + 96;
        QTest::newRow("Spill Out, Bottom Up") << 14 << 3 * 35;
    }
    void choosingAStyleInTheListPlaysItWithTheListDisabled() {
        QFETCH(int, steps);
        QFETCH(int, frames);
        PreviewEditor e;
        QVERIFY(e.start());
        QVERIFY(!e.editor->flags().modified);
        e.watchFrames(false);
        // Moving down through the list chooses every entry on the way.
        e.chooseBelow(steps);
        QCOMPARE(e.list->currentIndex(), steps - 1);
        QCOMPARE(e.editor->panel().animationStyle(), steps - 1);
        QVERIFY(e.listEnabledAtFrame.size() >= std::size_t(frames));
        QCOMPARE(std::count(e.listEnabledAtFrame.begin(), e.listEnabledAtFrame.end(), true), 0);
        QVERIFY(e.list->isEnabled());
        QCOMPARE(QApplication::focusWidget(), e.list);
        QVERIFY(e.editor->flags().modified);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(e.windows->canvas().button(k)->geometry(), QRect(24, 60 + k * 34, 140, 28));
    }

    void framesMoveTheCanvasButtons() {
        PreviewEditor e;
        QVERIFY(e.start());
        e.watchFrames(false);
        e.chooseBelow(2); // "Do Not Animate Buttons", then "Glide In from Top, Top Down"
        QCOMPARE(e.firstButtonAtFrame.size(), std::size_t(45 + 62 + 79 + 96));
        QCOMPARE(e.firstButtonAtFrame[0], QRect(24, -28, 140, 28));
        QCOMPARE(e.firstButtonAtFrame[1], QRect(24, -26, 140, 28));
        QCOMPARE(e.firstButtonAtFrame[44], QRect(24, 60, 140, 28));
        QCOMPARE(e.firstButtonAtFrame[45], QRect(24, 60, 140, 28));
    }

    void framesFollowAFixedPace_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("frames");
        // Spill Out, Top Down: each button after the first slides 28 + 6
        // pixels out of the one before, plus its last frame.
        QTest::newRow("two buttons") << 2 << 35;
        QTest::newRow("twenty buttons") << 20 << 19 * 35;
    }
    // On a clock moved by hand the preview takes no real time, and each
    // frame still falls exactly one beat after the one before.
    void framesFollowAFixedPace() {
        QFETCH(int, buttons);
        QFETCH(int, frames);
        orv::ManualClock clock;
        clock.advance(1000);
        PreviewEditor e;
        QVERIFY(e.start());
        e.watchFrames(true);
        e.editor->panel().setButtonCount(buttons);
        e.editor->panel().chooseAnimationStyle(6);
        QCOMPARE(e.clockAtFrame.size(), std::size_t(frames));
        const qint64 first = e.clockAtFrame[0];
        QVERIFY(first >= 1000);
        for (std::size_t k = 0; k < e.clockAtFrame.size(); ++k)
            QCOMPARE(e.clockAtFrame[k], first + qint64(k) * orv::FramePacer::kFrameMilliseconds);
        QCOMPARE(clock.now(), first + qint64(frames) * orv::FramePacer::kFrameMilliseconds);
    }

    void closingTheEditorEndsThePreview() {
        PreviewEditor e;
        QVERIFY(e.start());
        QObject::connect(&e.windows->panel(), &orv::PanelWindow::closed,
                         [] { orv::requestQuit(); });
        e.watchFrames(false);
        e.during[5] = [&e] { e.windows->panel().close(); };
        orv::clearQuitRequest();
        e.editor->panel().chooseAnimationStyle(5);
        orv::clearQuitRequest();
        QCOMPARE(e.listEnabledAtFrame.size(), std::size_t(5));
        QVERIFY(e.list->isEnabled());
        QVERIFY(!e.editor->preview().playing());
    }

    void aScrollBarChangedDuringThePreviewIsLaidOut() {
        PreviewEditor e;
        QVERIFY(e.start());
        e.watchFrames(false);
        auto* count = e.windows->panel().findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        e.during[30] = [count] { count->setValue(2); };
        e.editor->panel().chooseAnimationStyle(8); // bottom up: slot 0 is still off the canvas
        QVERIFY(e.list->isEnabled());
        QCOMPARE(e.windows->canvas().button(0)->geometry(), QRect(24, 60, 140, 28));
        QCOMPARE(e.windows->canvas().button(1)->geometry(), QRect(24, 94, 140, 28));
        QVERIFY(e.windows->canvas().button(1)->isVisible());
        QVERIFY(!e.windows->canvas().button(2)->isVisible());
        QVERIFY(!e.windows->canvas().button(3)->isVisible());
    }

    void aShotInTheMiddleOfASpill() {
        PreviewEditor e;
        QVERIFY(e.start());
        e.windows->canvas().show();
        e.watchFrames(false);
        QImage shot;
        // Spill Out, Top Down: slot 0 is home, slot 1 has slid 20 of its 34
        // pixels out of it, slots 2 and 3 wait off the canvas.
        e.during[21] = [&] { shot = e.windows->canvas().grab().toImage(); };
        e.editor->panel().chooseAnimationStyle(6);
        QCOMPARE(e.firstButtonAtFrame.size(), std::size_t(3 * 35));
        QCOMPARE(shot.size(), QSize(480, 320));
        const QByteArray directoryName = qgetenv("ORV_CANVAS_SCREENSHOTS");
        if (!directoryName.isEmpty())
            shot.save(QString::fromLocal8Bit(directoryName) + QStringLiteral("/preview_spill.png"),
                      "PNG");
        // The backdrop shows where slot 2 will stand; slot 1's face covers
        // the place it has reached.
        QCOMPARE(shot.pixelColor(100, 60 + 2 * 34 + 14), QColor(20, 60, 100));
        QVERIFY(shot.pixelColor(100, 60 + 20 + 27 - 5) != QColor(20, 60, 100));
        QCOMPARE(shot.pixelColor(100, 60 + 20 + 28 + 2), QColor(20, 60, 100));
    }

    // Work between frames is taken out of the next wait, so the frames keep
    // their 9 ms beat; a frame later than one interval starts the beat
    // afresh from that moment.
    void thePacerKeepsItsBeatThroughTheWorkBetweenFrames_data() {
        QTest::addColumn<QList<int>>("work");   // ms before each frame after the first
        QTest::addColumn<QList<int>>("frames"); // when each frame is due
        QTest::newRow("no work") << QList<int>{0, 0, 0} << QList<int>{9, 18, 27, 36};
        QTest::newRow("some work") << QList<int>{4, 4, 4} << QList<int>{9, 18, 27, 36};
        QTest::newRow("a whole interval") << QList<int>{9, 9} << QList<int>{9, 18, 27};
        QTest::newRow("one late frame") << QList<int>{4, 10, 4} << QList<int>{9, 18, 37, 46};
        QTest::newRow("a long pause") << QList<int>{100, 2} << QList<int>{9, 118, 127};
    }
    void thePacerKeepsItsBeatThroughTheWorkBetweenFrames() {
        QFETCH(QList<int>, work);
        QFETCH(QList<int>, frames);
        orv::ManualClock clock;
        orv::FramePacer pacer;
        QList<int> due;
        pacer.waitForNextFrame();
        due << int(clock.now());
        for (const int ms : work) {
            clock.advance(ms);
            pacer.waitForNextFrame();
            due << int(clock.now());
        }
        QCOMPARE(due, frames);
    }

    // A clock put in place between frames may stand far before the last
    // frame's moment: the beat starts afresh on it instead of waiting for
    // the old clock's time.
    void aClockPutInPlaceStartsTheBeatAfresh() {
        orv::ManualClock first;
        first.advance(1000);
        orv::FramePacer pacer;
        pacer.waitForNextFrame();
        QCOMPARE(first.now(), 1009);
        orv::ManualClock second;
        pacer.waitForNextFrame();
        QCOMPARE(second.now(), 9);
    }

    void thePacerKeepsAFixedBeatWithTheEventLoopRunning() {
        orv::FramePacer pacer(20);
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        QElapsedTimer clock;
        clock.start();
        pacer.waitForNextFrame();
        QVERIFY(fired);
        for (int k = 1; k < 5; ++k)
            pacer.waitForNextFrame();
        // Timers never end early; a busy machine may make them late, so the
        // upper bound only catches a wait that does not end.
        const qint64 beat = clock.elapsed();
        QVERIFY2(beat >= 100 && beat < 5000, QByteArray::number(beat).constData());

        // After a long pause the beat starts again: the next frame still
        // waits its interval instead of following at once.
        QTest::qWait(80);
        clock.restart();
        pacer.waitForNextFrame();
        const qint64 afterPause = clock.elapsed();
        QVERIFY2(afterPause >= 19, QByteArray::number(afterPause).constData());
    }
};

ORV_WINDOW_TEST(AnimationPreviewTest)
#include "animation_preview_qtest.moc"
