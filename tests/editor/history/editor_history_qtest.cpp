/*
 * Checks undo and redo through the editor's real Qt windows, with key presses, scroll bar drags,
 * typing and modal dialogs. Each test builds its own editor, changes the menu through the widgets
 * and then compares the model's values and step counts with what the widgets show. Key tests first
 * make the target window active, since focus decides which widget takes the keys. A modal dialog
 * holds up the call that opens it, so its answer has to be set up before the click.
 */
#include "tests/editor/editor_windows_fixture.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/window_test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace orv;
using namespace orv::testing;

namespace {

// The editor with its real windows on a two-button menu over a background
// whose one orange point the colour picks find.
struct HistoryEditor : WindowedEditor {
    HistoryEditor() : WindowedEditor(greyWithOrangePoint()) {}
    // Shows `window`, makes it the active one and says whether it became so.
    static bool activate(QWidget* window) {
        // Activation is granted by the window system some time after the request, so the result
        // comes from waiting for it. Callers verify it, because keys sent to an inactive window
        // would make later checks fail for the wrong reason.
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }
    // A drag of HScroll1's thumb from the menu's 2 buttons to `to`, released there.
    void dragCount(int to) {
        auto* count = find<QScrollBar>("HScroll1");
        // While the slider is down the positions belong to one gesture, and releasing it ends the
        // step. For `to` = 9 the thumb passes 3, 4 and so on up to 9, seven moves that one undo
        // must take back together.
        count->setSliderDown(true);
        for (int value = 3; value <= to; ++value)
            count->setSliderPosition(value);
        count->setSliderDown(false);
    }
    // Reads the model and not the scroll bar, so the tests can check separately that the widgets
    // follow.
    int count() const { return model->panel().settings().buttonCount; }
};

} // namespace

// Qt Test runs a slot once for each row made by the slot of the same name ending in _data, and the
// column names there must match those in QFETCH. Slots without such a partner run once.
class EditorHistoryTest : public QObject {
    Q_OBJECT

