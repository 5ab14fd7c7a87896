// The canvas gestures with the real windows: mouse events go to the canvas
// window as the window system would send them, so that Qt picks the element
// under the pointer and keeps sending to the pressed one while a button is
// held. With ORV_GESTURE_SCREENSHOTS set to a directory, the shots taken on
// the way are saved there for a person to look at.

#include "editor/interaction/canvas_gestures.h"
#include "editor/interaction/interaction_messages.h"
#include "editor/interaction/nudge_cell.h"
#include "platform/system/clock.h"
#include "tests/editor/editor_windows_fixture.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/window_test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace orv;
using namespace orv::testing;

namespace {

// The editor with its real windows on a two-button menu over a 320 x 240
// background: button 1 at (40, 30) pixels, 100 x 25, a gap of 5; the text
// area at 16, 16, 200, 120 pixels.
// Set up before the windows and ended after them, so that every timer of
// theirs runs on it.
struct OwnClock {
    ManualClock clock;
};

struct GestureEditor : OwnClock, WindowedEditor {
    GestureEditor() : WindowedEditor(Backdrop{320, 240, QColor(40, 70, 110)}) {
        QVERIFY(QTest::qWaitForWindowExposed(&canvas()));
    }
    QWindow* window() { return canvas().windowHandle(); }
    QPoint buttonTopLeft(int k) { return canvas().button(k)->geometry().topLeft(); }
    const CanvasState& state() { return model->canvas().state(); }
    ClockTimer* timer1() { return windows->panel().findChild<ClockTimer*>("Timer1"); }
    // One tick of Timer1 without waiting for it.
    void tick() { clock.advance(timer1()->interval()); }
    void shoot(QWidget* widget, const char* name) {
        const QByteArray dir = qgetenv("ORV_GESTURE_SCREENSHOTS");
        if (!dir.isEmpty())
            widget->grab().save(QString::fromLocal8Bit(dir) + "/" + name);
    }
};

} // namespace

class CanvasGesturesTest : public QObject {
    Q_OBJECT

