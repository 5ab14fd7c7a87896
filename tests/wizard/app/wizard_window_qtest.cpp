/*
 * Tests the wizard's real window with Qt Test: where its controls stand, how steps, typed entries
 * and questions travel between the pages and WizardState, and how pictures, colours, help and
 * highlight sweeps behave. A test with a window calls open() for a new one on a freshly filled
 * temporary directory, with a scripted layer in place of real message boxes. It then clicks, types
 * or calls a page directly, and compares widgets, state and the layer's record. Answers and inputs
 * must be queued before the click that asks for them. Two sweep tests call sweepHighlight() on a
 * bare image instead.
 */
#include "platform/system/clock.h"
#include "platform/widgets/classic_style.h"
#include "tests/support/empty_file.h"
#include "tests/support/fake_opener.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"
#include "wizard/app/side_banner.h"
#include "wizard/app/wizard_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace orv {
namespace {

using testing::ScriptedWindowLayer;

} // namespace

// One object runs all its tests in turn, so its members carry over from one to the next; open()
// replaces the window and the layer and empties the directory. Qt Test runs the private slots as
// tests, apart from initTestCase() and those ending in _data, which supply the rows for the slot
// named before the ending.
class WizardWindowTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_directory;
    // The layer is declared before the window, so at the end the window goes first, while the
    // layer it was given still exists; the directory goes last.
    std::unique_ptr<ScriptedWindowLayer> m_layer;
    std::unique_ptr<WizardWindow> m_window;

    // A wizard on a program directory holding `bitmaps`, with drive C the
    // directory's parent and a drive D that does not answer.
    WizardWindow& open(const QStringList& bitmaps = {}, bool show = false) {
        // The old window was built on the old layer, so it must be gone before the layer is
        // replaced. References to it from an earlier open() are invalid from here on.
        m_window.reset();
        m_layer = std::make_unique<ScriptedWindowLayer>();
        // The path stays the same, but what earlier tests left in it, such as a help file, must
        // not be found by the next one. removeRecursively() deletes the directory itself too;
        // mkpath() makes it again together with pictures.
        QDir(m_directory.path()).removeRecursively();
        QDir().mkpath(m_directory.path() + "/pictures");
        for (const QString& name : bitmaps)
            touch(m_directory.path() + "/" + name);
        const QString root = QDir::cleanPath(m_directory.path() + "/..");
        // C: maps to the parent, so the program directory appears one level below the drive's
        // root. D: points at a folder that is not made, which is what makes the drive silent.
        DriveTable drives({{"C:", root, ""}, {"D:", m_directory.path() + "/no-such-drive", "CD"}});
        m_window =
            std::make_unique<WizardWindow>(*m_layer, m_directory.path().toStdString(), 15, drives);
        // Called before show(), so that tests with show false get a started but unshown window,
        // whose highlight timer is still idle.
        m_window->startUp();
        if (show) {
            m_window->show();
            [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(m_window.get());
        }
        return *m_window;
    }

    // Goes through the real button, so a click may be refused by the stage, as with an empty
    // caption, and click() does nothing once the button is disabled. The count is thus of clicks,
    // not of stages passed.
    void steps(int nextCount) {
        for (int i = 0; i < nextCount; ++i)
            m_window->nextButton()->click();
    }

    QWidget* child(const QString& name) { return m_window->findChild<QWidget*>(name); }

  private slots:
    // Runs once before the first test, so each window is built with the style already chosen.
    void initTestCase() { useClassicStyle(); }
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void startShowsTheWelcomePage();
    void lastStageDisablesNextAndFocusesFinish();
    void keyboardStepsKeepTheFocusOnNextUntilTheLastStage();
    void buttonEntriesTravelWithTheSteps();
    void emptyCaptionIsRefusedOnNext();
    void twentiethButtonDisablesTheChoice();
    void cancelAsksOnlyAfterAStep();
    void closingByTheFrameAsksAsCancelDoes_data();
    void closingByTheFrameAsksAsCancelDoes();
    void defaultBackgroundIsChosenAtStart_data();
    void defaultBackgroundIsChosenAtStart();
    void typedBackgroundNameIsKept();
    void clickOnTheSelectedFileTakesItsNameAgain();
    void silentDriveReportsAndReturnsToC();
    void bannerIsAFixedPictureWithYellowLettering();
    void monitorIsDrawnInItsColours();
    void locationOptionsNameTheirPlace_data();
    void locationOptionsNameTheirPlace();
    void textFormatStartsAsTheWizardSays();
    void componentButtonProposesTheSliderValue();
    void eachComponentButtonSetsItsOwnColour_data();
    void eachComponentButtonSetsItsOwnColour();
    void sweepLeavesYellowLeftAndRedColumnRight();
    void sweepStartsOverWhenTheBoxIsCleared();
    void sweepEndsWhenTheBoxIsHidden();
    void stageChangeDuringASweepSweepsTheNewBox();
    void flashEndsAfterFourTicks();
    void helpKeyWithoutTheHelpFile();
    void helpKeyWhenTheDesktopCannotShowTheFile_data();
    void helpKeyWhenTheDesktopCannotShowTheFile();
    void helpKeyOnTextAndWindowsHelpFiles_data();
    void helpKeyOnTextAndWindowsHelpFiles();
    void screenshots();
};

