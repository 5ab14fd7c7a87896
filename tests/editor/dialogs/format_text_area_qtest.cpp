/*
 * Tests the Format Text Area window with real Qt widgets on top of the model, the canvas and a
 * started editor. Clicks, keys and slider moves go in through the widgets; the results are read
 * from the sample and swatch while the window is open, and from the canvas state after OK or
 * Cancel. The input box and messages are not real windows: they go through the fixture's scripted
 * layer, whose answers must be set before the button is clicked. One test also saves the menu and
 * looks at the bytes written.
 */
#include "editor/dialogs/format_text_area_window.h"
#include "tests/editor/editor_test_fixture.h"
#include "tests/support/thumb_drag.h"
#include "tests/support/window_test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using namespace orv;
using namespace orv::testing;

namespace {

// A started editor whose text area shows "Hover" in 9.75-point italic text
// of colour 20, 40, 60, with the default text "Welcome" and "here" on two
// lines; Format Text Area open on it.
struct Dialog {
    Dialog() {
        f.writeMenu("orvamenu.ini", menuLines(1));
        f.startEditor();
        canvas().setTextFont(10, false, true, false);
        canvas().setTextColour(20, 40, 60);
        canvas().setDefaultText("Welcome\r\nhere");
        canvas().showText("Hover");
        // Reset before the dialog is made, so that the tests see only what the dialog itself
        // changes or shows.
        f.model->flags().modified = false;
        f.layer.shown.clear();
        model = std::make_unique<FormatTextAreaModel>(f.layer, canvas(), f.model->flags());
        window = std::make_unique<FormatTextAreaWindow>(*model, 15);
        window->show();
    }
    CanvasModel& canvas() { return f.model->canvas(); }
    const CanvasState& state() { return f.model->canvas().state(); }

    // The order of these three matters. The window is built on the model and the model on the
    // fixture's layer, canvas and flags; members are destroyed in reverse, so the window goes
    // first and the fixture last.
    EditorFixture f;
    std::unique_ptr<FormatTextAreaModel> model;
    std::unique_ptr<FormatTextAreaWindow> window;
};

} // namespace

class FormatTextAreaTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheControlsAtTheirPlaces() {
        Dialog d;
        FormatTextAreaWindow& w = *d.window;
        QCOMPARE(w.windowTitle(), QString("Format Text Area"));
        QCOMPARE(w.size(), QSize(337, 306));
        // geometry() is relative to the parent widget, so controls inside a group box are measured
        // from that box; this is how Text1 and Combo1 can both stand at 8, 24. A null text means
        // that the control's text is not compared.
        const struct {
            const char* name;
            QRect geometry;
            const char* text;
        } controls[] = {
            {"Label1", {8, 8, 65, 17}, "Default Text"},
            {"Text1", {8, 24, 217, 73}, nullptr},
            {"FrameSize", {240, 8, 89, 57}, "Size"},
            {"Combo1", {8, 24, 73, 21}, nullptr},
            {"FrameStyle", {240, 72, 89, 89}, "Style"},
            {"oStyle(0)", {8, 16, 73, 17}, "Normal"},
            {"oStyle(1)", {8, 32, 73, 17}, "Bold"},
            {"oStyle(2)", {8, 48, 73, 17}, "Italic"},
            {"oStyle(3)", {8, 64, 73, 17}, "Both"},
            {"FrameColour", {8, 104, 217, 81}, "Text Color"},
            {"Component(0)", {8, 24, 17, 17}, nullptr},
            {"SlideClr(0)", {24, 24, 81, 17}, nullptr},
            {"Command3(0)", {104, 24, 17, 17}, "..."},
            {"Component(1)", {8, 40, 17, 17}, nullptr},
            {"SlideClr(1)", {24, 40, 81, 17}, nullptr},
            {"Command3(1)", {104, 40, 17, 17}, "..."},
            {"Component(2)", {8, 56, 17, 17}, nullptr},
            {"SlideClr(2)", {24, 56, 81, 17}, nullptr},
            {"Command3(2)", {104, 56, 17, 17}, "..."},
            {"Label2", {136, 24, 73, 17}, "Current Color"},
            {"Shape2", {136, 40, 73, 33}, nullptr},
            {"Check1", {240, 168, 97, 17}, "Underline"},
            {"FrameSample", {8, 192, 321, 73}, "Sample"},
            {"Sample", {8, 16, 305, 49}, nullptr},
            {"Command1", {112, 272, 105, 25}, "&OK"},
            {"Command2", {224, 272, 105, 25}, "&Cancel"},
        };
        for (const auto& c : controls) {
            auto* control = w.findChild<QWidget*>(c.name);
            QVERIFY2(control, c.name);
            QCOMPARE(control->geometry(), c.geometry);
            if (!c.text)
                continue;
            // Push buttons, radio buttons and the check box share QAbstractButton; labels and
            // group boxes each need their own accessor.
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                QCOMPARE(button->text(), QString(c.text));
            else if (auto* label = qobject_cast<QLabel*>(control))
                QCOMPARE(label->text(), QString(c.text));
            else if (auto* frame = qobject_cast<QGroupBox*>(control))
                QCOMPARE(frame->title(), QString(c.text));
        }
        const QColor pure[] = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w.findChild<QWidget*>(QString("Component(%1)").arg(i))
                         ->palette()
                         .color(QPalette::Window),
                     pure[i]);
            // The range matches a colour component. A page step of 1 makes a click beside the
            // thumb move the value as little as an arrow does.
            QCOMPARE(w.componentSlider(i)->minimum(), 0);
            QCOMPARE(w.componentSlider(i)->maximum(), 255);
            QCOMPARE(w.componentSlider(i)->singleStep(), 1);
            QCOMPARE(w.componentSlider(i)->pageStep(), 1);
        }
        // One entry for each whole size from 4 to 72: 72 - 4 + 1 = 69.
        QCOMPARE(w.sizeList()->count(), 69);
        QCOMPARE(w.sizeList()->itemText(0), QString("4"));
        QCOMPARE(w.sizeList()->itemText(68), QString("72"));
        QVERIFY(!w.sizeList()->isEditable());
        QCOMPARE(w.sampleLabel()->font().family(), QString("Liberation Sans"));
    }

    void opensOnTheTextAreasFormat() {
        Dialog d;
        FormatTextAreaWindow& w = *d.window;
        QCOMPARE(w.sizeList()->currentText(), QString("10")); // 9.75 rounds to 10
        QVERIFY(w.styleOption(2)->isChecked());
        QVERIFY(!w.styleOption(0)->isChecked());
        QVERIFY(!w.underlineBox()->isChecked());
        QCOMPARE(w.componentSlider(0)->value(), 20);
        QCOMPARE(w.componentSlider(1)->value(), 40);
        QCOMPARE(w.componentSlider(2)->value(), 60);
        // The canvas keeps "\r\n" between lines, while the text box gives "\n".
        QCOMPARE(w.defaultTextBox()->toPlainText(), QString("Welcome\nhere"));
        QCOMPARE(w.sampleLabel()->text(), QString("Hover"));
        const QFont font = w.sampleLabel()->font();
        QCOMPARE(font.pointSizeF(), 9.75);
        QVERIFY(font.italic());
        QVERIFY(!font.bold());
        QCOMPARE(w.sampleLabel()->palette().color(QPalette::WindowText), QColor(20, 40, 60));
        QCOMPARE(w.swatch()->palette().color(QPalette::Window), QColor(20, 40, 60));
    }

    void italicOnlyStaysItalicAfterOk() {
        Dialog d;
        // Nothing is touched before OK, so this covers the whole way round: 9.75 selects "10", and
        // "10" gives 9.75 again on the screen.
        d.window->okButton()->click();
        QVERIFY(!d.window->isVisible());
        QVERIFY(d.state().font.italic);
        QVERIFY(!d.state().font.bold);
        QCOMPARE(d.state().font.size, 9.75f);
    }

    void theSampleFollowsEveryControl() {
        Dialog d;
        FormatTextAreaWindow& w = *d.window;
        // The list is not editable, so setCurrentText selects the entry with that text, and the
        // window gets the change as it would from a user's choice.
        w.sizeList()->setCurrentText("14");
        QTest::mouseClick(w.styleOption(3), Qt::LeftButton);
        QTest::mouseClick(w.underlineBox(), Qt::LeftButton);
        // triggerAction does what an arrow or page click does. It moves red from 20 to 21 and
        // green from 40 to 39, and blue stays at 60.
        w.componentSlider(0)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        w.componentSlider(1)->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(w.componentSlider(0)->value(), 21); // arrow and page steps of 1
        QCOMPARE(w.componentSlider(1)->value(), 39);
        const QFont font = w.sampleLabel()->font();
        QCOMPARE(font.pointSizeF(), 14.25); // 19 pixels
        QVERIFY(font.bold());
        QVERIFY(font.italic());
        QVERIFY(font.underline());
        QCOMPARE(w.sampleLabel()->palette().color(QPalette::WindowText), QColor(21, 39, 60));
        QCOMPARE(w.swatch()->palette().color(QPalette::Window), QColor(21, 39, 60));
        // Typing a new default text leaves the sample as it is.
        w.defaultTextBox()->setPlainText("Other");
        QCOMPARE(w.sampleLabel()->text(), QString("Hover"));
    }

    void aDraggedThumbChangesTheColourOnlyOnRelease() {
        Dialog d;
        FormatTextAreaWindow& w = *d.window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < 3; ++i) {
            QScrollBar* bar = w.componentSlider(i);
            // Taken again in each round, because the rounds share one dialog and the earlier ones
            // have already changed other components.
            const QColor before = w.swatch()->palette().color(QPalette::Window);
            const int value = bar->value();
            // The callback's checks are about the state while the button is still down:
            // sliderPosition() has moved on, but value(), which the colour follows, has not.
            dragThumb(bar, 20, [&] {
                // The thumb follows the pointer, the colour does not yet.
                QVERIFY(bar->sliderPosition() > value);
                QCOMPARE(bar->value(), value);
                QCOMPARE(w.swatch()->palette().color(QPalette::Window), before);
                QCOMPARE(w.sampleLabel()->palette().color(QPalette::WindowText), before);
            });
            QVERIFY(bar->value() > value);
            // On release the value catches up with the thumb, and the colour with the value.
            QCOMPARE(bar->value(), bar->sliderPosition());
            // Built from the colour before the drag with one component replaced, so a drag that
            // disturbed another component would fail here.
            QColor after = before;
            if (i == 0)
                after.setRed(bar->value());
            else if (i == 1)
                after.setGreen(bar->value());
            else
                after.setBlue(bar->value());
            QCOMPARE(w.swatch()->palette().color(QPalette::Window), after);
            QCOMPARE(w.sampleLabel()->palette().color(QPalette::WindowText), after);
        }
    }

    void theInputBoxProposesTheCanvasValueNotTheMovedSlider() {
        Dialog d;
        FormatTextAreaWindow& w = *d.window;
        // The slider now says 100 but the canvas still holds 20, as nothing is written to it
        // before OK. The input box must propose the 20, and the empty answer must leave the slider
        // at 100.
        w.componentSlider(0)->setValue(100);
        d.f.layer.inputs = {""};
        w.componentButton(0)->click();
        QCOMPARE(d.f.layer.lastInputDefault, std::string("20"));
        QCOMPARE(w.componentSlider(0)->value(), 100);

        // 13.5 rounds to the even 14. The swatch changes at once, with green and blue as they
        // were.
        d.f.layer.inputs = {"13.5"};
        w.componentButton(0)->click();
        QCOMPARE(w.componentSlider(0)->value(), 14);
        QCOMPARE(w.swatch()->palette().color(QPalette::Window), QColor(14, 40, 60));

        // A refused answer leaves blue at 60 and adds a message after the input box, so the
        // message is the last thing shown; the dialog stays open.
        d.f.layer.inputs = {"abc"};
        w.componentButton(2)->click();
        QCOMPARE(w.componentSlider(2)->value(), 60);
        QCOMPARE(d.f.layer.shown.back().text,
                 std::string("Entry must be a number between 0 and 255."));
        QVERIFY(w.isVisible());
    }

    void okWritesTheFormatAndTheDefaultTextBack() {
        Dialog d;
        FormatTextAreaWindow& w = *d.window;
        w.sizeList()->setCurrentText("12");
        QTest::mouseClick(w.styleOption(1), Qt::LeftButton);
        QTest::mouseClick(w.underlineBox(), Qt::LeftButton);
        w.componentSlider(1)->setValue(128);
        // Emptied first, because the box opens with "Welcome" and "here" and the typed text has to
        // stand alone.
        w.defaultTextBox()->clear();
        w.defaultTextBox()->setFocus();
        QTest::keyClicks(w.defaultTextBox(), "first");
        QTest::keyClick(w.defaultTextBox(), Qt::Key_Return);
        QTest::keyClicks(w.defaultTextBox(), "second");
        // Return must start a new line in the text box and not press OK, so the window has to be
        // open still.
        QVERIFY(w.isVisible());
        w.okButton()->click();
        QVERIFY(!w.isVisible());
        const CanvasState& s = d.state();
        QCOMPARE(s.font.size, 12.0f);
        QVERIFY(s.font.bold);
        QVERIFY(!s.font.italic);
        QVERIFY(s.font.underline);
        QCOMPARE(s.textGreen, 128);
        // The line break typed as Return is stored as "\r\n", the form the canvas uses.
        QCOMPARE(s.defaultText, std::string("first\r\nsecond"));
        QCOMPARE(s.labelText, std::string("first\r\nsecond"));
        QCOMPARE(s.labelGreen, 128);
        QVERIFY(d.f.model->flags().modified);

        d.f.model->saveMenu();
        // The saved file holds the default text on one line, with the byte B6 where the line break
        // was. Below it come the size, then bold, italic and underline as True, False and True,
        // then red, green and blue. The leading "\r\n" makes sure that the text starts its line.
        const std::string saved = readBytes(d.f.path("orvamenu.ini"));
        // The escape \xB6 ends at the "s" because that is not a hexadecimal digit. A second line
        // starting with a digit or a letter from a to f would be read into the escape, so such a
        // text needs the literal split there.
        QVERIFY(saved.find(
                    "\r\nfirst\xB6second\r\n12\r\nTrue\r\nFalse\r\nTrue\r\n20\r\n128\r\n60\r\n") !=
                std::string::npos);
    }

    void cancelChangesNothingAfterTheSampleChanged() {
        Dialog d;
        FormatTextAreaWindow& w = *d.window;
        // Every kind of control is changed before Cancel, so that a change written to the canvas
        // early, instead of on OK, would be found below.
        w.sizeList()->setCurrentText("30");
        QTest::mouseClick(w.styleOption(3), Qt::LeftButton);
        QTest::mouseClick(w.underlineBox(), Qt::LeftButton);
        w.componentSlider(0)->setValue(200);
        w.defaultTextBox()->setPlainText("Changed");
        w.cancelButton()->click();
        QVERIFY(!w.isVisible());
        const CanvasState& s = d.state();
        QCOMPARE(s.font.size, 9.75f);
        QVERIFY(!s.font.bold);
        QVERIFY(s.font.italic);
        QVERIFY(!s.font.underline);
        QCOMPARE(s.textRed, 20);
        // The label's own colour and text are checked beside the text area's, because OK writes
        // both.
        QCOMPARE(s.labelRed, 20);
        QCOMPARE(s.defaultText, std::string("Welcome\r\nhere"));
        QCOMPARE(s.labelText, std::string("Hover"));
        QVERIFY(!d.f.model->flags().modified);
    }

    void standsCentredFivePixelsFromTheRightEdge() {
        Dialog d;
        // The frame is counted in the placing, so the check waits until the window is on the
        // screen with its frame.
        QVERIFY(QTest::qWaitForWindowExposed(d.window.get()));
        QCoreApplication::processEvents(); // the place taken again once shown
        // 337 x 306 pixels and the offscreen platform's 2-pixel frame.
        QCOMPARE(d.window->frameGeometry(), QRect(1024 - 341 - 5, (768 - 310) / 2, 341, 310));
    }

    // With ORV_SCREENSHOT_DIR set, saves the window with a "..." button
    // focused, to be read to the end of every text.
    void screenshot() {
        const QString target = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
        if (target.isEmpty())
            QSKIP("ORV_SCREENSHOT_DIR is not set");
        Dialog d;
        d.window->activateWindow();
        // A widget gets the keyboard focus only in an active window, so the wait has to come
        // before setFocus.
        QVERIFY(QTest::qWaitForWindowActive(d.window.get()));
        d.window->findChild<QPushButton*>("Command3(1)")->setFocus();
        // save() does not make the folder; it returns false if the folder is missing, and the test
        // fails.
        QVERIFY(d.window->grab().save(target + "/format_text_area.png"));
    }
};

ORV_WINDOW_TEST(FormatTextAreaTest)
#include "format_text_area_qtest.moc"