  private slots:
    void aLeftDragMovesTheWholeStripAndOpensNothing() {
        GestureEditor e;
        QCOMPARE(e.buttonTopLeft(0), QPoint(40, 30));
        QWindow* w = e.window();
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(50, 35));
        // Beyond 16 pixels: drag mode, nothing moves in this event.
        QTest::mouseMove(w, QPoint(70, 35));
        QCOMPARE(e.buttonTopLeft(0), QPoint(40, 30));
        // Over the second button: the first still gets the moves, as its
        // description in the text area shows.
        QTest::mouseMove(w, QPoint(70, 70));
        QCOMPARE(e.state().labelText, std::string("About 1"));
        for (int i = 0; i < 4; ++i)
            QTest::mouseMove(w, QPoint(71 + i, 70));
        // By the seventh move the strip follows, keeping the grab point. (The
        // window system may add moves of its own, so the exact move it starts
        // on is the model tests' affair.)
        QTest::mouseMove(w, QPoint(90, 45));
        QCOMPARE(e.buttonTopLeft(0), QPoint(80, 40));
        QCOMPARE(e.buttonTopLeft(1), QPoint(80, 70));
        e.shoot(&e.canvas(), "strip_mid_drag.png");
        QTest::mouseMove(w, QPoint(150, 100));
        QCOMPARE(e.buttonTopLeft(0), QPoint(140, 95));
        // The release clicks the button, which only ends the drag.
        std::vector<int> asked;
        e.model->interaction().openButtonProperties = [&](int slot) { asked.push_back(slot); };
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(150, 100));
        QVERIFY(asked.empty());
        QCOMPARE(e.buttonTopLeft(1), QPoint(140, 125));
        QVERIFY(e.model->flags().modified);
        // So the next plain click opens the dialog again.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(150, 130));
        QCOMPARE(asked, std::vector<int>{1});
    }

    void aPlainClickOpensButtonPropertiesForThatButton() {
        GestureEditor e;
        QString name;
        QString caption;
        answerNextModal([&](QWidget* modal) {
            name = modal->objectName();
            caption = modal->findChild<QLineEdit*>("Text1(0)")->text();
            modal->findChild<QPushButton*>("Command3")->click();
        });
        QTest::mouseClick(e.window(), Qt::LeftButton, {}, QPoint(60, 70));
        QCOMPARE(name, QString("Form3"));
        QCOMPARE(caption, QString("Button 2"));
        QCOMPARE(e.model->interaction().selectedSlot(), 1);
        QVERIFY(e.model->flags().modified);
        QCOMPARE(e.buttonTopLeft(1), QPoint(40, 60));
    }

    void aDoubleClickOnAButtonOpensButtonPropertiesOnce() {
        GestureEditor e;
        std::vector<int> asked;
        e.model->interaction().openButtonProperties = [&](int slot) { asked.push_back(slot); };
        QTest::mouseDClick(e.window(), Qt::LeftButton, {}, QPoint(60, 70));
        QCOMPARE(asked, std::vector<int>{1});
        // The next click opens it again.
        QTest::mouseClick(e.window(), Qt::LeftButton, {}, QPoint(60, 70));
        QCOMPARE(asked, (std::vector<int>{1, 1}));
        QCOMPARE(e.buttonTopLeft(1), QPoint(40, 60));
    }

    void aRightPressOnTheControlExplainsIt() {
        GestureEditor e;
        // The control stands at (10, 20) pixels.
        QCOMPARE(e.canvas().exitControl()->geometry().topLeft(), QPoint(10, 20));
        QTest::mousePress(e.window(), Qt::RightButton, {}, QPoint(15, 25));
        QTest::mouseRelease(e.window(), Qt::RightButton, {}, QPoint(15, 25));
        QCOMPARE(e.f.layer.shown.size(), std::size_t(1));
        QCOMPARE(e.f.layer.shown[0].text, std::string(messages::kControlHelp));
        QCOMPARE(e.f.layer.shown[0].title, std::string("Orvanta Menu Editor"));
        QVERIFY(e.f.layer.shown[0].icon == MessageIcon::none);
        QCOMPARE(e.canvas().exitControl()->geometry().topLeft(), QPoint(10, 20));
    }

    void aLeftDragMovesTheControlAndMarksTheMenu() {
        GestureEditor e;
        QWindow* w = e.window();
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(15, 25));
        QTest::mouseMove(w, QPoint(25, 35));
        // Far beyond the control: it still gets the moves and follows.
        QTest::mouseMove(w, QPoint(255, 165));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(255, 165));
        QCOMPARE(e.canvas().exitControl()->geometry().topLeft(), QPoint(250, 160));
        QCOMPARE(e.state().controlLeft, 250.0 * 15);
        QCOMPARE(e.state().controlTop, 160.0 * 15);
        QVERIFY(e.model->flags().modified);
    }

    void theTextAreaMovesAndResizesUnderThePointer() {
        GestureEditor e;
        QWindow* w = e.window();
        // The text area shows once the pointer has been over the canvas.
        QTest::mouseMove(w, QPoint(300, 220));
        QVERIFY(e.canvas().textArea()->isVisible());
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(150, 100));
        QVERIFY(e.canvas().handle(SizingHandle::bottomRight)->isVisible());
        QVERIFY(e.canvas().textAreaFrame()->isVisible());
        QTest::mouseMove(w, QPoint(160, 104));
        QTest::mouseMove(w, QPoint(170, 108));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(170, 108));
        QCOMPARE(e.canvas().textArea()->geometry(), QRect(36, 24, 184, 104));
        QVERIFY(e.model->flags().modified);

        // The bottom-right handle sits 2 pixels up and left of the bottom right corner.
        const QRect handle = e.canvas().handle(SizingHandle::bottomRight)->geometry();
        QCOMPARE(handle.topLeft(), QPoint(218, 126));
        QTest::mousePress(w, Qt::LeftButton, {}, handle.topLeft() + QPoint(1, 1));
        QTest::mouseMove(w, QPoint(260, 150));
        e.shoot(&e.canvas(), "text_area_resized.png");
        QTest::mouseMove(w, QPoint(290, 200));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(290, 200));
        // Each move puts the handle's top-left corner under the pointer.
        QCOMPARE(e.canvas().handle(SizingHandle::bottomRight)->geometry().topLeft(),
                 QPoint(290, 200));
        QCOMPARE(e.canvas().textArea()->geometry(), QRect(36, 24, 256, 178));
        QVERIFY(!e.state().activeHandle);
    }

    void aRightClickOnTheTextAreaAsksForFormatAndTheBackgroundDeselects() {
        GestureEditor e;
        QWindow* w = e.window();
        QTest::mouseMove(w, QPoint(300, 220));
        int formatAsked = 0;
        e.model->interaction().openFormatTextArea = [&] { ++formatAsked; };
        QTest::mousePress(w, Qt::RightButton, {}, QPoint(150, 100));
        QVERIFY(e.canvas().handle(SizingHandle::topLeft)->isVisible());
        QCOMPARE(formatAsked, 0);
        QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(150, 100));
        QCOMPARE(formatAsked, 1);
        QVERIFY(!e.model->flags().modified);
        e.shoot(&e.canvas(), "text_area_selected.png");

        e.model->canvas().showText("About 2");
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(300, 220));
        QVERIFY(!e.canvas().handle(SizingHandle::topLeft)->isVisible());
        QVERIFY(!e.canvas().textAreaFrame()->isVisible());
        QCOMPARE(e.state().labelText, std::string("Welcome"));
    }

    void aHeldNudgeCellMovesSlotZeroTickByTick() {
        GestureEditor e;
        NudgeCell* right = e.windows->gestures().nudge(5);
        QVERIFY(!e.timer1()->isActive());
        QTest::mousePress(right, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(e.timer1()->isActive());
        QCOMPARE(e.timer1()->interval(), 40);
        QVERIFY(right->bordered());
        e.shoot(&e.windows->panel(), "panel_cell_held.png");
        for (int i = 0; i < 25; ++i)
            e.tick();
        QCOMPARE(e.buttonTopLeft(0), QPoint(57, 30));
        QCOMPARE(e.buttonTopLeft(1), QPoint(40, 60));
        QTest::mouseRelease(right, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!e.timer1()->isActive());
        QVERIFY(!right->bordered());
        QCOMPARE(e.buttonTopLeft(1), QPoint(57, 60));
    }

    void aQuickPressOnACellMovesNothing() {
        GestureEditor e;
        NudgeCell* up = e.windows->gestures().nudge(1);
        QTest::mouseClick(up, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!e.timer1()->isActive());
        QCOMPARE(e.buttonTopLeft(0), QPoint(40, 30));
    }

    void theCellPressedGetsTheReleaseWhereverThePointerIs() {
        GestureEditor e;
        PanelWindow& panel = e.windows->panel();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        NudgeCell* left = e.windows->gestures().nudge(3);
        NudgeCell* corner = e.windows->gestures().nudge(8);
        const QPoint from = left->mapTo(&panel, QPoint(8, 8));
        const QPoint to = corner->mapTo(&panel, QPoint(8, 8));
        QTest::mousePress(panel.windowHandle(), Qt::LeftButton, {}, from);
        QVERIFY(e.timer1()->isActive());
        e.tick();
        QTest::mouseMove(panel.windowHandle(), to);
        QTest::mouseRelease(panel.windowHandle(), Qt::LeftButton, {}, to);
        QVERIFY(!e.timer1()->isActive());
        QCOMPARE(e.buttonTopLeft(0), QPoint(39, 30));
        QCOMPARE(e.buttonTopLeft(1), QPoint(39, 60));
    }

    void theCentreCellAsksAndLeavesNoTimer() {
        GestureEditor e;
        e.f.layer.answers = {false, true, false};
        QTest::mousePress(e.windows->gestures().nudge(4), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!e.timer1()->isActive());
        QCOMPARE(e.f.layer.shown.size(), std::size_t(3));
        QCOMPARE(e.f.layer.shown[1].title, std::string("Find TextBox"));
        QVERIFY(e.canvas().handle(SizingHandle::topLeft)->isVisible());
        QCOMPARE(e.canvas().textArea()->geometry(), QRect(0, 0, 64, 64));
        QTest::mouseRelease(e.windows->gestures().nudge(4), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!e.timer1()->isActive());
        // The text box moved home: that is a change to save.
        QVERIFY(e.model->flags().modified);
    }

    void theNudgePadIsDrawnInTheButtonsFrame() {
        GestureEditor e;
        PanelWindow& panel = e.windows->panel();
        // Cell places in pixels inside the frame, and the frame's place.
        const QRect cells[] = {{8, 16, 17, 17}, {25, 16, 16, 17}, {41, 16, 16, 17},
                               {8, 33, 17, 16}, {25, 33, 16, 16}, {41, 33, 16, 16},
                               {8, 49, 17, 16}, {25, 49, 16, 16}, {41, 49, 16, 16}};
        for (int i = 0; i < 9; ++i) {
            NudgeCell* cell = e.windows->gestures().nudge(i);
            QCOMPARE(cell->objectName(), QString("Nudge(%1)").arg(i));
            QCOMPARE(cell->parentWidget()->objectName(), QString("Frame1"));
            QCOMPARE(cell->geometry(), cells[i]);
        }
        const QImage pad = panel.grab().toImage();
        const QPoint frame = panel.findChild<QWidget*>("Frame1")->pos();
        const auto at = [&](int x, int y) { return pad.pixelColor(frame + QPoint(x, y)); };
        const QColor orange(255, 204, 0);
        // The grid's lines: the outer frame and the lines between the cells.
        for (const int x : {8, 24, 40, 56})
            QCOMPARE(at(x, 40), QColor(Qt::black));
        for (const int y : {16, 32, 48, 64})
            QCOMPARE(at(12, y), QColor(Qt::black));
        // The cells' faces are orange at their corners: each face's top left
        // meets the grid's lines, and so do the first and the last face's
        // bottom right.
        for (const int y : {17, 33, 49})
            for (const int x : {9, 25, 41})
                QCOMPARE(at(x, y), orange);
        for (const QPoint p : {QPoint(23, 31), QPoint(55, 63)})
            QCOMPARE(at(p.x(), p.y()), orange);
        // The centre cell: its dot, and orange between the dot and the ring.
        QCOMPARE(at(32, 40), QColor(Qt::black));
        QCOMPARE(at(30, 40), orange);
        e.shoot(&panel, "panel_nudge_pad.png");
    }
};

ORV_WINDOW_TEST(CanvasGesturesTest)
#include "canvas_gestures_qtest.moc"