// A place is relative to the control's parent, not to the window. SlideClr(1) at 24, 40 lies in
// colourFrame at 8, 56, which lies in the page at 56, 8: seen from the window it begins at 88,
// 104. In twips its width of 113 pixels is 1695.
void WizardWindowTest::controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    // Pixels at 15 twips per pixel.
    QTest::newRow("Image1") << "Image1"
                            << "Form1" << QRect(0, 0, 47, 354);
    QTest::newRow("StageF(0)") << "StageF(0)"
                               << "Form1" << QRect(56, 8, 273, 297);
    QTest::newRow("StageF(13)") << "StageF(13)"
                                << "Form1" << QRect(56, 8, 273, 297);
    QTest::newRow("Back") << "Command1(0)"
                          << "Form1" << QRect(64, 320, 81, 25);
    QTest::newRow("Next") << "Command1(1)"
                          << "Form1" << QRect(152, 320, 81, 25);
    QTest::newRow("Cancel") << "Command2"
                            << "Form1" << QRect(248, 320, 81, 25);
    QTest::newRow("welcome text") << "Label1(36)"
                                  << "StageF(0)" << QRect(8, 32, 257, 33);
    QTest::newRow("HLBack(0)") << "HLBack(0)"
                               << "StageF(0)" << QRect(8, 80, 257, 17);
    QTest::newRow("welcome divider") << "divider"
                                     << "StageF(0)" << QRect(8, 208, 257, 2);
    QTest::newRow("Label1(38)") << "Label1(38)"
                                << "StageF(0)" << QRect(8, 216, 257, 17);
    QTest::newRow("welcome note") << "Label1(37)"
                                  << "StageF(0)" << QRect(8, 232, 257, 57);
    QTest::newRow("Label1(0)") << "Label1(0)"
                               << "StageF(1)" << QRect(8, 24, 257, 49);
    QTest::newRow("Text1") << "Text1"
                           << "StageF(1)" << QRect(8, 72, 121, 19);
    QTest::newRow("File1") << "File1"
                           << "StageF(1)" << QRect(8, 96, 121, 186);
    QTest::newRow("Drive1") << "Drive1"
                            << "StageF(1)" << QRect(136, 72, 129, 21);
    QTest::newRow("Dir1") << "Dir1"
                          << "StageF(1)" << QRect(136, 100, 129, 182);
    QTest::newRow("Label1(1)") << "Label1(1)"
                               << "StageF(2)" << QRect(16, 20, 257, 17);
    QTest::newRow("Option1(0)") << "Option1(0)"
                                << "StageF(2)" << QRect(128, 128, 16, 17);
    QTest::newRow("Option1(1)") << "Option1(1)"
                                << "StageF(2)" << QRect(40, 72, 16, 17);
    QTest::newRow("Option1(2)") << "Option1(2)"
                                << "StageF(2)" << QRect(216, 72, 16, 17);
    QTest::newRow("Option1(3)") << "Option1(3)"
                                << "StageF(2)" << QRect(40, 192, 16, 17);
    QTest::newRow("Option1(4)") << "Option1(4)"
                                << "StageF(2)" << QRect(216, 192, 16, 17);
    QTest::newRow("PosiLabel") << "PosiLabel"
                               << "StageF(2)" << QRect(72, 160, 129, 17);
    QTest::newRow("Label1(3)") << "Label1(3)"
                               << "StageF(3)" << QRect(8, 48, 257, 57);
    QTest::newRow("Text2") << "Text2"
                           << "StageF(3)" << QRect(8, 136, 257, 19);
    QTest::newRow("Check3") << "Check3"
                            << "StageF(3)" << QRect(8, 224, 217, 17);
    QTest::newRow("Label1(34)") << "Label1(34)"
                                << "StageF(4)" << QRect(8, 28, 257, 29);
    QTest::newRow("Text3") << "Text3"
                           << "StageF(4)" << QRect(8, 80, 257, 19);
    QTest::newRow("HLBack(2)") << "HLBack(2)"
                               << "StageF(4)" << QRect(8, 144, 257, 17);
    QTest::newRow("Label1(6)") << "Label1(6)"
                               << "StageF(4)" << QRect(8, 164, 257, 125);
    QTest::newRow("Text4") << "Text4"
                           << "StageF(5)" << QRect(24, 219, 241, 19);
    QTest::newRow("Text6") << "Text6"
                           << "StageF(6)" << QRect(8, 112, 257, 161);
    QTest::newRow("Option3(0)") << "Option3(0)"
                                << "StageF(7)" << QRect(16, 80, 249, 25);
    QTest::newRow("Option3(1)") << "Option3(1)"
                                << "StageF(7)" << QRect(16, 120, 249, 25);
    QTest::newRow("Label1(31)") << "Label1(31)"
                                << "StageF(8)" << QRect(8, 24, 257, 33);
    QTest::newRow("Check1") << "Check1"
                            << "StageF(8)" << QRect(8, 104, 249, 17);
    QTest::newRow("Label1(18)") << "Label1(18)"
                                << "StageF(11)" << QRect(8, 24, 257, 73);
    QTest::newRow("Label1(17)") << "Label1(17)"
                                << "StageF(11)" << QRect(8, 104, 257, 17);
    QTest::newRow("Label1(11)") << "Label1(11)"
                                << "StageF(7)" << QRect(8, 24, 257, 41);
    QTest::newRow("Text7") << "Text7"
                           << "StageF(11)" << QRect(8, 120, 257, 161);
    QTest::newRow("colour frame") << "colourFrame"
                                  << "StageF(12)" << QRect(8, 56, 161, 121);
    QTest::newRow("SlideClr(1)") << "SlideClr(1)"
                                 << "colourFrame" << QRect(24, 40, 113, 17);
    QTest::newRow("Command10(2)") << "Command10(2)"
                                  << "colourFrame" << QRect(136, 56, 17, 17);
    QTest::newRow("Shape2") << "Shape2"
                            << "colourFrame" << QRect(80, 88, 73, 17);
    QTest::newRow("size frame") << "sizeFrame"
                                << "StageF(12)" << QRect(176, 56, 89, 57);
    QTest::newRow("Combo1") << "Combo1"
                            << "sizeFrame" << QRect(8, 24, 73, 21);
    QTest::newRow("oStyle(3)") << "oStyle(3)"
                               << "styleFrame" << QRect(8, 64, 73, 17);
    QTest::newRow("Check2") << "Check2"
                            << "StageF(12)" << QRect(8, 188, 161, 17);
    QTest::newRow("sample frame") << "sampleFrame"
                                  << "StageF(12)" << QRect(8, 216, 257, 73);
    QTest::newRow("sample") << "sample"
                            << "sampleFrame" << QRect(8, 16, 241, 49);
    QTest::newRow("Text9") << "Text9"
                           << "StageF(13)" << QRect(8, 104, 257, 19);
    QTest::newRow("Command7") << "Command7"
                              << "StageF(13)" << QRect(184, 136, 81, 25);
    QTest::newRow("HLBack(1)") << "HLBack(1)"
                               << "StageF(13)" << QRect(8, 176, 257, 17);
}

void WizardWindowTest::controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    open();
    // Looked for inside its parent: names such as "divider" recur on
    // several pages.
    QWidget* holder = parent == m_window->objectName() ? m_window.get() : child(parent);
    // findChild() does not return the object it is called on, so the window itself had to be
    // matched by its name. The holder is checked before it is used below, as QVERIFY2 leaves the
    // test function on failure.
    QVERIFY2(holder != nullptr, qPrintable(parent));
    QWidget* widget = holder->findChild<QWidget*>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    // findChild() also finds deeper descendants; this check makes sure that the control is a
    // direct child, without which the geometry below would be measured from another origin.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), place);
}

