// The canvas window on real widgets, offscreen: it follows the canvas model
// in pixels, draws the control and the inverted shapes, and sends pointer
// moves to the model.

#include "editor/canvas/canvas_window.h"
#include "editor/canvas/placeholder_picture.h"
#include "show/geometry.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

using orv::testing::ScriptedWindowLayer;

// A canvas model on the scripted layer, shown by a window, with the program
// directory in a temporary folder.
struct Canvas {
    QTemporaryDir directory;
    ScriptedWindowLayer layer;
    // The tests change flags, settings and buttons after the model is built and expect the next
    // layoutCanvas() to follow, so the model works on these very objects. They stand before the
    // model so that they are destroyed after it.
    orv::EditorFlags flags;
    orv::LayoutSettings settings;
    std::array<orv::MenuButton, orv::kButtonSlots> buttons;
    std::unique_ptr<orv::CanvasModel> model;
    std::unique_ptr<orv::CanvasWindow> window;

    // Builds the window on the model before createCanvas(), so the window is already attached when
    // the canvas is created. After this the canvas has its first size but is still hidden; a test
    // sets up its files and settings and then calls layoutCanvas() itself.
    Canvas() {
        model = std::make_unique<orv::CanvasModel>(layer, directory.path().toStdString(), flags,
                                                   settings, buttons);
        window = std::make_unique<orv::CanvasWindow>(*model);
        model->createCanvas();
        flags.loadingInProgress = false;
        // Asks the next layoutCanvas() to load the background. The layout clears the flag again,
        // so a test that wanted a second picture would have to set it once more.
        flags.backgroundReloadPending = true;
    }
    ~Canvas() {
        window.reset(); // detaches from the model first
    }

    QString path(const QString& name) const { return directory.filePath(name); }
    // A bitmap of one colour in the program directory.
    void addBitmap(const QString& name, QSize size, QColor colour) {
        // The picture is written to disk for real, because the window shows its pixels, and its
        // path is also entered in the scripted layer's files. QVERIFY returns from this helper
        // only: if the save fails, the path is not entered and the test is marked as failed.
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(path(name), "BMP"));
        layer.files.insert(path(name).toStdString());
    }
    void addFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes, so the file is complete on disk before its path is entered in
        // the layer.
        file.close();
        layer.files.insert(path(name).toStdString());
    }
};

// Qt keeps child widgets in stacking order, the lowest first, so the joined object names read from
// bottom to top. Children that are not widgets are left out, since they have no place in that
// order.
QString childNames(const QWidget& window) {
    QStringList names;
    for (QObject* child : window.children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names.join(QLatin1Char(' '));
}

} // namespace

