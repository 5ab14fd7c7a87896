/*
 * Runs the real panel and canvas windows against a scripted window layer. Most tests start an
 * Editor, find controls by object name, send them clicks, keys or values, and then compare the
 * widgets with the model behind them. Questions are answered from `layer.answers`, which must be
 * filled before the action that asks, and what was shown is read from `layer.shown`. Tests that
 * enter the main loop clear the global quit request before and after, and set a timer so that a
 * loop nothing ends still returns, with code 7.
 */
#include "core/menu_file.h"
#include "platform/system/quit_request.h"
#include "tests/editor/editor_windows_fixture.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <filesystem>
#include <memory>

using orv::testing::ScriptedWindowLayer;

// Qt Test runs the private slots as tests, and a slot ending in `_data` supplies the rows for the
// one it is named after. QFETCH reads a column by its name and type, so both must agree with
// addColumn.
class PanelWindowTest : public QObject {
    Q_OBJECT

  private:
    // A started editor on an empty program directory that has been used
    // before, with its windows.
    struct Editor : orv::testing::WindowedEditor {
        // The empty callback adds nothing to the directory. A test that needs files puts them
        // there once the editor runs, as the one typing a bitmap name does with addBackdrop.
        Editor() : WindowedEditor([](orv::testing::EditorFixture&) {}) {}
    };

  private slots:
    // A close requested while start-up still yields, before the main loop
    // runs, must still end the editor.
    void closingThePanelDuringStartUpEndsTheEditor_data() {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("closed by its frame") << false;
        QTest::newRow("Exit clicked") << true;
    }
    // Builds model and windows by hand because an Editor comes already started, and here the close
    // has to fall inside start-up itself.
    void closingThePanelDuringStartUpEndsTheEditor() {
        QFETCH(bool, byExit);
        QTemporaryDir dir;
        ScriptedWindowLayer layer;
        orv::EditorModel model(layer, dir.path().toStdString(), 15);
        orv::EditorWindows windows(model);
        // This connection is what turns a closed panel into a quit request, so the test also
        // depends on the signal being sent this early.
        QObject::connect(&windows.panel(), &orv::PanelWindow::closed, [] { orv::requestQuit(); });
        int closes = 0;
        // Runs at the yields of start-up. It waits for the panel to be visible and acts once;
        // `closes` is raised before the close, so that a yield during the close returns at the
        // check instead of closing again.
        layer.onYield = [&] {
            if (!windows.panel().isVisible() || closes > 0)
                return;
            ++closes;
            if (byExit)
                windows.panel().findChild<QPushButton*>("Command1")->click();
            else
                windows.panel().close();
        };
        // Cleared before start-up, not after it: the request under test is made during the call
        // below, and a later clear would wipe it out.
        orv::clearQuitRequest();
        // Start-up still reports `running` although its panel was closed on the way; the pending
        // request is what ends the editor afterwards.
        QCOMPARE(model.editorStartUp(std::nullopt, [] { return false; }),
                 orv::StartUpOutcome::running);
        QCOMPARE(closes, 1);
        QVERIFY(!windows.panel().isVisible());

        // Were the request dropped, the loop would run until this timer.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
        // The exit code and the clock check the same thing twice: the guard would return 7 after
        // 5000 ms, whereas a request that was kept returns 0 well before 4000.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(orv::runUntilQuit(), 0);
        QVERIFY(clock.elapsed() < 4000);
        orv::clearQuitRequest();
    }