void WizardWindowTest::startShowsTheWelcomePage() {
    WizardWindow& window = open();
    QCOMPARE(window.windowTitle(), QString("Setup Wizard - Step 0 of 13"));
    // The window is 5175 by 5295 twips, at 15 per pixel 345 by 353. For the position, (15360 -
    // 5175) / 4 = 2546.25 twips are 169.75 pixels, rounded to 170, and (11520 - 5295) / 4 =
    // 1556.25 are 103.75, rounded to 104.
    QCOMPARE(window.size(), QSize(345, 353));
    // A quarter of the free space of a 1024 x 768 screen: (15360 - 5175) / 4
    // and (11520 - 5295) / 4 twips, to the nearest pixel.
    QCOMPARE(window.pos(), QPoint(170, 104));
    QVERIFY(!window.stagePage(0)->isHidden());
    for (int stage = 1; stage < kWizardStages; ++stage)
        QVERIFY(window.stagePage(stage)->isHidden());
    QCOMPARE(window.stagePage(0)->title(), QString("Welcome"));
    QCOMPARE(window.stagePage(4)->title(), QString("Button - Caption"));
    QVERIFY(!window.backButton()->isEnabled());
    QVERIFY(window.nextButton()->isEnabled());
    QVERIFY(!window.highlightTimer()->isActive());
    QVERIFY(!window.flashTimer()->isActive());
    // Sizes run from 4 to 72 in steps of one, which makes 72 - 4 + 1 = 69.
    QCOMPARE(window.textFormatPage().sizeList()->count(), 69);
}

void WizardWindowTest::lastStageDisablesNextAndFocusesFinish() {
    WizardWindow& window = open({}, true);
    // Four steps reach the caption stage, which needs a text to be left; four more reach stage 8,
    // where the box arrives ticked, so the click clears it and the next step leads to stage 9.
    // Five steps then end on 13.
    steps(4);
    QTest::keyClicks(window.controls().buttonCaption, "Go");
    steps(4);
    window.controls().addAnother->click();
    steps(5);
    QCOMPARE(window.state().currentStage(), 13);
    QCOMPARE(window.windowTitle(), QString("Setup Wizard - Step 13 of 13"));
    QVERIFY(!window.nextButton()->isEnabled());
    QVERIFY(window.backButton()->isEnabled());
    QCOMPARE(window.focusWidget(), static_cast<QWidget*>(window.controls().finish));
    QVERIFY(!window.stagePage(13)->isHidden());
    QVERIFY(window.stagePage(12)->isHidden());
}

void WizardWindowTest::keyboardStepsKeepTheFocusOnNextUntilTheLastStage() {
    WizardWindow& window = open({}, true);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.nextButton()->setFocus();
    QWidget* next = window.nextButton();
    // Sends the key to whatever has the focus at that moment, not to Next by name. If a step moved
    // the focus, the following press would land elsewhere and the stage comparison would fail.
    const auto press = [&window] { QTest::keyClick(window.focusWidget(), Qt::Key_Space); };
    // Space on the focused Next steps on; the focus stays there for the next
    // press until Next is disabled on the last stage.
    for (int stage = 1; stage <= 4; ++stage) {
        press();
        QCOMPARE(window.state().currentStage(), stage);
        QCOMPARE(window.focusWidget(), next);
    }
    QTest::keyClicks(window.controls().buttonCaption, "Go");
    window.nextButton()->setFocus();
    for (int i = 0; i < 4; ++i)
        press();
    window.controls().addAnother->click();
    window.nextButton()->setFocus();
    for (int stage = 9; stage <= 12; ++stage) {
        press();
        QCOMPARE(window.state().currentStage(), stage);
        QCOMPARE(window.focusWidget(), next);
    }
    press();
    QCOMPARE(window.state().currentStage(), 13);
    QCOMPARE(window.focusWidget(), static_cast<QWidget*>(window.controls().finish));
}

void WizardWindowTest::buttonEntriesTravelWithTheSteps() {
    WizardWindow& window = open();
    const TextPageControls& c = window.controls();
    steps(4);
    QTest::keyClicks(c.buttonCaption, "&One");
    steps(1);
    QTest::keyClicks(c.command, "\\a.exe");
    steps(1);
    QTest::keyClicks(c.description, "first");
    QTest::keyClick(c.description, Qt::Key_Return);
    QTest::keyClicks(c.description, "second");
    steps(1);
    c.termination[1]->click();
    steps(1);
    QCOMPARE(c.countLine->text(), QString("You now have a total of 1 of buttons on this menu."));
    QVERIFY(c.addAnother->isChecked());
    steps(1); // to button 2's caption: empty entries, remain up
    QCOMPARE(window.stagePage(4)->title(), QString("Button 2 - Caption"));
    QCOMPARE(c.buttonCaption->text(), QString());
    QCOMPARE(c.command->text(), QString());
    QCOMPARE(c.description->toPlainText(), QString());
    QVERIFY(c.termination[0]->isChecked());
    // A step back from button 2's caption skips to button 1's last stage and reloads all its
    // fields, also those on pages that are not on view.
    window.backButton()->click(); // back to button 1's stage 8
    QCOMPARE(window.state().currentStage(), 8);
    QCOMPARE(c.buttonCaption->text(), QString("&One"));
    QCOMPARE(c.command->text(), QString("\\a.exe"));
    QCOMPARE(c.description->toPlainText(), QString("first\nsecond"));
    QVERIFY(c.termination[1]->isChecked());
    QCOMPARE(window.state().buttonEntry(1).description, std::string("first\r\nsecond"));
    QCOMPARE(window.state().buttonEntry(1).exitOnClick, 1);
}

void WizardWindowTest::emptyCaptionIsRefusedOnNext() {
    WizardWindow& window = open();
    steps(5);
    QCOMPARE(window.state().currentStage(), 4);
    QCOMPARE(m_layer->shown.size(), std::size_t{1});
    QCOMPARE(m_layer->shown[0].text, std::string("Entry must be at least one character long."));
    QCOMPARE(m_layer->shown[0].title, std::string("Orvanta Setup Wizard"));
    QVERIFY(!window.stagePage(4)->isHidden());
    QTest::keyClicks(window.controls().buttonCaption, "A");
    steps(1);
    QCOMPARE(window.state().currentStage(), 5);
}

void WizardWindowTest::twentiethButtonDisablesTheChoice() {
    WizardWindow& window = open();
    const TextPageControls& c = window.controls();
    steps(3);
    // Each round is five steps: one to the caption, one to the command, three to stage 8. The
    // ticked box left there sends the next round's first step to the next button. keyClicks() adds
    // to what the field holds, so "B7" also needs the caption to be emptied for each new button.
    for (int k = 1; k <= 20; ++k) {
        steps(1);
        QTest::keyClicks(c.buttonCaption, QString("B%1").arg(k));
        steps(1);
        QCOMPARE(window.stagePage(5)->title(), QString("Button %1 - Command").arg(k));
        steps(3);
        QCOMPARE(c.addAnother->isChecked(), k < 20);
        QCOMPARE(c.addAnother->isEnabled(), k < 20);
    }
    QCOMPARE(c.countLine->text(), QString("You now have a total of 20 of buttons on this menu."));
    // With the box cleared on button 20, the step leads to stage 9 and fixes the total. One step
    // back returns to that button's stage 8, five more pass its stages 7 to 4 and end at button
    // 19's stage 8.
    steps(1);
    QCOMPARE(window.state().currentStage(), 9);
    QCOMPARE(window.state().buttonTotal(), 20);
    window.backButton()->click();
    for (int i = 0; i < 5; ++i)
        window.backButton()->click();
    // Button 19's stage 8: the choice set but disabled, and the box shows it.
    QCOMPARE(window.state().currentButton(), 19);
    QVERIFY(c.addAnother->isChecked());
    QVERIFY(!c.addAnother->isEnabled());
    QCOMPARE(c.buttonCaption->text(), QString("B19"));
}