// A function with a _data partner runs once per row of it, and each run builds a Canvas of its
// own, so no row sees the settings or files of another. The class has Q_OBJECT in a .cpp file,
// which is why the .moc file is included at the end.
class CanvasWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Both rows have a logo.bmp in the program directory. An unreadable one still changes the
    // canvas, to the placeholder's 269 x 221; with no file at all the canvas keeps its first size,
    // as bareCanvasBesideThePlaceholderKeepsTheText checks.
    void canvasTakesThePicturesSize_data() {
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a bitmap") << true << QSize(333, 222);
        // Not a picture: the placeholder stays and the canvas takes its size.
        QTest::newRow("not a picture") << false << QSize(269, 221);
    }
    void canvasTakesThePicturesSize() {
        QFETCH(bool, readable);
        QFETCH(QSize, size);
        Canvas c;
        if (readable)
            c.addBitmap(QStringLiteral("logo.bmp"), QSize(333, 222), Qt::blue);
        else
            c.addFile(QStringLiteral("logo.bmp"), "BM not really a bitmap");
        // Checked before the layout, so that the size and visibility found afterwards are known to
        // come from layoutCanvas().
        QCOMPARE(c.window->size(), QSize(298, 220)); // 4470 x 3300 twips
        QVERIFY(!c.window->isVisible());

        c.model->layoutCanvas();

        QVERIFY(c.window->isVisible());
        QCOMPARE(c.window->size(), size);
        QCOMPARE(c.window->background()->geometry(), QRect(QPoint(0, 0), size));
        // What Image1 shows as it is painted: the placeholder is drawn then.
        const QImage shown = c.window->background()->grab().toImage();
        QCOMPARE(shown.size(), size);
        QCOMPARE(c.window->background()->pixmap().size(), size);
        if (!readable)
            QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), orv::placeholderPicture());
        // Masking with the hint leaves just that bit, so other window flags do not matter here.
        QCOMPARE(c.window->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        QVERIFY(!c.flags.backgroundReloadPending);
    }

    // Positions are picture sizes set against the screen's edges: for top right the left edge is
    // 1024 - 400 = 624, for bottom left the top edge is 768 - 300 = 468.
    void placesTheWindowOnTheScreen_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("place");
        // The scripted screen is 1024 x 768 pixels.
        QTest::newRow("top right") << 2 << QSize(400, 300) << QPoint(624, 0);
        QTest::newRow("bottom left") << 3 << QSize(400, 300) << QPoint(0, 468);
        // Centring gives (1024 - 1100) / 2 = -38 and (768 - 800) / 2 = -16. The negative place is
        // kept, not moved to 0, so an oversized picture hangs over the screen evenly on both
        // sides.
        QTest::newRow("middle, larger than the screen")
            << 0 << QSize(1100, 800) << QPoint(-38, -16);
    }
    void placesTheWindowOnTheScreen() {
        QFETCH(int, position);
        QFETCH(QSize, picture);
        QFETCH(QPoint, place);
        Canvas c;
        c.addBitmap(QStringLiteral("logo.bmp"), picture, Qt::gray);
        // Set before the layout, which is what reads the position; the bitmap must be there by
        // then too, since its size enters the sum.
        c.settings.windowPosition = position;
        c.model->layoutCanvas();
        QCOMPARE(c.window->pos(), place);
    }

    // The first button's place is in twips, 15 to the pixel, while the gap is in pixels. A button
    // is 100 x 25, so a vertical step is 25 + gap and a horizontal one 100 + gap. For "vertical"
    // the top is 120 / 15 + 2 * (25 + 5) = 68. For "horizontal, fractional" the left is 500 / 15 +
    // 3 * (100 + 10) = 363.33, which becomes 363.
    void slotPositionsInPixels_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("firstLeft"); // twips
        QTest::addColumn<double>("firstTop");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("vertical") << 3 << 5 << 0 << 60.0 << 120.0 << 2 << QRect(4, 68, 100, 25);
        QTest::newRow("horizontal, fractional")
            << 4 << 10 << 1 << 500.0 << 120.0 << 3 << QRect(363, 8, 100, 25);
        // Left is 22.5 / 15 = 1.5 and goes to 2. Top is 37.5 / 15 + 25 = 27.5 and goes to 28.
        // Rounding comes after the slot's offset is added: rounding the first button's 2.5 to even
        // would give 2, and the slot 27.
        QTest::newRow("half a pixel to even")
            << 2 << 0 << 0 << 22.5 << 37.5 << 1 << QRect(2, 28, 100, 25);
        QTest::newRow("twenty, last slot")
            << 20 << 5 << 0 << 60.0 << 120.0 << 19 << QRect(4, 578, 100, 25);
        // 1e12 twips is far more than a widget coordinate can hold, so the place is limited to
        // kMaxPixels on either side; the size of the button stays as it is.
        QTest::newRow("far beyond 16 bits") << 1 << 5 << 0 << 1e12 << -1e12 << 0
                                            << QRect(orv::kMaxPixels, -orv::kMaxPixels, 100, 25);
    }
    void slotPositionsInPixels() {
        QFETCH(int, count);
        QFETCH(int, gap);
        QFETCH(int, orientation);
        QFETCH(double, firstLeft);
        QFETCH(double, firstTop);
        QFETCH(int, slot);
        QFETCH(QRect, geometry);
        Canvas c;
        c.settings.buttonCount = count;
        c.settings.buttonGap = gap;
        c.settings.orientation = orientation;
        c.model->setFirstButtonPosition(firstLeft, firstTop);
        c.model->layoutCanvas();
        QCOMPARE(c.window->button(slot)->geometry(), geometry);
        for (int k = 0; k < orv::kCanvasSlots; ++k)
            QCOMPARE(c.window->button(k)->isVisible(), k < count);
        // Buttons keep the "windows" style whatever style the platform would choose, so they look
        // alike on different desktops.
        QCOMPARE(c.window->button(0)->style()->name().toLower(), QStringLiteral("windows"));
    }

    // Lowering the button count hides slots but does not clear them, so raising it again brings
    // the old captions back. Slot 2, which is given no caption, shows the default one, even while
    // it is hidden.
    void hiddenSlotsKeepTheirCaptions() {
        Canvas c;
        c.settings.buttonCount = 5;
        c.model->setCaption(4, "&Quit");
        c.model->setCaption(3, "Caf\xC3\xA9");
        c.model->layoutCanvas();
        c.settings.buttonCount = 2;
        c.model->layoutCanvas();
        QVERIFY(!c.window->button(4)->isVisible());
        QCOMPARE(c.window->button(4)->text(), QStringLiteral("&Quit"));
        QCOMPARE(c.window->button(2)->text(), QStringLiteral("Blank Button"));
        c.settings.buttonCount = 5;
        c.model->layoutCanvas();
        QVERIFY(c.window->button(4)->isVisible());
        QCOMPARE(c.window->button(4)->text(), QStringLiteral("&Quit"));
        QCOMPARE(c.window->button(3)->text(), QStringLiteral("Caf\u00E9"));
    }

    void controlPixels_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("role");
        QTest::newRow("line 0, outer top") << QPoint(0, 0) << int(QPalette::Light);
        QTest::newRow("line 0 ends before 15") << QPoint(14, 0) << int(QPalette::Light);
        QTest::newRow("line 6, outer right") << QPoint(15, 0) << int(QPalette::Shadow);
        QTest::newRow("line 1, outer left") << QPoint(0, 12) << int(QPalette::Light);
        QTest::newRow("line 7 over line 1") << QPoint(0, 13) << int(QPalette::Shadow);
        QTest::newRow("line 2, inner top") << QPoint(7, 1) << int(QPalette::Midlight);
        QTest::newRow("line 4, inner right") << QPoint(14, 6) << int(QPalette::Dark);
        QTest::newRow("line 5 over line 3") << QPoint(1, 12) << int(QPalette::Dark);
        QTest::newRow("face") << QPoint(7, 6) << int(QPalette::Button);
        // The mark in the left box is two rows thick, y = 9 and 10, and runs from x = 4 to 8; the
        // rows around it check the first pixels beyond it.
        QTest::newRow("line 8, upper row") << QPoint(4, 9) << int(QPalette::Shadow);
        QTest::newRow("line 8, lower row") << QPoint(8, 10) << int(QPalette::Shadow);
        QTest::newRow("line 8 ends before 9") << QPoint(9, 10) << int(QPalette::Button);
        QTest::newRow("above line 8") << QPoint(6, 8) << int(QPalette::Button);
        QTest::newRow("line 9") << QPoint(16, 0) << int(QPalette::Light);
        QTest::newRow("line 12") << QPoint(17, 6) << int(QPalette::Midlight);
        QTest::newRow("line 13") << QPoint(30, 6) << int(QPalette::Dark);
        QTest::newRow("line 15") << QPoint(31, 13) << int(QPalette::Shadow);
        QTest::newRow("line 17 start") << QPoint(20, 3) << int(QPalette::Shadow);
        QTest::newRow("line 19 start") << QPoint(21, 3) << int(QPalette::Shadow);
        QTest::newRow("line 17 middle") << QPoint(23, 6) << int(QPalette::Shadow);
        QTest::newRow("line 18 start") << QPoint(27, 3) << int(QPalette::Shadow);
        QTest::newRow("line 20 end") << QPoint(20, 9) << int(QPalette::Shadow);
        QTest::newRow("inside the cross") << QPoint(23, 3) << int(QPalette::Button);
        QTest::newRow("line 17 ends before its end") << QPoint(27, 10) << int(QPalette::Button);
    }
    void controlPixels() {
        QFETCH(QPoint, pixel);
        QFETCH(int, role);
        Canvas c;
        c.model->setControlPosition(150, 300);
        // Five colours that differ from one another, so a line drawn in the wrong role cannot pass
        // by chance, as it could in a palette where two roles look the same.
        QPalette palette;
        palette.setColor(QPalette::Light, QColor(250, 0, 0));
        palette.setColor(QPalette::Midlight, QColor(0, 250, 0));
        palette.setColor(QPalette::Dark, QColor(0, 0, 250));
        palette.setColor(QPalette::Shadow, QColor(250, 250, 0));
        palette.setColor(QPalette::Button, QColor(0, 250, 250));
        c.window->exitControl()->setPalette(palette);
        c.model->layoutCanvas();

        QCOMPARE(c.window->exitControl()->geometry(), QRect(10, 20, 32, 14));
        const QImage shot = c.window->grab().toImage();
        // The shot is of the whole window, so the control's place, 150 / 15 = 10 and 300 / 15 =
        // 20, is added to the pixel.
        QCOMPARE(shot.pixelColor(QPoint(10, 20) + pixel), palette.color(QPalette::ColorRole(role)));
    }

    // Follows the pointer over the canvas. A button with a description shows it; a button without
    // one, the background and the text area itself bring the default text. Ampersands must
    // survive, since the label shows plain text and takes no shortcuts from it, and the carriage
    // return of a line end is dropped.
    void textAreaShowsHoverTextAsPlainText() {
        Canvas c;
        c.buttons[1].description = "Save & Exit\r\nnow";
        c.model->setDefaultText("Pick & choose");
        c.model->setTextRect(300, 1500, 3000, 2700);
        // The red part is out of range and is limited to 255, as the colour check below shows.
        c.model->setTextColour(300, 0, 128);
        c.model->setTextFont(10, true, false, false);
        c.settings.buttonCount = 2;
        c.model->layoutCanvas();
        // The default text alone does not show the text area; it appears with the first pointer
        // move.
        QVERIFY(!c.window->textArea()->isVisible());

        QTest::mouseMove(c.window->button(1), QPoint(10, 10));
        QCOMPARE(c.window->textArea()->text(), QStringLiteral("Save & Exit\nnow"));
        QVERIFY(c.window->textArea()->isVisible());
        QCOMPARE(c.window->textArea()->textFormat(), Qt::PlainText);
        QVERIFY(c.window->textArea()->wordWrap());
        // The rectangle is given as left, top, right and bottom in twips: 300 / 15 = 20, 1500 / 15
        // = 100, width (3000 - 300) / 15 = 180, height (2700 - 1500) / 15 = 80.
        QCOMPARE(c.window->textArea()->geometry(), QRect(20, 100, 180, 80));
        QCOMPARE(c.window->textArea()->palette().color(QPalette::WindowText), QColor(255, 0, 128));
        QCOMPARE(c.window->textArea()->font().family(), QStringLiteral("Liberation Sans"));
        // The font takes a whole number of pixels. 10 points are 200 twips, or 13.33 pixels; 13
        // pixels are 195 twips, which is 9.75 points.
        QCOMPARE(c.window->textArea()->font().pointSizeF(), 9.75);
        QVERIFY(c.window->textArea()->font().bold());

        QTest::mouseMove(c.window->background(), QPoint(150, 5));
        QCOMPARE(c.window->textArea()->text(), QStringLiteral("Pick & choose"));
        QTest::mouseMove(c.window->button(0), QPoint(5, 5)); // no description
        QCOMPARE(c.window->textArea()->text(), QStringLiteral("Pick & choose"));
        QTest::mouseMove(c.window->button(1), QPoint(12, 10));
        QTest::mouseMove(c.window->textArea(), QPoint(5, 5));
        QCOMPARE(c.window->textArea()->text(), QStringLiteral("Pick & choose"));
    }

    // The placeholder is narrower than the canvas's first size; the bare strip
    // beside it is not the background and shows no hover text.
    void bareCanvasBesideThePlaceholderKeepsTheText() {
        Canvas c;
        c.buttons[0].description = "Opens the manual";
        c.model->setDefaultText("Pick one");
        c.model->setTextRect(300, 1500, 3000, 2700);
        c.model->setFirstButtonPosition(2700, 150); // 180 to 280 pixels: into the strip
        c.model->layoutCanvas();
        // There is no logo.bmp here, so the canvas stays 298 wide while the placeholder covers
        // 269; the bare strip runs from x = 269 to 297.
        QCOMPARE(c.window->size(), QSize(298, 220));

        // Button 0 starts at x = 180, so this point is at 275 in the window: on the button, and
        // already beyond the placeholder.
        QTest::mouseMove(c.window->button(0), QPoint(95, 10));
        QCOMPARE(c.window->textArea()->text(), QStringLiteral("Opens the manual"));
        // Both moves go to the window itself, right of the button's end at 280. They must leave
        // the last text alone; the move over the background after them is what restores the
        // default.
        QTest::mouseMove(c.window.get(), QPoint(285, 40));
        QTest::mouseMove(c.window.get(), QPoint(290, 60));
        QCOMPARE(c.window->textArea()->text(), QStringLiteral("Opens the manual"));
        QTest::mouseMove(c.window->background(), QPoint(260, 60));
        QCOMPARE(c.window->textArea()->text(), QStringLiteral("Pick one"));
    }

    // Only the part of a long description that the label can show is laid
    // out; the label looks the same as with the whole text.
    void aLongDescriptionShowsAsWhole() {
        Canvas c;
        QString words;
        // Numbered words make the text differ all along its length, so a line that breaks in
        // another place would change the picture.
        for (int i = 0; words.size() < 200000; ++i)
            words += QStringLiteral("word%1 ").arg(i);
        c.buttons[1].description = words.toStdString();
        c.model->setTextRect(300, 1500, 3000, 2700); // 180 x 80 pixels
        c.settings.buttonCount = 2;
        c.model->layoutCanvas();
        QTest::mouseMove(c.window->button(1), QPoint(10, 10));
        QLabel* label = c.window->textArea();
        QCOMPARE(label->size(), QSize(180, 80));
        // The limit is (height + 1) * (width + 1) characters, here 81 * 181 = 14661, far more than
        // a label of 180 x 80 pixels can show.
        QCOMPARE(label->text(), words.left(81 * 181));

        // A plain label with the whole text serves as the reference. It copies font, palette,
        // alignment and size from the real one, so the cut text is the one thing left that could
        // make the two pictures differ.
        QLabel whole(words);
        whole.setFont(label->font());
        whole.setPalette(label->palette());
        whole.setTextFormat(Qt::PlainText);
        whole.setWordWrap(true);
        whole.setAlignment(label->alignment());
        whole.resize(label->size());
        QCOMPARE(label->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 whole.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // The names are listed from bottom to top. The background is lowest and the control highest,
    // and each fill lies directly under its handle. Handle 0 and its fill come below the frame and
    // the label, the other seven pairs above them.
    void stackingOrderAndHandles() {
        Canvas c;
        QString expected = QStringLiteral("Image1 HandFill(0) Handl1(0) Shape1 Label1");
        for (int i = 1; i < 8; ++i)
            expected += QStringLiteral(" HandFill(%1) Handl1(%1)").arg(i);
        for (int k = 0; k < 20; ++k)
            expected += QStringLiteral(" LButton(%1)").arg(k);
        expected += QStringLiteral(" MinButt");
        QCOMPARE(childNames(*c.window), expected);

        // Opposite handles pull along the same line, so the shapes repeat after four: handles 0
        // and 4, top left and bottom right, share one diagonal cursor.
        const Qt::CursorShape shapes[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                          Qt::SizeBDiagCursor, Qt::SizeHorCursor};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(c.window->handle(orv::sizingHandle(i))->cursor().shape(), shapes[i % 4]);
            QVERIFY(!c.window->handle(orv::sizingHandle(i))->isVisible());
            QVERIFY(!c.window->handleFill(i)->isVisible());
        }
        QVERIFY(!c.window->textAreaFrame()->isVisible());

        // The text rectangle becomes 20, 20 to 100, 60 in pixels. A handle is 5 x 5 and centred on
        // its point, so it starts 2 pixels before it: bottom right at (98, 58), and top, whose
        // middle is x = 60, at (58, 18).
        c.model->setTextRect(300, 300, 1500, 900);
        c.model->layoutCanvas();
        QCOMPARE(c.window->handle(orv::SizingHandle::bottomRight)->geometry(), QRect(98, 58, 5, 5));
        QCOMPARE(c.window->handleFill(4)->geometry(), QRect(98, 58, 5, 5));
        QCOMPARE(c.window->handle(orv::SizingHandle::top)->geometry(), QRect(58, 18, 5, 5));
        QCOMPARE(c.window->textAreaFrame()->geometry(), QRect(20, 20, 80, 40));
    }

    void placeholderPicture_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        const QColor orange(255, 204, 102);
        const QColor grey(178, 178, 178);
        QTest::newRow("outline, top left") << QPoint(0, 0) << QColor(Qt::black);
        QTest::newRow("outline, bottom right") << QPoint(268, 220) << QColor(Qt::black);
        QTest::newRow("stripe") << QPoint(1, 1) << orange;
        QTest::newRow("next stripe") << QPoint(9, 1) << grey;
        // The upper box covers x = 42 to 227 and y = 26 to 78 with a border 4 pixels thick, so its
        // inside starts at (46, 30).
        QTest::newRow("upper box, border") << QPoint(42, 26) << orange;
        QTest::newRow("upper box, border end") << QPoint(227, 78) << orange;
        QTest::newRow("upper box, inside") << QPoint(46, 30) << grey;
        // The lower box covers x = 18 to 250 and y = 98 to 199. Its border is 3 pixels thick, so
        // the inside starts at (21, 101).
        QTest::newRow("lower box, border") << QPoint(18, 98) << orange;
        QTest::newRow("lower box, border end") << QPoint(250, 199) << orange;
        QTest::newRow("lower box, inside") << QPoint(21, 101) << grey;
        // Each box's last border pixel on every side and the stripe just
        // past it, taken where the stripe is grey; the border's inner edge.
        QTest::newRow("upper box, border left") << QPoint(42, 34) << orange;
        QTest::newRow("upper box, past its left") << QPoint(41, 34) << grey;
        QTest::newRow("upper box, border top") << QPoint(50, 26) << orange;
        QTest::newRow("upper box, past its top") << QPoint(50, 25) << grey;
        QTest::newRow("upper box, border right") << QPoint(227, 27) << orange;
        QTest::newRow("upper box, past its right") << QPoint(228, 27) << grey;
        QTest::newRow("upper box, border bottom") << QPoint(45, 78) << orange;
        QTest::newRow("upper box, past its bottom") << QPoint(45, 79) << grey;
        QTest::newRow("upper box, border inner edge") << QPoint(45, 30) << orange;
        QTest::newRow("lower box, border left") << QPoint(18, 105) << orange;
        QTest::newRow("lower box, past its left") << QPoint(17, 105) << grey;
        QTest::newRow("lower box, border top") << QPoint(25, 98) << orange;
        QTest::newRow("lower box, past its top") << QPoint(25, 97) << grey;
        QTest::newRow("lower box, border right") << QPoint(250, 100) << orange;
        QTest::newRow("lower box, past its right") << QPoint(251, 100) << grey;
        QTest::newRow("lower box, border bottom") << QPoint(20, 199) << orange;
        QTest::newRow("lower box, past its bottom") << QPoint(20, 200) << grey;
        QTest::newRow("lower box, border inner edge") << QPoint(20, 101) << orange;
    }
    void placeholderPicture() {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        const QImage picture = orv::placeholderPicture();
        QCOMPARE(picture.size(), QSize(269, 221));
        QCOMPARE(picture.pixelColor(pixel), colour);
    }

    // Both texts are drawn in black (smoothed at their edges) where they
    // belong: within the upper box, and from x = 29 on in the lower box above
    // its last baseline.
    void placeholderTextsInBlack() {
        const QImage picture = orv::placeholderPicture();
        // Counts the dark pixels of an area, edges included. All three channels must be under 64,
        // which takes in text smoothed almost to black but neither the orange (lowest channel 102)
        // nor the grey (178).
        auto blackPixels = [&](QRect area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    count += c.red() < 64 && c.green() < 64 && c.blue() < 64 ? 1 : 0;
                }
            }
            return count;
        };
        // The area is exactly the inside of the upper box, 46 to 223 and 30 to 74. The black
        // outline of the picture lies outside it and cannot add to the count.
        QVERIFY(blackPixels(QRect(QPoint(46, 30), QPoint(223, 74))) > 200);
        QVERIFY(blackPixels(QRect(QPoint(29, 105), QPoint(240, 189))) > 200);
        // Each of the lower box's five lines, above its own baseline.
        for (const int baseline : {117, 141, 157, 173, 189})
            QVERIFY2(blackPixels(QRect(QPoint(29, baseline - 9), QPoint(240, baseline))) > 40,
                     qPrintable(QString::number(baseline)));
        // The left margin and the rows under the last baseline must hold no black at all, which
        // catches text that is shifted or runs on too far.
        QCOMPARE(blackPixels(QRect(QPoint(21, 101), QPoint(27, 196))), 0);
        QCOMPARE(blackPixels(QRect(QPoint(21, 192), QPoint(247, 196))), 0);
    }

    // The frame and the fills invert the background beneath them.
    void shapesInvertWhatLiesBeneath() {
        Canvas c;
        c.addBitmap(QStringLiteral("logo.bmp"), QSize(200, 150), QColor(10, 200, 30));
        c.model->setTextRect(300, 300, 1500, 900);   // 20, 20 to 100, 60 pixels
        c.model->setFirstButtonPosition(1500, 1500); // out of the way
        // In pixels the buttons start at (100, 100) and the control at (150, 120), clear of the
        // points probed below.
        c.model->setControlPosition(2250, 1800);
        c.model->layoutCanvas();
        // The layout places the frame and the fills but this test has to show them itself, and
        // does so after the layout.
        c.window->textAreaFrame()->show();
        c.window->handleFill(0)->show(); // (18, 18), 5 x 5

        const QImage shot = c.window->grab().toImage();
        const QColor background(10, 200, 30);
        // Each channel is 255 less the background's: 245, 55, 225. On a background of one colour a
        // pixel is therefore either plain or inverted, which tells how often it was drawn over.
        const QColor inverted(245, 55, 225);
        QCOMPARE(shot.pixelColor(5, 5), background);
        QCOMPARE(shot.pixelColor(18, 18), inverted);   // fill
        QCOMPARE(shot.pixelColor(22, 22), inverted);   // fill inside the frame
        // The fill covers 18 to 22 both ways and the frame's left edge is x = 20, so both invert
        // this pixel and the background returns. The result is the same whichever of the two is
        // drawn first.
        QCOMPARE(shot.pixelColor(20, 22), background); // fill over the frame: inverted twice
        QCOMPARE(shot.pixelColor(30, 30), background); // inside the frame
        QCOMPARE(shot.pixelColor(50, 20), inverted);   // frame, top edge
        QCOMPARE(shot.pixelColor(99, 40), inverted);   // frame, right edge
        QCOMPARE(shot.pixelColor(99, 21), inverted);   // its first pixel below the top edge
        // The frame is one pixel thick and its right and bottom edges meet here. If both drew the
        // corner it would be inverted twice and show as a gap.
        QCOMPARE(shot.pixelColor(99, 59), inverted);   // the corner: inverted once only
        QCOMPARE(shot.pixelColor(50, 59), inverted);   // frame, bottom edge
        QCOMPARE(shot.pixelColor(50, 40), background);
    }
};

ORV_WINDOW_TEST(CanvasWindowTest)
#include "canvas_window_qtest.moc"