  private slots:
    void keysUndoAndRedoAScrollBarDrag_data() {
        QTest::addColumn<bool>("onCanvas");
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("panel, Ctrl+Y") << false << int(Qt::Key_Y) << ctrl;
        QTest::newRow("panel, Ctrl+Shift+Z") << false << int(Qt::Key_Z) << ctrlShift;
        QTest::newRow("canvas, Ctrl+Y") << true << int(Qt::Key_Y) << ctrl;
        QTest::newRow("canvas, Ctrl+Shift+Z") << true << int(Qt::Key_Z) << ctrlShift;
    }
    void keysUndoAndRedoAScrollBarDrag() {
        QFETCH(bool, onCanvas);
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        HistoryEditor e;
        QWidget* window = onCanvas ? static_cast<QWidget*>(&e.windows->canvas())
                                   : static_cast<QWidget*>(&e.panel());
        QVERIFY(HistoryEditor::activate(window));
        auto* count = e.find<QScrollBar>("HScroll1");
        auto* label = e.find<QLabel>("Label2");
        auto* fourth = e.windows->canvas().button(3);
        e.dragCount(9);
        // One single step after the drag has ended, from 9 to 10, makes a second step. The undos
        // below therefore pass 9 and then go straight to 2.
        count->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(e.count(), 10);
        // Cleared here so that the check after the undos proves that undoing marks the menu as
        // modified by itself.
        e.model->flags().modified = false;

        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.count(), 9);
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        // The whole drag is one step.
        QCOMPARE(e.count(), 2);
        QCOMPARE(count->value(), 2);
        QCOMPARE(label->text(), QString("2"));
        // Button index 3 shows only with a count of at least 4. isVisibleTo asks about the button
        // relative to the canvas, so the answer does not depend on whether the canvas window
        // itself is shown, which matters in the panel rows.
        QVERIFY(!fourth->isVisibleTo(&e.windows->canvas()));
        QVERIFY(e.model->flags().modified);
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier); // nothing left
        QCOMPARE(e.count(), 2);

        // The table holds key and modifiers as plain int, so they are turned back into Qt types
        // here. A single redo leads from 2 to 9, not to 10.
        QTest::keyClick(window, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(e.count(), 9);
        QCOMPARE(count->value(), 9);
        QCOMPARE(label->text(), QString("9"));
        QVERIFY(fourth->isVisibleTo(&e.windows->canvas()));
        // Nothing was added to the panel to do it.
        QCOMPARE(e.panel().windowTitle(), QString("Menu Editor - Orvanta"));
    }

    // In a text box the keys take the menu's steps, not the box's letters.
    void keysInATextBoxTakeTheMenusSteps_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<std::string>("before");
        QTest::newRow("menu caption") << "Text6" << std::string("Test Menu");
        QTest::newRow("bitmap name") << "Text1" << std::string("back.bmp");
        QTest::newRow("INI name") << "Text5" << std::string("orvamenu.ini");
    }
    void keysInATextBoxTakeTheMenusSteps() {
        QFETCH(QString, box);
        QFETCH(std::string, before);
        HistoryEditor e;
        QVERIFY(HistoryEditor::activate(&e.panel()));
        e.dragCount(4);
        auto* text = e.panel().findChild<QLineEdit*>(box);
        text->setFocus();
        // Puts the cursor at the end with nothing selected, so the letters are added to the old
        // text instead of replacing it.
        text->end(false);
        QTest::keyClicks(text, "xy");
        const QString typed = text->text();
        QCOMPARE(typed, QString::fromStdString(before) + "xy");

        // The history holds the drag from 2 to 4 and then the typing. The first undo removes "xy"
        // as a whole and leaves the count at 4, the second takes the count to 2.
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text->text(), QString::fromStdString(before));
        QCOMPARE(e.count(), 4);
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.count(), 2);
        QCOMPARE(text->text(), QString::fromStdString(before));
        // Each of the two redo keys brings back one step: Ctrl+Y the count of 4, Ctrl+Shift+Z the
        // typed text.
        QTest::keyClick(text, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e.count(), 4);
        QCOMPARE(text->text(), typed);
        QVERIFY(!e.model->history().canRedo());
    }

    // Other keys with Z or Y stay the box's own: no step is taken or undone.
    void otherKeysStayTheBoxs_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const auto row = [](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::newRow(name) << int(key) << int(modifiers);
        };
        row("Shift+Z", Qt::Key_Z, Qt::ShiftModifier);
        row("Y", Qt::Key_Y, Qt::NoModifier);
        row("Ctrl+Alt+Z", Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        row("Ctrl+Meta+Z", Qt::Key_Z, Qt::ControlModifier | Qt::MetaModifier);
        row("Ctrl+Alt+Y", Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
        row("Ctrl+Shift+Y", Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
        row("Ctrl+X", Qt::Key_X, Qt::ControlModifier);
    }
    void otherKeysStayTheBoxs() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        HistoryEditor e;
        QVERIFY(HistoryEditor::activate(&e.panel()));
        e.dragCount(4);
        // Leaves nothing to undo and one step to redo. A key wrongly taken as redo would change
        // the count, and a newly recorded step would clear the redo, so the checks below notice
        // both.
        e.model->undo();
        auto* caption = e.find<QLineEdit>("Text6");
        caption->setFocus();
        // With no selection Ctrl+X has nothing to cut, and a key that types a letter can only add
        // it after "Test Menu". That is why the check below looks at the start of the text.
        caption->deselect();
        caption->end(false);
        QTest::keyClick(caption, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(caption->text().startsWith("Test Menu"));
        QCOMPARE(e.count(), 2);
        QVERIFY(e.model->history().canRedo());
        QVERIFY(!e.model->history().canUndo());
    }

    // Typing is one step when it ends: focus leaving the box ends it.
    void typingIsOneStepEndedByLeavingTheBox() {
        HistoryEditor e;
        QVERIFY(HistoryEditor::activate(&e.panel()));
        auto* caption = e.find<QLineEdit>("Text6");
        caption->setFocus();
        caption->selectAll();
        QTest::keyClicks(caption, "Tour");
        QCOMPARE(e.model->history().undoSteps(), std::size_t(0));
        // Moving the focus to another box records the four typed letters as one step; until then
        // the history is still empty.
        e.find<QLineEdit>("Text1")->setFocus();
        QCOMPARE(e.model->history().undoSteps(), std::size_t(1));
        e.model->undo();
        QCOMPARE(caption->text(), QString("Test Menu"));
        // The canvas window takes its title from the menu caption, so the undo has to reach both
        // windows.
        QCOMPARE(e.windows->canvas().windowTitle(), QString("Test Menu"));
    }

    void dialogStepsAreOneStepEach() {
        HistoryEditor e;
        // A cancelled Button Properties is no step.
        answerNextModal([](QWidget* modal) {
            modal->findChild<QLineEdit*>("Text1(0)")->setText("Not kept");
            modal->findChild<QPushButton*>("Command3")->click();
        });
        e.windows->canvas().button(1)->click();
        QVERIFY(!e.model->history().canUndo());

        // A colour pick is one.
        answerNextModal([](QWidget* modal) {
            // The point at (10, 10) is the only orange one of the grey bitmap. Its colour differs
            // from the black the menu starts with, so the pick changes something and is recorded.
            QTest::mousePress(modal->findChild<QLabel*>("Picture1"), Qt::LeftButton, {},
                              QPoint(10, 10));
        });
        e.find<QPushButton>("Command8")->click();
        QCOMPARE(e.model->history().undoSteps(), std::size_t(1));

        // So is an OK of Format Text Area, whatever was changed in it.
        answerNextModal([](QWidget* modal) {
            modal->findChild<QPlainTextEdit*>("Text1")->setPlainText("Hello");
            modal->findChild<QPushButton*>("Command1")->click();
        });
        QTest::mouseDClick(e.windows->canvas().textArea(), Qt::LeftButton);
        QCOMPARE(e.model->history().undoSteps(), std::size_t(2));
        QCOMPARE(e.windows->canvas().textArea()->text(), QString("Hello"));

        // Steps come back last first: this undo restores the text, the next one the colour.
        e.model->undo();
        QCOMPARE(e.model->canvas().state().defaultText, std::string("Welcome"));
        QCOMPARE(e.windows->canvas().textArea()->text(), QString("Welcome"));
        e.model->undo();
        const CanvasState& s = e.model->canvas().state();
        QCOMPARE(QColor(s.labelRed, s.labelGreen, s.labelBlue), QColor(0, 0, 0));
        // Read from the label's palette, to show that the widget was recoloured and not only the
        // model's numbers.
        const QColor shown = e.windows->canvas().textArea()->palette().color(QPalette::WindowText);
        QCOMPARE(shown, QColor(0, 0, 0));
    }
};

// The class with Q_OBJECT is declared in this source file, so the code moc generates for it has to
// be included here, after the class.
ORV_WINDOW_TEST(EditorHistoryTest)
#include "editor_history_qtest.moc"