    // Rectangles are x, y, width and height in pixels, measured from the parent named in the row.
    // Option2(1) at (96, 16) in Frame5, itself at (8, 296), thus stands at (104, 312) on the
    // panel.
    void controlsStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("pixels");
        const QString panel = "PanelWindow";
        // The control's name doubles as the row's name, so a failure names the control.
        const auto row = [](const char* name, const QString& parent, QRect pixels) {
            QTest::newRow(name) << QString(name) << parent << pixels;
        };
        // 15 twips make one pixel.
        row("Label1", panel, {8, 8, 121, 17});
        row("Label2", panel, {144, 8, 57, 17});
        row("HScroll1", panel, {8, 24, 193, 17});
        row("Label3", panel, {8, 52, 121, 17});
        row("Label4", panel, {152, 52, 49, 17});
        row("HScroll2", panel, {8, 68, 193, 17});
        row("Label5", panel, {8, 96, 121, 17});
        row("Label6", panel, {152, 96, 49, 17});
        row("HScroll3", panel, {8, 112, 193, 17});
        row("Label11", panel, {8, 140, 121, 17});
        row("Label12", panel, {152, 140, 49, 17});
        row("HScroll4", panel, {8, 156, 193, 17});
        row("Label7", panel, {8, 184, 121, 17});
        row("Label8", panel, {152, 184, 49, 17});
        row("Text1", panel, {8, 200, 193, 19});
        row("Label14", panel, {8, 225, 193, 17});
        row("Text6", panel, {8, 241, 193, 19});
        row("Check1", panel, {8, 264, 193, 17});
        row("Frame5", panel, {8, 296, 193, 69});
        row("Option2(0)", "Frame5", {8, 16, 73, 17});
        row("Option2(1)", "Frame5", {96, 16, 81, 17});
        row("Combo1", "Frame5", {8, 36, 177, 21});
        row("Command8", panel, {8, 400, 193, 17});
        row("Label13", panel, {8, 432, 81, 17});
        row("Check2", panel, {80, 432, 65, 17});
        row("Command7", panel, {144, 436, 57, 33});
        row("Text5", panel, {8, 448, 129, 19});
        row("Frame1", panel, {8, 476, 65, 73});
        row("Frame2", panel, {80, 476, 65, 73});
        row("Option1(1)", "Frame2", {8, 16, 17, 17});
        row("Option1(2)", "Frame2", {40, 16, 17, 17});
        row("Option1(0)", "Frame2", {24, 32, 17, 17});
        row("Option1(3)", "Frame2", {8, 48, 17, 17});
        row("Option1(4)", "Frame2", {40, 48, 17, 17});
        row("Command2", panel, {152, 476, 49, 33});
        row("Command1", panel, {152, 516, 49, 33});
        // The information frame shares its top left corner with Label1 and HScroll1's column and
        // reaches down to 8 + 545 = 553, over the other controls, which is why it has to be hidden
        // while they are in use.
        row("Frame4", panel, {8, 8, 193, 545});
        row("Text4", "Frame4", {8, 16, 177, 441});
        row("DoneReading", "Frame4", {8, 464, 177, 25});
        row("ViewHelp", "Frame4", {8, 488, 177, 25});
    }

    void controlsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, pixels);
        Editor editor;
        QCOMPARE(editor.panel().size(), QSize(210, 558));
        // The lookup goes by object name through all levels of children, so a control in the wrong
        // frame is still found; the parent check below is what notices it.
        const auto* control = editor.panel().findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), pixels);
    }

    // These are the values before the author touches anything. Other tests build on them: setting
    // the count to 2 or more is a real change because it starts at 1, and a page step moves it by
    // 2.
    void controlsShowTheirStartValues() {
        Editor editor;
        QCOMPARE(editor.panel().windowTitle(), QString("Menu Editor - Orvanta"));
        QCOMPARE(editor.find<QLabel>("Label2")->text(), QString("1"));
        QCOMPARE(editor.find<QLabel>("Label4")->text(), QString("5"));
        QCOMPARE(editor.find<QLabel>("Label6")->text(), QString("100"));
        QCOMPARE(editor.find<QLabel>("Label12")->text(), QString("25"));
        const auto* count = editor.find<QScrollBar>("HScroll1");
        QCOMPARE(count->minimum(), 1);
        QCOMPARE(count->maximum(), 20);
        QCOMPARE(count->pageStep(), 2);
        QCOMPARE(editor.find<QScrollBar>("HScroll3")->pageStep(), 20);
        QCOMPARE(editor.find<QLineEdit>("Text1")->text(), QString("logo.bmp"));
        QCOMPARE(editor.find<QLineEdit>("Text5")->text(), QString("orvamenu.ini"));
        QCOMPARE(editor.find<QLineEdit>("Text6")->text(), QString());
        // Neither orientation is ticked at the start, and the style list has no current entry
        // (-1), while a position option is chosen.
        QVERIFY(!editor.find<QRadioButton>("Option2(0)")->isChecked());
        QVERIFY(!editor.find<QRadioButton>("Option2(1)")->isChecked());
        QVERIFY(editor.find<QRadioButton>("Option1(0)")->isChecked());
        const auto* styles = editor.find<QComboBox>("Combo1");
        QCOMPARE(styles->count(), 15);
        QCOMPARE(styles->currentIndex(), -1);
        QCOMPARE(styles->itemText(13), QString("Spill Out, Bottom Up"));
        // Qt takes a single "&" in a title as a shortcut mark; the doubled one is drawn as one
        // ampersand.
        QCOMPARE(editor.find<QGroupBox>("Frame5")->title(),
                 QString("Button Orientation && Animation"));
        QVERIFY(editor.find<QPushButton>("Command2")->isDefault());
        QVERIFY(!editor.find<QGroupBox>("Frame4")->isVisible());
        QVERIFY(editor.find<QPlainTextEdit>("Text4")->toPlainText().startsWith(
            "Buttons that have no link associated with them"));
    }

    void thePanelStandsAtTheLeftEdgeCentred() {
        Editor editor;
        // The scripted screen is 1024 x 768 pixels: (768 - 558) / 2 = 105.
        QVERIFY(editor.panel().isVisible());
        QCOMPARE(editor.panel().pos(), QPoint(0, 105));
        QVERIFY(editor.panel().windowFlags() & Qt::WindowStaysOnTopHint);
        // The panel appears without taking the keyboard focus, so a test that needs an active
        // window has to activate it first.
        QVERIFY(editor.panel().testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!(editor.panel().windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Closing the panel or the canvas by its frame (Alt+F4, the title bar,
    // the taskbar) asks what Exit asks when there are unsaved changes, and
    // ends the editor at once otherwise. The window system's close request
    // is what QWindow::close() delivers.
    void closingByTheFrameAsksAsExitDoes_data() {
        QTest::addColumn<bool>("onCanvas");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("ends");
        // Both windows get the same three cases. Where nothing has changed the answers stay empty,
        // as no question may come.
        for (const bool onCanvas : {false, true}) {
            const QString window = onCanvas ? "canvas" : "panel";
            QTest::addRow("%s, nothing changed", qPrintable(window))
                << onCanvas << false << QList<bool>{} << true;
            QTest::addRow("%s, changes, Yes", qPrintable(window))
                << onCanvas << true << QList<bool>{true} << true;
            QTest::addRow("%s, changes, No", qPrintable(window))
                << onCanvas << true << QList<bool>{false} << false;
        }
    }
    void closingByTheFrameAsksAsExitDoes() {
        QFETCH(bool, onCanvas);
        QFETCH(bool, changed);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, ends);
        Editor editor;
        if (changed)
            editor.find<QScrollBar>("HScroll1")->setValue(4);
        // Checks the starting point both ways: a new editor is unmodified, and moving the scroll
        // bar marks it.
        QCOMPARE(bool(editor.model->flags().modified), changed);
        // Taken after the change and before the close, so the comparison at the end covers the
        // unsaved work itself.
        const orv::MenuDefinition before = editor.model->gatherMenuDefinition();
        int closes = 0;
        QObject::connect(&editor.panel(), &orv::PanelWindow::closed, [&] { ++closes; });
        editor.panel().show();
        QVERIFY(editor.canvas().isVisible());
        editor.f.layer.answers.assign(answers.begin(), answers.end());
        // The cast gives both branches the common type QWidget&; the two window classes have no
        // conversion to each other.
        QWidget& window = onCanvas ? static_cast<QWidget&>(editor.canvas()) : editor.panel();
        // QWindow::close() returns whether the close was accepted, so a "No" must come back as
        // false.
        QCOMPARE(window.windowHandle()->close(), ends);

        QVERIFY(editor.f.layer.unexpected.empty());
        if (changed) {
            QCOMPARE(editor.f.layer.shown.size(), std::size_t{1});
            QCOMPARE(editor.f.layer.shown[0],
                     (ScriptedWindowLayer::Shown{
                         ScriptedWindowLayer::Kind::ask,
                         "Are you sure you want to exit without Writing INI?",
                         "Confirm Scrap Modifications", orv::MessageIcon::question}));
        } else {
            QVERIFY(editor.f.layer.shown.empty());
        }
        // The signal counted is the panel's in both cases: closing the canvas must end the editor
        // through the panel, once, and hide the panel as well.
        QCOMPARE(closes, ends ? 1 : 0);
        QCOMPARE(editor.panel().isVisible(), !ends);
        // The canvas goes with the program, when `closed` ends it.
        QCOMPARE(editor.canvas().isVisible(), !(ends && onCanvas));
        // "No" keeps the work as it was.
        QCOMPARE(bool(editor.model->flags().modified), changed);
        QVERIFY(editor.model->gatherMenuDefinition() == before);
    }

    // On the way out every window is closed once more; the author who said
    // Yes is not asked again, and the editor ends.
    void closingTheCanvasByItsFrameEndsTheEditorAfterOneQuestion() {
        Editor editor;
        editor.find<QScrollBar>("HScroll1")->setValue(3);
        // Makes `closed` end the loop below, so closing the canvas has to reach the panel's signal
        // for the test to return 0.
        QObject::connect(&editor.panel(), &orv::PanelWindow::closed, [] { orv::requestQuit(); });
        editor.panel().show();
        // A single answer is ready, so a second question could not pass unnoticed: the checks
        // after the loop want one entry in `shown` and none in `unexpected`.
        editor.f.layer.answers = {true};
        orv::clearQuitRequest();
        // Waits until the loop runs, so the close and the quit that follows happen inside it.
        QTimer::singleShot(0, [&] { editor.canvas().windowHandle()->close(); });
        // Only a loop that nothing ends reaches this guard.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
        QCOMPARE(orv::runUntilQuit(), 0);
        orv::clearQuitRequest();
        QCOMPARE(editor.f.layer.shown.size(), std::size_t{1});
        QVERIFY(editor.f.layer.unexpected.empty());
        QVERIFY(!editor.panel().isVisible());
        QVERIFY(!editor.canvas().isVisible());
    }

    // The canvas follows the panel down and up again. A maximised state set from code has to be
    // undone as well, since leaving out the title bar's button does not prevent it.
    void minimisingThePanelHidesTheCanvas() {
        Editor editor;
        auto& canvas = editor.windows->canvas();
        QVERIFY(canvas.isVisible());
        editor.panel().setWindowState(Qt::WindowMinimized);
        QVERIFY(!canvas.isVisible());
        editor.panel().setWindowState(Qt::WindowNoState);
        QVERIFY(canvas.isVisible());
        editor.panel().setWindowState(Qt::WindowMaximized);
        QVERIFY(!(editor.panel().windowState() & Qt::WindowMaximized));
    }

    void typingTheNameOfAnExistingBitmapLoadsIt() {
        Editor editor;
        orv::testing::addBackdrop(editor.f, "back.bmp", {300, 200, QColor(Qt::darkCyan)});

        auto* bitmap = editor.find<QLineEdit>("Text1");
        // The box starts with "logo.bmp". It is emptied first, and the flag cleared after that, so
        // the checks judge the typed keys alone.
        bitmap->clear();
        editor.model->flags().modified = false;
        // The prefix names no file and must leave the menu unmodified; the final "p" completes
        // "back.bmp", and the canvas takes the picture's 300 x 200 pixels.
        QTest::keyClicks(bitmap, "back.bm");
        QVERIFY(!editor.model->flags().modified);
        QTest::keyClick(bitmap, 'p');
        QVERIFY(editor.model->flags().modified);
        QCOMPARE(editor.windows->canvas().size(), QSize(300, 200));
        QVERIFY(editor.f.layer.shown.empty());
    }

    void enterSaves() {
        Editor editor;
        auto* name = editor.find<QLineEdit>("Text5");
        name->setFocus();
        name->setText("orvaenter.ini");
        // Return on the main keys and Enter on the keypad are different keys to Qt, so both are
        // tried: this one from a text box, the other from a scroll bar, which shows that saving
        // does not depend on the box having the focus.
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(editor.f.messageTexts(), std::vector<std::string>{"Menu Saved"});
        QVERIFY(std::filesystem::exists(editor.f.path("orvaenter.ini")));

        QTest::keyClick(editor.find<QScrollBar>("HScroll2"), Qt::Key_Enter);
        QCOMPARE(editor.f.messageTexts().size(), std::size_t(2));
    }

    // A thumb drag changes the setting once, on release; each arrow or page
    // step changes it at once.
    void scrollBarsChangeOnReleaseAndPerStep() {
        Editor editor;
        auto* count = editor.find<QScrollBar>("HScroll1");
        auto* label = editor.find<QLabel>("Label2");
        // Reads the model afresh at each call, so the same lambda serves before and after the
        // release.
        const auto setting = [&] { return editor.model->panel().settings().buttonCount; };
        int passes = 0;
        editor.f.layer.onYield = [&] { ++passes; };

        // Plays a drag: with the slider down, positions 2 to 9 move the thumb, yet the setting,
        // the label and the count of yields must stay as they were until it is let go.
        count->setSliderDown(true);
        for (int value = 2; value <= 9; ++value)
            count->setSliderPosition(value);
        QCOMPARE(setting(), 1);
        QCOMPARE(label->text(), QString("1"));
        QCOMPARE(passes, 0);
        count->setSliderDown(false);
        QCOMPARE(setting(), 9);
        QCOMPARE(label->text(), QString("9"));
        // The drag cost the yields of one change from 1 to 9, no more.
        Editor reference;
        // A second editor measures what one direct change to 9 costs. Comparing with it avoids a
        // fixed number that would have to follow the layout code.
        int referencePasses = 0;
        reference.f.layer.onYield = [&] { ++referencePasses; };
        reference.find<QScrollBar>("HScroll1")->setValue(9);
        // Without this, two counts of zero would agree and prove nothing.
        QVERIFY(referencePasses > 0);
        QCOMPARE(passes, referencePasses);

        // A single step takes 9 to 10, and a page step of 2 then takes 10 to 8.
        count->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(setting(), 10);
        count->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(setting(), 8);
        QCOMPARE(label->text(), QString("8"));
    }

    void f1OpensHelpFromThePanelAndTheCanvas_data() {
        QTest::addColumn<bool>("onCanvas");
        QTest::newRow("panel") << false;
        QTest::newRow("canvas") << true;
    }
    void f1OpensHelpFromThePanelAndTheCanvas() {
        QFETCH(bool, onCanvas);
        Editor editor;
        QWidget* window = onCanvas ? static_cast<QWidget*>(&editor.windows->canvas())
                                   : static_cast<QWidget*>(&editor.panel());
        window->show();
        // A key press is meant for the active window, and the panel does not activate itself when
        // shown, so the test asks for it and waits.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F1);
        // The editor's directory has no help file, so the message stands as proof that F1 reached
        // the help command from either window.
        QCOMPARE(editor.f.messageTexts(),
                 std::vector<std::string>{
                     "Help File is missing, please visit our site to get the latest version."});
    }

    void aScrollBarChangeLaysOutTheCanvas() {
        Editor editor;
        QVERIFY(!editor.model->flags().modified);
        editor.find<QScrollBar>("HScroll1")->setValue(3);
        editor.find<QScrollBar>("HScroll2")->setValue(10);
        QCOMPARE(editor.find<QLabel>("Label2")->text(), QString("3"));
        QCOMPARE(editor.find<QLabel>("Label4")->text(), QString("10"));
        QVERIFY(editor.model->flags().modified);
        // The first button stands at (60, 120) twips, 100 x 25 pixels; each
        // further one 25 + 10 pixels lower.
        const orv::CanvasState& state = editor.model->canvas().state();
        // Slots count from 0: with three buttons, slot 2 is the last one visible.
        QVERIFY(state.slot(2).visible);
        QVERIFY(!state.slot(3).visible);
        QCOMPARE(state.slot(2).rect.top, 120.0 + 2 * 35 * 15);
        auto* third = editor.windows->canvas().button(2);
        QVERIFY(third->isVisibleTo(&editor.windows->canvas()));
        // Shows the same place in pixels: 120 + 2 * 35 * 15 = 1170 twips, divided by 15, is 78 = 8
        // + 70, and 60 twips make the 4 on the left.
        QCOMPARE(third->geometry(), QRect(4, 8 + 70, 100, 25));

        // The second orientation puts the buttons in a row: the third moves right by two widths
        // with their gaps, 2 * (100 + 10) = 220 pixels, and returns to the first one's height.
        editor.find<QRadioButton>("Option2(1)")->click();
        QCOMPARE(editor.model->panel().settings().orientation, 1);
        QCOMPARE(third->geometry(), QRect(4 + 2 * 110, 8, 100, 25));
    }

    void typedPathCharactersAreRefused() {
        Editor editor;
        auto* bitmap = editor.find<QLineEdit>("Text1");
        // Puts the cursor before the dot, inside the name, so that taking the key back has to
        // restore the middle of the text.
        bitmap->setCursorPosition(4);
        QTest::keyClick(bitmap, '\\');
        QCOMPARE(bitmap->text(), QString("logo.bmp"));
        QCOMPARE(editor.f.layer.shown.size(), std::size_t(1));
        QVERIFY(editor.f.layer.shown[0].text.find("You have to move the image to the") !=
                std::string::npos);

        auto* name = editor.find<QLineEdit>("Text5");
        // Selects "menu". The refused key has already replaced it, so "orva.ini" remains, in the
        // box and in the model, with the cursor where the selection began.
        name->setSelection(4, 4);
        QTest::keyClick(name, ':');
        QCOMPARE(name->text(), QString("orva.ini"));
        QCOMPARE(name->cursorPosition(), 4);
        QCOMPARE(editor.model->panel().iniName(), std::string("orva.ini"));
        QVERIFY(editor.f.layer.shown[1].text.find("You have to save the INI file to the") !=
                std::string::npos);

        // Other characters go in as typed; pasted text is not examined.
        QTest::keyClick(name, 'x');
        QCOMPARE(name->text(), QString("orvax.ini"));
        // setText() stands for a paste, as no key is pressed. The path goes through to the model,
        // and the count of messages below stays at two.
        name->setText("C:\\pasted\\orva.ini");
        QCOMPARE(editor.model->panel().iniName(), std::string("C:\\pasted\\orva.ini"));
        QCOMPARE(editor.f.layer.shown.size(), std::size_t(2));
    }

    // Ticking Default disables the box and leaves its text alone, so the name is there again once
    // the tick is taken away.
    void defaultGreysTheNameBox() {
        Editor editor;
        auto* check = editor.find<QCheckBox>("Check2");
        check->click();
        QVERIFY(!editor.find<QLineEdit>("Text5")->isEnabled());
        QCOMPARE(editor.find<QLineEdit>("Text5")->text(), QString("orvamenu.ini"));
        check->click();
        QVERIFY(editor.find<QLineEdit>("Text5")->isEnabled());
    }

    void captionRetitlesTheCanvas() {
        Editor editor;
        QTest::keyClicks(editor.find<QLineEdit>("Text6"), "My Menu");
        QCOMPARE(editor.windows->canvas().windowTitle(), QString("My Menu"));
        // Save writes the caption: it is work to keep.
        QVERIFY(editor.model->flags().modified);

        // A caption of many megabytes is kept and saved whole; only the
        // title shows its beginning.
        const std::string huge(2 << 20, 'x');
        // Given to the model directly, since typing would send a key event for each of the 2 << 20
        // = 2097152 characters. The title is cut to the first 300; the caption in the model must
        // keep its full length.
        editor.model->panel().changeMenuCaption(huge);
        QCOMPARE(editor.windows->canvas().windowTitle(), QString(300, 'x'));
        QCOMPARE(editor.model->panel().menuCaption().size(), huge.size());
        editor.model->saveMenu();
        // Reads the saved file back, so the length is checked through writing and reading, not
        // just in memory.
        QCOMPARE(orv::readMenuDefinition({}, editor.f.directory(), "orvamenu.ini")
                     .definition.caption.size(),
                 huge.size());
    }

    void moreInfoShowsTheInformationFrame() {
        Editor editor;
        auto* frame = editor.find<QGroupBox>("Frame4");
        // Label8 is a label and has no click() of its own, so a real mouse event is sent to it.
        QTest::mouseClick(editor.find<QLabel>("Label8"), Qt::LeftButton);
        QVERIFY(frame->isVisible());
        editor.find<QPushButton>("DoneReading")->click();
        QVERIFY(!frame->isVisible());
        // The button lies in the frame just hidden, but click() works on a button that is enabled
        // even if it is not visible.
        editor.find<QPushButton>("ViewHelp")->click();
        QCOMPARE(editor.f.messageTexts(),
                 std::vector<std::string>{
                     "Help File is missing, please visit our site to get the latest version."});
    }

    // The monitor in twips: the screen 735 x 615 at (120, 240), the stand
    // 255 x 165 at (360, 840), the foot a line at 1000 from 240 to 720; at
    // 15 twips a pixel, each shape's first and last pixel and the one past
    // it. The options' black backgrounds fill the screen below row 56.
    void theMonitorIsDrawnBeneathThePositionOptions() {
        Editor editor;
        // Draws the frame with its children into a picture. The points below are pixels of that
        // picture, so they fit a display scale of 1.
        const QImage picture = editor.find<QGroupBox>("Frame2")->grab().toImage();
        // Dividing by 15 gives the edges. The screen starts at 8 and 16 and is 49 wide, so 56 is
        // its last column and 57 is outside. The stand spans columns 24 to 40 and ends at row 66.
        // The foot lies on row 67, as 1000 / 15 = 66.7 rounds up, from 16 to 47, its end at 48 not
        // drawn.
        const struct {
            QPoint at;
            bool black;
        } pixels[] = {
            {{7, 40}, false},  {{8, 40}, true},   {{56, 40}, true},  {{57, 40}, false},
            {{30, 15}, false}, {{30, 16}, true},  {{23, 66}, false}, {{24, 66}, true},
            {{40, 66}, true},  {{41, 66}, false}, {{15, 67}, false}, {{16, 67}, true},
            {{47, 67}, true},  {{48, 67}, false}, {{30, 68}, false},
        };
        for (const auto& pixel : pixels) {
            // Compares with pure black, so a blended edge pixel counts as outside the shape.
            const bool black = picture.pixelColor(pixel.at) == Qt::black;
            QVERIFY2(black == pixel.black,
                     qPrintable(QString("pixel (%1, %2)").arg(pixel.at.x()).arg(pixel.at.y())));
        }
    }

    // A typed caption and a toggled "Animate Caption" are saved with the
    // menu, so Exit asks before it loses them.
    void exitAsksAfterCaptionChanges_data() {
        QTest::addColumn<bool>("typeCaption");
        QTest::newRow("caption typed") << true;
        QTest::newRow("Animate Caption clicked") << false;
    }
    void exitAsksAfterCaptionChanges() {
        QFETCH(bool, typeCaption);
        Editor editor;
        editor.panel().show();
        // Opening the editor must not count as a change; otherwise the question below would prove
        // nothing about the caption.
        QVERIFY(!editor.model->flags().modified);
        if (typeCaption)
            QTest::keyClicks(editor.find<QLineEdit>("Text6"), "Tour");
        else
            editor.find<QCheckBox>("Check1")->click();
        QVERIFY(editor.model->flags().modified);
        bool closed = false;
        QObject::connect(&editor.panel(), &orv::PanelWindow::closed, [&] { closed = true; });
        // With "No" the panel must stay open and `closed` must not be sent. The count of one shows
        // that neither kind of change makes Exit ask twice.
        editor.f.layer.answers = {false};
        editor.find<QPushButton>("Command1")->click();
        QVERIFY(!closed);
        QCOMPARE(editor.f.layer.shown.size(), std::size_t{1});
        QCOMPARE(editor.f.layer.shown[0].title, std::string("Confirm Scrap Modifications"));
        QVERIFY(editor.panel().isVisible());
    }

    void exitAsksOnlyWithChanges() {
        Editor editor;
        bool closed = false;
        QObject::connect(&editor.panel(), &orv::PanelWindow::closed, [&] { closed = true; });
        // The count starts at 1, so 2 is a change that makes Exit ask.
        editor.find<QScrollBar>("HScroll1")->setValue(2);
        editor.f.layer.answers = {false};
        editor.find<QPushButton>("Command1")->click();
        QVERIFY(!closed);
        QCOMPARE(editor.f.layer.shown.at(0).title, std::string("Confirm Scrap Modifications"));
        // After "No" the editor runs on with its changes, so the same button can be pressed again;
        // "Yes" now lets the panel send `closed`.
        editor.f.layer.answers = {true};
        editor.find<QPushButton>("Command1")->click();
        QVERIFY(closed);
    }
};

// The .moc file included below has to come after the class: it holds the meta-object code for a
// Q_OBJECT class defined in a source file and needs the full definition.
ORV_WINDOW_TEST(PanelWindowTest)
#include "panel_window_qtest.moc"
