/*
 * Drives the colour picker window with synthetic mouse events over a small picture whose pixel
 * colours are known. Picker builds an editor, the model and the window, with text colour 1, 2, 3
 * and the modified flag clear, so that a later change can be put down to the picker. Moves over
 * the picture recolour the swatch; a press stores the colour in the canvas and closes the window;
 * closing it by the frame stores nothing.
 */
#include "editor/dialogs/colour_picker_window.h"
#include "tests/editor/editor_test_fixture.h"
#include "tests/support/window_test_main.h"

#include <QLabel>
#include <QtTest>

using namespace orv;
using namespace orv::testing;

namespace {

// A picture of grey with an orange point at (10, 10), a white one at
// (20, 20) and a black one at (30, 30).
QImage fixturePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, so it is filled before the points are set. Both
    // sides must exceed 30 pixels for the black point to fit.
    picture.fill(QColor(90, 90, 90));
    picture.setPixelColor(10, 10, QColor(255, 128, 0));
    picture.setPixelColor(20, 20, QColor(255, 255, 255));
    picture.setPixelColor(30, 30, QColor(0, 0, 0));
    return picture;
}

struct Picker {
    explicit Picker(int width = 100, int height = 50) {
        f.writeMenu("orvamenu.ini", menuLines(1));
        f.startEditor();
        f.model->canvas().setTextColour(1, 2, 3);
        f.model->flags().modified = false;
        model = std::make_unique<ColourPickerModel>(f.model->canvas(), f.model->flags());
        window = std::make_unique<ColourPickerWindow>(*model, fixturePicture(width, height), 15);
        window->show();
    }
    QColor textColour() {
        const CanvasState& s = f.model->canvas().state();
        return QColor(s.textRed, s.textGreen, s.textBlue);
    }

    // Declared in building order: the window goes first at the end, then the model it was given,
    // then the editor.
    EditorFixture f;
    std::unique_ptr<ColourPickerModel> model;
    std::unique_ptr<ColourPickerWindow> window;
};

} // namespace

class ColourPickerTest : public QObject {
    Q_OBJECT

  private slots:
    // The offscreen platform gives windows a frame of 2 pixels on each side.
    void laysOutUnderThePicture_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("outerWidth");
        // The outer width is at least 4455 / 15 = 297, which less 4 of frame gives 293; a
        // 640-pixel picture needs 640 + 4 = 644. The client height is the picture's plus 8 + 33 +
        // 4: 95 and 525.
        QTest::newRow("narrow") << 100 << 50 << QSize(293, 95) << 297; // 4455 twips outside
        QTest::newRow("wide") << 640 << 480 << QSize(640, 525) << 644;
    }

    void laysOutUnderThePicture() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, client);
        QFETCH(int, outerWidth);
        Picker p(width, height);
        ColourPickerWindow& w = *p.window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents(); // the place taken again once shown
        QCOMPARE(w.windowTitle(), QString("Color Picker"));
        QCOMPARE(w.size(), client);
        QCOMPARE(w.frameGeometry().width(), outerWidth);
        QCOMPARE(w.picture()->geometry(), QRect(0, 0, width, height));
        QCOMPARE(w.swatch()->geometry(), QRect(8, height + 8, 33, 33));
        QCOMPARE(w.instructions()->geometry(), QRect(48, height + 8, 249, 33));
        QCOMPARE(w.instructions()->text(),
                 QString("Just click the area of the picture you would like to set as the text "
                         "color."));
        QCOMPARE(w.swatch()->frameShape(), QFrame::Box);
        // The swatch has no colour until the pointer first moves; the next test sees the fill
        // switched on.
        QVERIFY(!w.swatch()->autoFillBackground());
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    }

    void theSwatchFollowsThePointer() {
        Picker p;
        // No button is held, so the picture gets these moves only with mouse tracking on.
        QTest::mouseMove(p.window->picture(), QPoint(10, 10));
        QCOMPARE(p.window->swatch()->palette().color(QPalette::Window), QColor(255, 128, 0));
        QVERIFY(p.window->swatch()->autoFillBackground());
        QTest::mouseMove(p.window->picture(), QPoint(20, 20));
        QCOMPARE(p.window->swatch()->palette().color(QPalette::Window), QColor(255, 255, 255));
        QVERIFY(p.window->isVisible());
        QCOMPARE(p.textColour(), QColor(1, 2, 3));
    }

    void anyButtonPicksTheColourAndCloses_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("colour");
        // Orange is the telling point: white and black would look right even with red and blue
        // swapped.
        QTest::newRow("left on orange")
            << int(Qt::LeftButton) << QPoint(10, 10) << QColor(255, 128, 0);
        QTest::newRow("right on white")
            << int(Qt::RightButton) << QPoint(20, 20) << QColor(255, 255, 255);
        QTest::newRow("middle on black")
            << int(Qt::MiddleButton) << QPoint(30, 30) << QColor(0, 0, 0);
    }

    void anyButtonPicksTheColourAndCloses() {
        QFETCH(int, button);
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        Picker p;
        // There is a press and no release: the window acts on the press.
        QTest::mousePress(p.window->picture(), Qt::MouseButton(button), {}, point);
        QVERIFY(!p.window->isVisible());
        QCOMPARE(p.textColour(), colour);
        const CanvasState& s = p.f.model->canvas().state();
        QCOMPARE(QColor(s.labelRed, s.labelGreen, s.labelBlue), colour);
        QVERIFY(p.f.model->flags().modified);
    }

    void closingByTheFramePicksNothing() {
        Picker p;
        // The swatch has taken the orange by now, yet closing must not store it.
        QTest::mouseMove(p.window->picture(), QPoint(10, 10));
        p.window->close();
        QCOMPARE(p.textColour(), QColor(1, 2, 3));
        QVERIFY(!p.f.model->flags().modified);
    }
};

ORV_WINDOW_TEST(ColourPickerTest)
#include "colour_picker_qtest.moc"