void WizardWindowTest::cancelAsksOnlyAfterAStep() {
    WizardWindow& window = open({}, true);
    window.cancelButton()->click();
    QVERIFY(!window.isVisible());
    QVERIFY(m_layer->shown.empty());

    // open() destroys the first window, so the reference above can no longer be used; the rest
    // goes through m_window.
    open({}, true);
    steps(1);
    // Answers are taken in order: the first Cancel gets No and the window stays on stage 1, the
    // second gets Yes and closes it.
    m_layer->answers = {false, true};
    m_window->cancelButton()->click();
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->state().currentStage(), 1);
    m_window->cancelButton()->click();
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_layer->shown.size(), std::size_t{2});
    QCOMPARE(m_layer->shown[1].text,
             std::string("Are you sure you wish to exit the\rWizard without saving your work?"));
}

// The window's frame (Alt+F4, the title bar, the taskbar) asks what Cancel
// asks; the window system's close request is what QWindow::close() delivers.
void WizardWindowTest::closingByTheFrameAsksAsCancelDoes_data() {
    // Three steps lead to the page of Text2, where the caption is typed. An empty answer list
    // means that no question may appear; the last row gets there by its button text alone.
    QTest::addColumn<int>("nextCount");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("ends");
    QTest::newRow("before any step") << 0 << ""
                                     << "&Cancel" << QList<bool>{} << true;
    QTest::newRow("caption typed, Yes") << 3 << "My menu"
                                        << "&Cancel" << QList<bool>{true} << true;
    QTest::newRow("caption typed, No") << 3 << "My menu"
                                       << "&Cancel" << QList<bool>{false} << false;
    QTest::newRow("after a save") << 3 << "My menu"
                                  << "E&xit" << QList<bool>{} << true;
}

void WizardWindowTest::closingByTheFrameAsksAsCancelDoes() {
    QFETCH(int, nextCount);
    QFETCH(QString, caption);
    QFETCH(QString, cancelText);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, ends);
    WizardWindow& window = open({}, true);
    steps(nextCount);
    auto* text2 = qobject_cast<QLineEdit*>(child("Text2"));
    QVERIFY(text2);
    if (!caption.isEmpty())
        QTest::keyClicks(text2, caption);
    // No save is run here; giving the button the text it has afterwards is enough, since the
    // question depends on that text.
    window.cancelButton()->setText(cancelText);
    m_layer->answers.assign(answers.begin(), answers.end());

    // QWindow::close() returns whether the window accepted the request, so a No shows both here
    // and in the window staying visible.
    QCOMPARE(window.windowHandle()->close(), ends);
    QVERIFY(m_layer->unexpected.empty());
    QCOMPARE(window.isVisible(), !ends);
    if (answers.isEmpty()) {
        QVERIFY(m_layer->shown.empty());
        return;
    }
    QCOMPARE(m_layer->shown.size(), std::size_t{1});
    QCOMPARE(m_layer->shown[0],
             (ScriptedWindowLayer::Shown{
                 ScriptedWindowLayer::Kind::ask,
                 "Are you sure you wish to exit the\rWizard without saving your work?",
                 "Orvanta Setup Wizard", MessageIcon::question}));
    // "No" keeps the author where they were, with what they typed.
    QCOMPARE(window.state().currentStage(), nextCount);
    QCOMPARE(text2->text(), caption);
}

void WizardWindowTest::defaultBackgroundIsChosenAtStart_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("name");
    // The list is sorted without regard to case, so Back01.bmp stands between aardvark.bmp and
    // logo.bmp, and it is chosen over the first row. The second case shows that the ending matches
    // in either case and that other files are left out. Without bitmaps the row is -1 and the name
    // empty.
    QTest::newRow("a known word wins")
        << QStringList{"logo.bmp", "aardvark.bmp", "Back01.bmp"}
        << QStringList{"aardvark.bmp", "Back01.bmp", "logo.bmp"} << 1 << "Back01.bmp";
    QTest::newRow("else the first") << QStringList{"zebra.BMP", "cat.bmp", "notes.txt"}
                                    << QStringList{"cat.bmp", "zebra.BMP"} << 0 << "cat.bmp";
    QTest::newRow("no bitmaps") << QStringList{"readme.txt"} << QStringList{} << -1 << "";
}

void WizardWindowTest::defaultBackgroundIsChosenAtStart() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    QFETCH(int, selected);
    QFETCH(QString, name);
    WizardWindow& window = open(files);
    BackgroundPage& stage = window.backgroundPage();
    QStringList shown;
    for (int row = 0; row < stage.fileList()->count(); ++row)
        shown.append(stage.fileList()->item(row)->text());
    QCOMPARE(shown, listed);
    QCOMPARE(stage.fileList()->currentRow(), selected);
    QCOMPARE(stage.backgroundFile(), name);
    QCOMPARE(stage.backgroundDirectory(), QDir::cleanPath(m_directory.path()));
    QCOMPARE(stage.driveList()->currentText(), QString("c:"));
    // The directory list ends with the open directory, then its subdirectory.
    QListWidget* dirs = stage.directoryList();
    // The rows are the drive's root, the open directory and its subdirectory, indented by 0, 2 and
    // 4 blanks: "C:\", then the directory's name, then pictures.
    QCOMPARE(dirs->item(0)->text(), QString("C:\\"));
    // Each open directory is indented two blanks further than the one above;
    // drive C is the program directory's parent here.
    const QStringList open = {QFileInfo(m_directory.path()).fileName()};
    for (int i = 0; i < open.size(); ++i)
        QCOMPARE(dirs->item(i + 1)->text(), QString(2 * (i + 1), ' ') + open[i]);
    QCOMPARE(dirs->item(dirs->count() - 1)->text(),
             QString(2 * (open.size() + 1), ' ') + "pictures");
    QCOMPARE(dirs->item(dirs->count() - 1)->text().trimmed(), QString("pictures"));
    QCOMPARE(stage.backgroundDirectoryAsDrivePath(),
             "C:\\" + QFileInfo(m_directory.path()).fileName());
}

