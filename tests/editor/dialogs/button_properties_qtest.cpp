/*
 * Qt window tests that drive Button Properties and the Quick Command Card through their widgets,
 * then compare the widgets, the recorded messages and the editor's stored data. Dialog starts an
 * editor on a menu file, builds the dialog's model over the live canvas and button list, and shows
 * the window. A test edits the boxes, queues replies in f.layer.answers, clicks OK or Cancel, and
 * reads f.layer.shown and button() for the outcome. Replies must be queued before the click, since
 * the question is answered during it. Tests that look at focus depend on the window having become
 * active.
 */
#include "core/command_texts.h"
#include "editor/dialogs/button_properties_window.h"
#include "editor/dialogs/quick_command_card_window.h"
#include "tests/editor/editor_test_fixture.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/window_test_main.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace orv;
using namespace orv::testing;

namespace {

// A started editor on a two-button menu whose slot 1 is "Button 2" with the
// command \docs\2.txt, and Button Properties open on slot 1.
struct Dialog {
    // The two hooks run on either side of startEditor. Files have to be in place before the start,
    // so prepare may write bitmaps or replace the menu file; afterStart changes the loaded model
    // before the dialog's model is built from it.
    explicit Dialog(std::function<void(EditorFixture&)> prepare = {},
                    std::function<void(EditorModel&)> afterStart = {}) {
        f.writeMenu("orvamenu.ini", menuLines(2));
        if (prepare)
            prepare(f);
        f.startEditor();
        if (afterStart)
            afterStart(*f.model);
        // Drops whatever the start or the hooks reported, so that shown[0] is the first message of
        // the dialog itself.
        f.layer.shown.clear();
        model = std::make_unique<ButtonPropertiesModel>(f.layer, f.model->canvas(),
                                                        f.model->buttons(), f.directory(), 1);
        window = std::make_unique<ButtonPropertiesWindow>(*model, 15);
        window->show();
        window->activateWindow();
        active = QTest::qWaitForWindowActive(window.get());
    }
    // Selecting first makes the keystrokes replace the old text; without it they would be added to
    // the caption or command already there.
    void type(int box, const QString& text) {
        window->entryBox(box)->selectAll();
        QTest::keyClicks(window->entryBox(box), text);
    }
    void ok() { window->okButton()->click(); }
    // Reads the editor's own record, which tells whether OK stored anything; command() below reads
    // the box, which can differ from it until then.
    const MenuButton& button(int slot = 1) { return f.model->buttons()[slot]; }
    QString command() { return window->entryBox(1)->text(); }

    // Members are destroyed in reverse order: window, then its model, then the editor whose canvas
    // and buttons that model was given. Keep the fixture first.
    EditorFixture f;
    bool active = false; // focus and shortcuts need an active window
    std::unique_ptr<ButtonPropertiesModel> model;
    std::unique_ptr<ButtonPropertiesWindow> window;
};

} // namespace

class ButtonPropertiesTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheControlsAtTheirPlaces() {
        Dialog d;
        ButtonPropertiesWindow& w = *d.window;
        QCOMPARE(w.windowTitle(), QString("Button Properties"));
        QCOMPARE(w.size(), QSize(273, 330));
        const struct {
            const char* name;
            QRect geometry;
            const char* text;
        } labels[] = {
            {"Label1(0)",
             {8, 8, 257, 17},
             "Enter the Caption for this button (& creates shortcut)"},
            {"Label1(1)", {8, 56, 201, 17}, "Enter the Command or link for this button."},
            {"Label8", {208, 56, 57, 17}, "Quick Info"},
            {"Label2", {8, 104, 201, 17}, "Commandline Argument (programs only)"},
            {"Label3", {208, 104, 57, 17}, "Quick Info"},
            {"Label1(2)", {8, 152, 265, 17}, "Enter any Descriptive Text for this button"},
        };
        for (const auto& l : labels) {
            auto* label = w.findChild<QLabel*>(l.name);
            QVERIFY2(label, l.name);
            QCOMPARE(label->geometry(), l.geometry);
            QCOMPARE(label->text(), QString(l.text));
        }
        // The text boxes carry nullptr because their text is not compared: the cast below yields
        // null for a widget that is not a button. A check box derives from QAbstractButton too, so
        // the text of Check1 is compared.
        const struct {
            const char* name;
            QRect geometry;
            const char* text;
        } controls[] = {
            {"Text1(0)", {8, 24, 257, 19}, nullptr},
            {"Text1(1)", {8, 72, 257, 19}, nullptr},
            {"Text1(2)", {8, 120, 257, 19}, nullptr},
            // Its right edge lines up with the boxes above it.
            {"Text1(3)", {8, 168, 257, 81}, nullptr},
            {"Check1", {8, 264, 257, 17}, "Exit Orvanta when this button is clicked."},
            {"Command1", {8, 296, 81, 25}, "&OK"},
            {"Command3", {96, 296, 81, 25}, "&Cancel"},
            {"Command2", {184, 296, 81, 25}, "&Help"},
        };
        for (const auto& c : controls) {
            auto* control = w.findChild<QWidget*>(c.name);
            QVERIFY2(control, c.name);
            QCOMPARE(control->geometry(), c.geometry);
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                QCOMPARE(button->text(), QString(c.text));
        }
        // autoDefault has to be off as well: without an explicit default, QDialog lets an
        // autoDefault button respond to Return, and Return must not confirm this dialog.
        for (QPushButton* button : {w.okButton(), w.cancelButton(), w.helpButton()}) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        // The links: right-aligned, blue, underlined.
        for (QLabel* link : {w.commandInfoLink(), w.argumentInfoLink()}) {
            QVERIFY(link->alignment() & Qt::AlignRight);
            QVERIFY(link->font().underline());
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        }
        QCOMPARE(w.description()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void showsTheButtonsValues() {
        Dialog d([](EditorFixture& f) {
            std::vector<std::string> lines = menuLines(2);
            lines[lines.size() - 5] = "1";               // slot 1's exit flag
            lines[lines.size() - 4] = "%CD%:\\a";        // its argument
            // The byte B6 separates description lines in the menu file; the model turns it into CR
            // LF and the text box gives back a plain line feed. The escape ends before the s,
            // which is no hex digit.
            lines[lines.size() - 3] = "first\xB6second"; // its description
            f.writeMenu("orvamenu.ini", lines);
        });
        QCOMPARE(d.window->entryBox(0)->text(), QString("Button 2"));
        QCOMPARE(d.command(), QString("\\docs\\2.txt"));
        QCOMPARE(d.window->entryBox(2)->text(), QString("%CD%:\\a"));
        QCOMPARE(d.window->description()->toPlainText(), QString("first\nsecond"));
        QVERIFY(d.window->exitOnClickBox()->isChecked());
        // Nothing edited: the model keeps the record's own line breaks.
        QCOMPARE(d.model->entry().description, std::string("first\r\nsecond"));
    }

    // The offscreen platform gives windows a frame of 2 pixels on each side,
    // so the outer size is 277 x 334 pixels.
    void standsCentredFivePixelsFromTheRightEdge_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("place");
        // The height is centred: (768 - 334) / 2 = 217 and (600 - 334) / 2 = 133. The left edge is
        // 1024 - 277 - 5 = 742, or 518 on the narrower screen.
        QTest::newRow("1024 x 768") << 1024 << 768 << QPoint(1024 - 277 - 5, 217);
        QTest::newRow("800 x 600") << 800 << 600 << QPoint(800 - 277 - 5, 133);
        QTest::newRow("odd height") << 800 << 601 << QPoint(800 - 277 - 5, 134); // 133.5, to even
    }