void WizardWindowTest::typedBackgroundNameIsKept() {
    WizardWindow& window = open({"aardvark.bmp"});
    BackgroundPage& stage = window.backgroundPage();
    stage.nameEntry()->clear();
    QTest::keyClicks(stage.nameEntry(), "other.bmp");
    QCOMPARE(stage.backgroundFile(), QString("other.bmp"));
    QCOMPARE(stage.backgroundDirectory(), QDir::cleanPath(m_directory.path()));
    // Into the subdirectory: the list follows, the typed name stays.
    QListWidget* dirs = stage.directoryList();
    // Emitted by hand in place of a double click or Enter, so the test does not depend on the
    // platform's way of activating a row. The last row is pictures, which holds no bitmaps, so the
    // list empties while the typed name is left alone.
    emit dirs->itemActivated(dirs->item(dirs->count() - 1));
    QCOMPARE(stage.backgroundDirectory(), QDir::cleanPath(m_directory.path() + "/pictures"));
    QCOMPARE(stage.fileList()->count(), 0);
    QCOMPARE(stage.backgroundFile(), QString("other.bmp"));
}

void WizardWindowTest::clickOnTheSelectedFileTakesItsNameAgain() {
    WizardWindow& window = open({"aardvark.bmp", "main.bmp"}, true);
    steps(1);
    BackgroundPage& stage = window.backgroundPage();
    QCOMPARE(stage.backgroundFile(), QString("main.bmp"));
    stage.nameEntry()->setText("typed.bmp");
    QListWidget* files = stage.fileList();
    const QRect place = files->visualItemRect(files->item(1));
    // A click on the row that is already current changes no selection, so the name has to be taken
    // from the click itself. visualItemRect() is in viewport coordinates, hence the click on the
    // viewport.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(stage.backgroundFile(), QString("main.bmp"));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(files->item(0)).center());
    QCOMPARE(stage.backgroundFile(), QString("aardvark.bmp"));
}

void WizardWindowTest::silentDriveReportsAndReturnsToC() {
    WizardWindow& window = open({"aardvark.bmp"});
    BackgroundPage& stage = window.backgroundPage();
    QCOMPARE(stage.driveList()->itemText(1), QString("d: [CD]"));
    stage.chooseDrive(2); // no such drive: nothing happens
    QVERIFY(m_layer->shown.empty());
    // The change to D: is undone: one message, the list back at index 0, and drive C's directory
    // and files as they were, not those of its root.
    stage.chooseDrive(1);
    QCOMPARE(m_layer->shown.size(), std::size_t{1});
    QCOMPARE(m_layer->shown[0],
             (ScriptedWindowLayer::Shown{ScriptedWindowLayer::Kind::message, "Device unavailable.",
                                         "Device didn't respond!", MessageIcon::critical}));
    QCOMPARE(stage.driveList()->currentIndex(), 0);
    // Drive C's current directory is where its lists last stood.
    QCOMPARE(stage.backgroundDirectory(), QDir::cleanPath(m_directory.path()));
    QCOMPARE(stage.fileList()->count(), 1);
}

void WizardWindowTest::bannerIsAFixedPictureWithYellowLettering() {
    const QImage banner = sideBanner();
    QCOMPARE(banner.size(), QSize(43, 350));
    QCOMPARE(banner.format(), QImage::Format_RGB888);
    // A second call must give the same picture, so nothing in the drawing may vary from one call
    // to the next.
    QCOMPARE(sideBanner(), banner);
    // The lettering runs up from the bottom, so the top stays dark.
    int yellowTop = 0;
    int yellowBottom = 0;
    for (int y = 0; y < banner.height(); ++y) {
        for (int x = 0; x < banner.width(); ++x) {
            const QColor c = banner.pixelColor(x, y);
            // Down to row 230 the three channels must stay below an average of 100. The yellow
            // count splits at row 175, half of 350: none above, more than 100 below.
            QVERIFY(y > 230 || c.red() + c.green() + c.blue() < 3 * 100);
            if (c.red() > 200 && c.green() > 200 && c.blue() < 80)
                ++(y < 175 ? yellowTop : yellowBottom);
        }
    }
    QCOMPARE(yellowTop, 0);
    QVERIFY(yellowBottom > 100);
    open();
    // Two QImages of different formats are unequal even with equal pixels, so the label's picture
    // is brought to the banner's RGB888 first.
    QCOMPARE(static_cast<QLabel*>(child("Image1"))
                 ->pixmap()
                 .toImage()
                 .convertToFormat(QImage::Format_RGB888),
             banner);
}

void WizardWindowTest::monitorIsDrawnInItsColours() {
    WizardWindow& window = open();
    // grab() renders the page although it is hidden, so no step to stage 2 is needed, and the
    // coordinates count from the page's corner.
    const QImage page = window.stagePage(2)->grab().toImage();
    // In pixels inside the page: the screen, the bezel between the bezel's
    // and the screen's edges, a bar of the foot, and the bezel's edges.
    QCOMPARE(page.pixelColor(100, 100), QColor(128, 128, 128));
    QCOMPARE(page.pixelColor(24, 100), QColor(66, 91, 90));
    // darker() works in HSV and can leave components that fall between two 8-bit values; rgb()
    // reduces both sides to 8 bits before comparing.
    QCOMPARE(page.pixelColor(136, 259).rgb(), QColor(66, 91, 90).darker(130).rgb());
    QCOMPARE(page.pixelColor(100, 48), QColor(95, 199, 175));
    QCOMPARE(page.pixelColor(16, 100), QColor(95, 199, 175));
    QCOMPARE(page.pixelColor(100, 248), QColor(0, 0, 0));
    // Outside the bezel and the foot, the page's own ground.
    QCOMPARE(page.pixelColor(10, 270), window.stagePage(2)->palette().color(QPalette::Window));
}

void WizardWindowTest::locationOptionsNameTheirPlace_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::newRow("middle") << 0 << "Middle of Screen";
    QTest::newRow("top left") << 1 << "Top Left Corner";
    QTest::newRow("top right") << 2 << "Top Right Corner";
    QTest::newRow("bottom left") << 3 << "Bottom Left Corner";
    QTest::newRow("bottom right") << 4 << "Bottom Right Corner";
}

void WizardWindowTest::locationOptionsNameTheirPlace() {
    QFETCH(int, option);
    QFETCH(QString, text);
    WizardWindow& window = open();
    LocationPage& stage = window.locationPage();
    QCOMPARE(stage.windowPosition(), 0);
    QCOMPARE(stage.positionLabel()->text(), QString("Middle of Screen"));
    if (option != 0)
        stage.option(0)->click();
    stage.option(option)->click();
    QCOMPARE(stage.windowPosition(), option);
    QCOMPARE(stage.positionLabel()->text(), text);
    QCOMPARE(stage.option(option)->text(), QString());
    QCOMPARE(stage.positionLabel()->palette().color(QPalette::WindowText), QColor(255, 255, 0));
}

void WizardWindowTest::textFormatStartsAsTheWizardSays() {
    WizardWindow& window = open();
    TextFormatPage& stage = window.textFormatPage();
    // Row i holds the size 4 + i: row 6 is 10 and row 4 is 8. The sample's font sizes are not
    // these but 9.75 and 8.25, which are 13 x 0.75 and 11 x 0.75, whole pixels at 96 per inch.
    QCOMPARE(stage.sizeList()->currentIndex(), 6);
    QCOMPARE(stage.sizeList()->currentText(), QString("10"));
    QCOMPARE(stage.sizeList()->itemText(0), QString("4"));
    QCOMPARE(stage.sizeList()->itemText(68), QString("72"));
    QCOMPARE(stage.sampleFontSize(), 9.75);
    QVERIFY(stage.styleOption(0)->isChecked());
    QVERIFY(!stage.sampleBold() && !stage.sampleItalic() && !stage.sampleUnderline());
    QCOMPARE(stage.sample()->text(), QString("Sample Text"));
    QCOMPARE(stage.underlineBox()->text(), QString("Underline Text"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(stage.component(i), 0);
        QCOMPARE(stage.slider(i)->singleStep(), 5);
        QCOMPARE(stage.slider(i)->pageStep(), 10);
    }
    stage.styleOption(2)->click();
    QVERIFY(!stage.sampleBold() && stage.sampleItalic());
    stage.underlineBox()->click();
    QVERIFY(stage.sampleUnderline());
    stage.sizeList()->setCurrentIndex(4); // "8"
    QCOMPARE(stage.sampleFontSize(), 8.25);
    // One single step moves the red slider from 0 to 5 and one page step the blue from 0 to 10;
    // green stays 0, so swatch and sample must both show 5, 0, 10.
    stage.slider(0)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(stage.component(0), 5);
    stage.slider(2)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(stage.swatch()->palette().color(QPalette::Window), QColor(5, 0, 10));
    QCOMPARE(stage.sample()->palette().color(QPalette::WindowText), QColor(5, 0, 10));
}

void WizardWindowTest::eachComponentButtonSetsItsOwnColour_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("pure");
    // The question names the component, colour is the swatch after entering 200 with the other two
    // at 0, and pure is the small square before the slider.
    QTest::newRow("red") << 0
                         << "Please enter the Red color value (a integer value between 0 and 255)."
                         << QColor(200, 0, 0) << QColor(255, 0, 0);
    QTest::newRow("green")
        << 1 << "Please enter the Green color value (a integer value between 0 and 255)."
        << QColor(0, 200, 0) << QColor(0, 255, 0);
    QTest::newRow("blue") << 2
                          << "Please enter the Blue color value (a integer value between 0 and "
                             "255)."
                          << QColor(0, 0, 200) << QColor(0, 0, 255);
}

void WizardWindowTest::eachComponentButtonSetsItsOwnColour() {
    QFETCH(int, index);
    QFETCH(QString, question);
    QFETCH(QColor, colour);
    QFETCH(QColor, pure);
    WizardWindow& window = open();
    TextFormatPage& stage = window.textFormatPage();
    // The square before the component's slider shows it at full strength.
    const QWidget* square = child(QString("component(%1)").arg(index));
    QVERIFY(square != nullptr);
    QCOMPARE(square->palette().color(QPalette::Window), pure);
    m_layer->inputs = {"200"};
    stage.componentButton(index)->click();
    QCOMPARE(m_layer->shown.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(m_layer->shown[0].text), question);
    QCOMPARE(stage.component(index), 200);
    QCOMPARE(stage.swatch()->palette().color(QPalette::Window), colour);
    QCOMPARE(stage.sample()->palette().color(QPalette::WindowText), colour);
}

void WizardWindowTest::componentButtonProposesTheSliderValue() {
    WizardWindow& window = open();
    TextFormatPage& stage = window.textFormatPage();
    stage.slider(0)->setValue(20);
    stage.slider(0)->setValue(100);
    // Three clicks use these up in order: "abc" is refused with a message and leaves 100, "12.5"
    // becomes 12, and the empty one changes nothing. The first click records a question and a
    // message, the others one question each, four records in all.
    m_layer->inputs = {"abc", "12.5", ""};
    stage.componentButton(0)->click();
    QCOMPARE(m_layer->lastInputDefault, std::string("100"));
    QCOMPARE(stage.component(0), 100);
    QCOMPARE(m_layer->shown.size(), std::size_t{2});
    QCOMPARE(m_layer->shown[0].text,
             std::string("Please enter the Red color value (a integer value between 0 and 255)."));
    QCOMPARE(m_layer->shown[0].title, std::string("Set Color Value"));
    QCOMPARE(m_layer->shown[1],
             (ScriptedWindowLayer::Shown{ScriptedWindowLayer::Kind::message,
                                         "Entered number must be between 0 and 255.",
                                         "Orvanta Setup Wizard", MessageIcon::none}));
    stage.componentButton(0)->click();
    QCOMPARE(stage.component(0), 12);
    stage.componentButton(0)->click(); // empty answer: nothing
    QCOMPARE(stage.component(0), 12);
    QCOMPARE(m_layer->shown.size(), std::size_t{4});
}

void WizardWindowTest::sweepLeavesYellowLeftAndRedColumnRight() {
    WizardWindow& window = open({}, true);
    HighlightBox* box = window.controls().highlightBoxes[0];
    // The first repaint starts the timer and the sweep follows; waiting for the timer to stop lets
    // it finish before the pixels are read.
    QTRY_VERIFY(!window.highlightTimer()->isActive());
    QCoreApplication::processEvents();
    const QImage& pixels = box->pixels();
    QCOMPARE(box->labelRect(), QRect(0, 0, 255, 17));
    QCOMPARE(pixels.pixelColor(0, 0), QColor(255, 255, 0));
    // The colour goes from yellow at column 0 to grey 212 at column 255. At 128 of 255, red and
    // green are 255 - 43 x 128 / 255 = 233 and blue is 212 x 128 / 255 = 106. The literal values
    // keep sweepColour() from being checked against itself alone.
    QCOMPARE(pixels.pixelColor(128, 0), sweepColour(128, 255));
    QCOMPARE(sweepColour(128, 255), QColor(233, 233, 106));
    QCOMPARE(pixels.pixelColor(255, 0), QColor(212, 212, 212));
    for (int y = 0; y < pixels.height(); ++y)
        QCOMPARE(pixels.pixelColor(256, y), QColor(255, 0, 0));
    // The label's text is still there, drawn smoothed over the swept ground.
    const QImage shown = box->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            dark += qGray(shown.pixel(x, y)) < 96 ? 1 : 0;
    // The red column counts as dark too, as qGray() of pure red is 87. Over the box's 17 rows it
    // gives 17, so more than 20 needs dark pixels of the text as well.
    QVERIFY(dark > 20);
    // Going to stage 4 sweeps box 2.
    steps(4);
    QCOMPARE(window.state().highlightIndex(), 2);
    QTRY_COMPARE(window.controls().highlightBoxes[2]->pixels().pixelColor(256, 0),
                 QColor(255, 0, 0));
}