    void standsCentredFivePixelsFromTheRightEdge() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QPoint, place);
        // Dialog is not used here because the screen size has to be set before the model and
        // window are built. The layer holds it in twips, so 1024 pixels become 15360.
        EditorFixture f;
        f.writeMenu("orvamenu.ini", menuLines(2));
        f.startEditor();
        f.layer.screenWidth = width * 15.0;
        f.layer.screenHeight = height * 15.0;
        ButtonPropertiesModel model(f.layer, f.model->canvas(), f.model->buttons(), f.directory(),
                                    0);
        ButtonPropertiesWindow window(model, 15);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents(); // the place taken again once shown
        QCOMPARE(window.frameGeometry().size(), QSize(277, 334));
        QCOMPARE(window.frameGeometry().topLeft(), place);
    }

    void okWithAnEmptyCaptionChangesNothing() {
        Dialog d;
        d.window->entryBox(0)->clear();
        d.type(1, "/docs/a.txt");
        d.ok();
        QVERIFY(d.window->isVisible());
        QCOMPARE(d.f.layer.shown.size(), std::size_t(1));
        QCOMPARE(d.f.layer.shown[0].text, std::string("You must enter a caption for the button."));
        // The box still shows forward slashes: the empty caption is refused before the command is
        // rewritten, whereas a No to the command question leaves the slashes converted.
        QCOMPARE(d.command(), QString("/docs/a.txt"));
        QCOMPARE(d.button().command, std::string("\\docs\\2.txt"));
        QCOMPARE(d.f.model->canvas().state().slot(1).caption, std::string("Button 2"));
    }

    void slashesOnTheCdAreStoredWithoutAQuestion() {
        Dialog d;
        d.type(1, "/docs/readme.txt");
        d.ok();
        QVERIFY(!d.window->isVisible());
        QCOMPARE(d.window->result(), int(QDialog::Accepted));
        QVERIFY(d.f.layer.shown.empty());
        QCOMPARE(d.button().command, std::string("\\docs\\readme.txt"));
    }

    // A bare file name has no path, so OK asks. No keeps the dialog open with the name selected,
    // ready to be retyped; Yes stores the name as typed.
    void aSubMenuNameAsksAndNoSelectsTheWholeCommand() {
        Dialog d;
        // QApplication::focusWidget() is null while no window of the application is active, so an
        // inactive window would fail the focus check for the wrong reason.
        QVERIFY(d.active);
        d.type(1, "orva_01.ini");
        // Focus is moved off the command box first, otherwise the check that OK returns it there
        // would pass without OK doing anything.
        d.window->entryBox(0)->setFocus();
        d.f.layer.answers = {false};
        d.ok();
        QVERIFY(d.window->isVisible());
        QCOMPARE(d.f.layer.shown.at(0).title, std::string("No Path Information"));
        QCOMPARE(QApplication::focusWidget(), d.window->entryBox(1));
        QCOMPARE(d.window->entryBox(1)->selectedText(), QString("orva_01.ini"));
        QCOMPARE(d.button().command, std::string("\\docs\\2.txt"));

        d.f.layer.answers = {true};
        d.ok();
        QVERIFY(!d.window->isVisible());
        QCOMPARE(d.button().command, std::string("orva_01.ini"));
    }

    void anEmptyCommandWithYesMakesAnExitButton() {
        Dialog d;
        d.window->entryBox(1)->clear();
        // Cleared beforehand so that the last check means something: accepting the empty command
        // stores it with exitOnClick still 0.
        d.window->exitOnClickBox()->setChecked(false);
        d.f.layer.answers = {true};
        d.ok();
        QVERIFY(!d.window->isVisible());
        QCOMPARE(d.f.layer.shown.at(0).title, std::string("No Command Information"));
        QCOMPARE(d.button().command, std::string());
        QCOMPARE(d.button().exitOnClick, 0);
    }

    void anEmptyCommandWithNoFocusesTheCommand() {
        Dialog d;
        QVERIFY(d.active);
        d.window->entryBox(1)->clear();
        d.window->entryBox(0)->setFocus();
        d.f.layer.answers = {false};
        d.ok();
        QVERIFY(d.window->isVisible());
        QCOMPARE(QApplication::focusWidget(), d.window->entryBox(1));
    }

    void cancelAfterARefusedOkKeepsTheOldCommand() {
        Dialog d;
        d.type(1, "C:/windows/notepad.exe");
        d.f.layer.answers = {false};
        d.ok();
        // The refused OK has already put backslashes in the box, but the record keeps its command,
        // so Cancel has nothing to undo.
        QCOMPARE(d.command(), QString("C:\\windows\\notepad.exe"));
        d.window->cancelButton()->click();
        QVERIFY(!d.window->isVisible());
        QCOMPARE(d.window->result(), int(QDialog::Rejected));
        QCOMPARE(d.button().command, std::string("\\docs\\2.txt"));
    }

    void okStoresEveryBoxAndShowsTheDescription() {
        Dialog d;
        d.type(0, "&Read me");
        d.type(1, "\\docs\\readme.txt");
        // No box has a length limit.
        const QString longArgument = QString(40000, QChar('a'));
        // 40000 characters exceed QLineEdit's default maxLength of 32767, at which setText would
        // cut the argument; the comparison after OK fails if that limit is left in place.
        d.window->entryBox(2)->setText(longArgument);
        d.window->exitOnClickBox()->setChecked(true);
        d.window->description()->setPlainText("Opens the notes");
        d.ok();
        QVERIFY(!d.window->isVisible());
        QCOMPARE(d.f.model->canvas().state().slot(1).caption, std::string("&Read me"));
        QCOMPARE(d.button().command, std::string("\\docs\\readme.txt"));
        QCOMPARE(d.button().argument, longArgument.toStdString());
        QCOMPARE(d.button().description, std::string("Opens the notes"));
        QCOMPARE(d.button().exitOnClick, 1);
        QCOMPARE(d.f.model->canvas().state().labelText, std::string("Opens the notes"));
    }

    void aTwoLineDescriptionIsSavedWithItsLineBreak() {
        Dialog d;
        d.window->description()->clear();
        d.window->description()->setFocus();
        QTest::keyClicks(d.window->description(), "first");
        QTest::keyClick(d.window->description(), Qt::Key_Return);
        QTest::keyClicks(d.window->description(), "second");
        QVERIFY(d.window->isVisible());
        d.ok();
        QVERIFY(!d.window->isVisible());
        QCOMPARE(d.button().description, std::string("first\r\nsecond"));

        // Read back as bytes, so the two kinds of break stay distinguishable: CR LF ends a menu
        // line, while the break inside the description is the single byte B6. The expected run is
        // command, exit flag 0, empty argument, description.
        d.f.model->saveMenu();
        const std::string saved = readBytes(d.f.path("orvamenu.ini"));
        QVERIFY(saved.find("\r\n\\docs\\2.txt\r\n0\r\n\r\nfirst\xB6second\r\n") !=
                std::string::npos);
    }

    // Tab leaves the description for the next control, as in every other
    // box of the dialog; a tab character in a description would reach the
    // menu file.
    void tabInTheDescriptionMovesOnAndTypesNothing() {
        Dialog d;
        d.window->activateWindow();
        d.window->description()->clear();
        d.window->description()->setFocus();
        QTest::keyClicks(d.window->description(), "notes");
        QTest::keyClick(d.window->description(), Qt::Key_Tab);
        QCOMPARE(d.window->description()->toPlainText(), QString("notes"));
        QCOMPARE(QApplication::focusWidget(), d.window->exitOnClickBox());
    }

    // QDialog by itself rejects on Escape, and a line edit lets that key through to its dialog, so
    // the window has to hold it back. Return finds no default button to press.
    void enterAndEscapeNeitherConfirmNorCancel() {
        Dialog d;
        d.window->entryBox(0)->setFocus();
        QTest::keyClick(d.window->entryBox(0), Qt::Key_Return);
        QVERIFY(d.window->isVisible());
        QTest::keyClick(d.window->entryBox(0), Qt::Key_Escape);
        QVERIFY(d.window->isVisible());
        QVERIFY(d.f.layer.shown.empty());
    }

    void anEmptyCaptionOpensWithTheFirstBitmapName() {
        // The caption is emptied in the loaded canvas, ahead of the dialog's model, which then
        // proposes a bitmap from the editor's directory.
        const auto emptyCaption = [](EditorModel& m) { m.canvas().setCaption(1, ""); };
        Dialog d(
            [](EditorFixture& f) {
                // zz.bmp is written first, so creation order would give the wrong name; Back.BMP
                // also shows that an upper-case extension matches. Two bytes are no readable
                // picture, so the name alone decides.
                writeBytes(f.dir.path() / "zz.bmp", "BM");
                writeBytes(f.dir.path() / "Back.BMP", "BM");
            },
            emptyCaption);
        QCOMPARE(d.window->entryBox(0)->text(), QString("Back.BMP"));
        Dialog none({}, emptyCaption);
        QCOMPARE(none.window->entryBox(0)->text(), QString());
    }

    void theLinksShowTheirQuickInfo() {
        Dialog d;
        QTest::mouseClick(d.window->commandInfoLink(), Qt::LeftButton);
        QTest::mouseClick(d.window->argumentInfoLink(), Qt::LeftButton);
        QTest::mouseClick(d.window->argumentInfoLink(), Qt::RightButton);
        QCOMPARE(d.f.layer.shown.size(), std::size_t(2));
        QCOMPARE(d.f.layer.shown[0].text, quickInfoOnCommand());
        QCOMPARE(d.f.layer.shown[1].text, quickInfoOnArgument());
        QCOMPARE(d.f.layer.shown[1].title, std::string("Orvanta Menu Editor"));
        QCOMPARE(d.f.layer.shown[1].icon, MessageIcon::information);
    }

    void helpOpensTheQuickCommandCardAtTheTopRight() {
        Dialog d;
        int helps = 0;
        // Counts the help requests. The card opened from this window reaches the same hook, so F1
        // in the card gives 1 and F1 in the dialog afterwards gives 2.
        d.window->showHelp = [&helps] { ++helps; };
        QPoint cardPlace;
        QStringList texts;
        QString title;
        // Has to be set up before the click on Help, which does not return until the modal card is
        // closed. Values are copied out and compared afterwards, because a failing QCOMPARE in the
        // lambda would return from the lambda only and leave the card open.
        answerNextModal([&](QWidget* modal) {
            title = modal->windowTitle();
            cardPlace = modal->frameGeometry().topLeft();
            // The shortcut works in the active window only.
            modal->activateWindow();
            if (QTest::qWaitForWindowActive(modal))
                QTest::keyClick(modal, Qt::Key_F1);
            for (auto* frame : modal->findChildren<QGroupBox*>())
                texts << frame->title() + ": " + frame->findChild<QLabel*>()->text();
            texts << modal->findChild<QLabel*>("Introduction")->text()
                  << modal->findChild<QLabel*>("ClosingNote")->text();
            modal->findChild<QPushButton*>("Command1")->click();
        });
        d.window->helpButton()->click();
        QCOMPARE(title, QString("Quick Command Card"));
        QCOMPARE(cardPlace, QPoint(1024 - 437 - 5, 5)); // a 2-pixel frame on each side
        QCOMPARE(helps, 1);
        const QuickCommandCard& card = quickCommandCard();
        QStringList expected;
        for (const auto& entry : card.entries)
            expected << QString::fromStdString(entry.caption + ": " + entry.line);
        expected << QString::fromStdString(card.introduction)
                 << QString::fromStdString(card.closingNote);
        QCOMPARE(texts, expected);
        QVERIFY(d.window->isVisible());

        d.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.window.get()));
        QTest::keyClick(d.window.get(), Qt::Key_F1);
        QCOMPARE(helps, 2);
    }

    void theCardStacksItsEntriesOverTheFullWidth() {
        QuickCommandCardWindow card(15, [](double, double) { return TwipPoint{0, 0}; });
        QCOMPARE(card.size(), QSize(433, 425));
        int bottom = 0;
        const auto frames = card.findChildren<QGroupBox*>();
        QCOMPARE(frames.size(), qsizetype(6));
        for (auto* frame : frames) {
            QCOMPARE(frame->x(), 8);
            QCOMPARE(frame->width(), 417);
            // QRect::bottom() is y + height - 1, the last row inside the frame, so a larger y
            // means no overlap with the frame before.
            QVERIFY(frame->y() > bottom);
            bottom = frame->geometry().bottom();
        }
        QVERIFY(card.findChild<QLabel*>("Introduction")->geometry().bottom() < frames[0]->y());
        const QRect ok = card.okButton()->geometry();
        // The right margin is 8: 433 - 8 - 81 = 344. Below the button, 392 + 25 = 417 leaves 8 of
        // the 425 pixels.
        QCOMPARE(ok, QRect(433 - 8 - 81, 392, 81, 25));
        QVERIFY(ok.top() > bottom);
        QCOMPARE(card.okButton()->text(), QString("&OK"));
    }

    // OK is drawn as the default button, so Return and Enter close the card
    // as it does; Escape closes it too, as on any dialog.
    void returnClosesTheCardAsOkDoes_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void returnClosesTheCardAsOkDoes() {
        QFETCH(int, key);
        QuickCommandCardWindow card(15, [](double, double) { return TwipPoint{0, 0}; });
        QVERIFY(card.okButton()->isDefault());
        card.show();
        // The key is sent to the dialog, not to the button, so the closing relies on QDialog
        // pressing its default button.
        QTest::keyClick(&card, Qt::Key(key));
        QVERIFY(!card.isVisible());
        QCOMPARE(card.result(), int(QDialog::Accepted));
    }
};

ORV_WINDOW_TEST(ButtonPropertiesTest)
#include "button_properties_qtest.moc"