void WizardWindowTest::sweepStartsOverWhenTheBoxIsCleared() {
    // The image is two columns wider than the label: 18 is the last swept column and 19 keeps the
    // red one. One black pixel stands for the label's text.
    QImage pixels(20, 3, QImage::Format_RGB32);
    pixels.fill(QColor(240, 240, 240));
    pixels.setPixelColor(5, 1, Qt::black);
    int columns = 0;
    int cleared = 0;
    const bool completed = sweepHighlight(
        pixels, QRect(0, 0, 18, 3), [] {},
        [&] {
            // Called once per column. On the tenth call the whole image is filled with ground
            // again, as a repaint of the box would do; the sweep has to notice and begin again at
            // column 0.
            if (++columns == 10 && cleared++ == 0)
                pixels.fill(QColor(240, 240, 240));
        },
        [] { return true; });
    QVERIFY(completed);
    QCOMPARE(columns, 10 + 19); // nine columns, the clearing one, then all nineteen again
    QCOMPARE(pixels.pixelColor(0, 0), QColor(255, 255, 0));
    QCOMPARE(pixels.pixelColor(18, 2), QColor(212, 212, 212));
    QCOMPARE(pixels.pixelColor(19, 0), QColor(255, 0, 0));
    // The cleared text pixel came back as ground and was swept.
    QCOMPARE(pixels.pixelColor(5, 1), sweepColour(5, 18));
}

void WizardWindowTest::sweepEndsWhenTheBoxIsHidden() {
    QImage pixels(20, 3, QImage::Format_RGB32);
    pixels.fill(QColor(240, 240, 240));
    pixels.setPixelColor(3, 0, Qt::black);
    int rows = 0;
    // The last callback is asked after each row and once more after a whole column, and the answer
    // false ends the sweep. It says true five times and false on the sixth call.
    const bool completed = sweepHighlight(
        pixels, QRect(0, 0, 18, 3), [] {}, [] {}, [&] { return ++rows < 6; });
    QVERIFY(!completed);
    // Column 0 whole (rows 0..3, of which row 3 lies outside), the check
    // after it, then column 1's first row, and nothing more.
    QCOMPARE(rows, 6);
    // Each row of column x sets its own pixel to the sweep colour and the pixel right of it to
    // red. When the sweep stops after row 0 of column 1, that row has red at column 2, row 1 still
    // has the red that column 0 left at column 1, and the text pixel at 3, 0 is untouched.
    QCOMPARE(pixels.pixelColor(0, 2), QColor(255, 255, 0));
    QCOMPARE(pixels.pixelColor(1, 1), QColor(255, 0, 0));
    QCOMPARE(pixels.pixelColor(1, 0), sweepColour(1, 18));
    QCOMPARE(pixels.pixelColor(2, 0), QColor(255, 0, 0));
    QCOMPARE(pixels.pixelColor(2, 1), QColor(240, 240, 240));
    QCOMPARE(pixels.pixelColor(3, 0), QColor(0, 0, 0));
    QCOMPARE(pixels.pixelColor(4, 0), QColor(240, 240, 240));
}

void WizardWindowTest::stageChangeDuringASweepSweepsTheNewBox() {
    // The window stays unshown until the hook is set, since the first repaint is what starts the
    // welcome sweep.
    WizardWindow& window = open();
    HighlightBox* welcome = window.controls().highlightBoxes[0];
    HighlightBox* caption = window.controls().highlightBoxes[2];
    // On the welcome sweep's first column the author goes on to stage 4.
    bool stepped = false;
    m_layer->onYield = [&] {
        // Later yields, such as those of the second sweep, call the hook again; the flag is set
        // before the steps so that they run once.
        if (!stepped) {
            stepped = true;
            steps(4);
        }
    };
    window.show();
    QTRY_VERIFY(stepped);
    QTRY_COMPARE(caption->pixels().pixelColor(256, 0), QColor(255, 0, 0));
    QCOMPARE(caption->pixels().pixelColor(0, 0), QColor(255, 255, 0));
    // The welcome sweep ended where it was cut short.
    QCOMPARE(welcome->pixels().pixelColor(256, 0), welcome->palette().color(QPalette::Window));
    QTRY_VERIFY(!window.highlightTimer()->isActive());
}

void WizardWindowTest::helpKeyWithoutTheHelpFile() {
    WizardWindow& window = open();
    window.showHelp();
    QCOMPARE(m_layer->shown.size(), std::size_t{1});
    QCOMPARE(m_layer->shown[0].text,
             std::string("The help file Orva-g.hlp is not in the program directory."));
    QCOMPARE(m_layer->shown[0].title, std::string("Orvanta Setup Wizard"));
}

void WizardWindowTest::helpKeyWhenTheDesktopCannotShowTheFile_data() {
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("message");
    // The ending decides the fake opener's exit status; with installed false there is none to run.
    // An empty message means that nothing may be shown.
    QTest::newRow("shown") << QByteArray("exit 0") << true << QString();
    QTest::newRow("no opener installed")
        << QByteArray() << false
        << "Unable to open the Help File orva-G.HLP, no program to open it with is installed.\r"
           "Please install xdg-utils and try again.";
    QTest::newRow("opener failed")
        << QByteArray("exit 4") << true
        << "Unable to open the Help File orva-G.HLP, the desktop found no program to show it, or "
           "the program failed.\r"
           "Please check which program opens .HLP files and try again.";
}

void WizardWindowTest::helpKeyWhenTheDesktopCannotShowTheFile() {
    QFETCH(QByteArray, ending);
    QFETCH(bool, installed);
    QFETCH(QString, message);
    WizardWindow& window = open({"orva-G.HLP"});
    // Neither text nor Windows Help: the desktop's to show.
    QFile help(m_directory.path() + "/orva-G.HLP");
    QVERIFY(help.open(QIODevice::WriteOnly));
    // The length 12 is given because the bytes include a zero, at which a plain C string would
    // end.
    help.write(QByteArray("%PDF-1.4\n\x00\x01\x02", 12));
    help.close();
    // Put in place before the help is asked for, so that the desktop's own opener is not the one
    // started.
    testing::FakeOpener opener(ending, installed);
    window.showHelp();
    // The outcome is told when the opener has ended and is gone.
    QTRY_VERIFY_WITH_TIMEOUT(window.findChildren<QProcess*>().isEmpty(), 20000);
    QCOMPARE(opener.log().isEmpty(), !installed);
    if (message.isEmpty()) {
        QVERIFY(m_layer->shown.empty());
        return;
    }
    QCOMPARE(m_layer->shown.size(), std::size_t{1});
    QCOMPARE(m_layer->shown[0].text, message.toStdString());
    QCOMPARE(m_layer->shown[0].title, std::string("Orvanta Setup Wizard"));
    QCOMPARE(m_layer->shown[0].icon, MessageIcon::information);
}

// A help file of plain text is shown in a read-only window of the wizard's
// own, above the wizard; a Windows Help file, which nothing here can show, is
// told with the icon of the other help messages. Neither goes to the desktop.
void WizardWindowTest::helpKeyOnTextAndWindowsHelpFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QString>("message");
    // The text box reports line ends as "\n", so the expected text differs from the file's bytes.
    // The byte FC is not valid UTF-8 here and is read as Windows-1252 instead, and the closing 1A
    // is dropped; C3 BC is the same letter in UTF-8.
    QTest::newRow("plain text, CR LF") << QByteArray("Setup Wizard - Help\r\n\r\nStep one.\r\n")
                                       << "Setup Wizard - Help\n\nStep one.\n"
                                       << QString();
    QTest::newRow("Windows-1252 text with an end mark")
        << QByteArray("Men\xFC\tcolumn\r\n\x1A") << QString::fromUtf8("Menü\tcolumn\n")
        << QString();
    QTest::newRow("UTF-8 text") << QByteArray("Men\xC3\xBC\n") << QString::fromUtf8("Menü\n")
                                << QString();
    QTest::newRow("Windows Help")
        << QByteArray("\x3F\x5F\x03\x00\x1A\x02\x00\x00", 8) << QString()
        << "Unable to open the Help File orva-G.HLP, it is a Windows Help file.\r"
           "No program to read Windows Help files exists on this system.";
}

void WizardWindowTest::helpKeyOnTextAndWindowsHelpFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shownText);
    QFETCH(QString, message);
    WizardWindow& window = open({"orva-G.HLP"}, true);
    QFile help(m_directory.path() + "/orva-G.HLP");
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write(bytes);
    help.close();
    testing::FakeOpener opener;
    window.showHelp();
    QVERIFY(opener.log().isEmpty());
    auto* shown = window.findChild<QWidget*>("HelpText", Qt::FindDirectChildrenOnly);
    if (!message.isEmpty()) {
        QVERIFY(!shown);
        QCOMPARE(m_layer->shown.size(), std::size_t{1});
        QCOMPARE(m_layer->shown[0], (ScriptedWindowLayer::Shown{
                                        ScriptedWindowLayer::Kind::message, message.toStdString(),
                                        "Orvanta Setup Wizard", MessageIcon::information}));
        return;
    }
    QVERIFY(m_layer->shown.empty());
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->windowTitle(), QString("orva-G.HLP"));
    QCOMPARE(shown->windowType(), Qt::Dialog);
    // The transient parent is what tells the window system to keep the help window above the
    // wizard.
    QCOMPARE(shown->windowHandle()->transientParent(), window.windowHandle());
    auto* box = shown->findChild<QPlainTextEdit*>("HelpTextBox");
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->toPlainText(), shownText);

    // F1 again fills the same window.
    window.showHelp();
    QCOMPARE(window.findChildren<QWidget*>("HelpText", Qt::FindDirectChildrenOnly).size(), 1);
}

void WizardWindowTest::flashEndsAfterFourTicks() {
    WizardWindow& window = open();
    QLineEdit* command = window.controls().command;
    const QColor normal = command->palette().color(QPalette::Text);
    // With this clock the ticks come from advance() and not from real time, so they fall at exact
    // moments. It is made before the flash starts its timer.
    ManualClock clock;
    QList<QColor> seen;
    QList<qint64> when;
    QObject watcher;
    // The window's own slot was connected earlier and slots run in order of connection, so the
    // colour read here is the one after the tick. The watcher is declared after the two lists, so
    // it is destroyed, and the connection with it, before them.
    connect(window.flashTimer(), &ClockTimer::timeout, &watcher, [&] {
        seen.append(command->palette().color(QPalette::Text));
        when.append(clock.now());
    });
    window.startCommandFlash();
    QCOMPARE(window.flashTimer()->interval(), 100);
    // 1000 leaves room for ten ticks at 100; four are seen, which shows that the timer is stopped
    // by the flash itself.
    clock.advance(1000);
    QVERIFY(!window.flashTimer()->isActive());
    QCOMPARE(seen, (QList<QColor>{QColor(255, 0, 0), normal, QColor(255, 0, 0), normal}));
    QCOMPARE(when, (QList<qint64>{100, 200, 300, 400}));
    QCOMPARE(window.state().flashCount(), 0);
}

// With ORV_SCREENSHOT_DIR set, saves the window on stages 0, 2, 4 and 12.
void WizardWindowTest::screenshots() {
    const QString target = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (target.isEmpty())
        QSKIP("ORV_SCREENSHOT_DIR is not set");
    WizardWindow& window = open({"aardvark.bmp", "Back01.bmp", "logo.bmp"}, true);
    // Waits for the sweep to end, so that the picture shows a finished box. A failing check inside
    // leaves this lambda but not the test, so the later stages are still tried.
    const auto save = [&](int stage) {
        QTRY_VERIFY(!window.highlightTimer()->isActive());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY(window.grab().save(QString("%1/wizard_stage_%2.png").arg(target).arg(stage)));
    };
    save(0);
    steps(2);
    window.locationPage().option(4)->click();
    save(2);
    steps(2);
    QTest::keyClicks(window.controls().buttonCaption, "&Start the demo");
    save(4);
    // Four steps lead to stage 8, where the click clears the choice; four more go from there to
    // stage 12, without a second button.
    steps(4);
    window.controls().addAnother->click();
    steps(4);
    window.textFormatPage().styleOption(1)->click();
    window.textFormatPage().slider(0)->setValue(160);
    save(12);
}

} // namespace orv

// The macro stands outside the namespace, hence the full class name. It registers the test at
// start-up under this source file's base name and asks for a QApplication; the class has no
// initMain(), so nothing of its own runs before that. The .moc include supplies the code Q_OBJECT
// needs for a class defined in a source file.
ORV_WINDOW_TEST(orv::WizardWindowTest)
#include "wizard_window_qtest.moc"
