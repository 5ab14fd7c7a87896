/*
 * Walks a complete wizard window to its command stage and its two size stages and checks controls,
 * texts and the state behind them. open() builds a fresh wizard over a temporary directory tree
 * and a scripted window layer; toCommandStage() and toSizeStage() then click through the earlier
 * stages as an author would. Choices that open the file location dialog block until it closes, so
 * its answer is armed beforehand with answerNextModal(). Messages and input boxes go to the layer,
 * and tests read them back in the order shown.
 */
#include "platform/system/clock.h"
#include "tests/support/empty_file.h"
#include "tests/support/scripted_window_layer.h"
#include "wizard/app/wizard_window.h"
#include "wizard/files/file_location_dialog.h"

#include "tests/support/modal_answerer.h"
#include "tests/support/window_test_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace orv {
namespace {

using testing::ScriptedWindowLayer;

// Compared as a whole record, so kind, text, title and icon must agree. It follows each command
// the wizard makes, and tests also rely on its absence to show that a choice was abandoned.
const ScriptedWindowLayer::Shown kCreated{
    ScriptedWindowLayer::Kind::message,
    "Orvanta Setup Wizard has created your\rcommand.\r\rPlease note that this command will be "
    "blank\rif you chose to create an Exit button.",
    "Orvanta Setup Wizard", MessageIcon::none};

} // namespace

class CommandAndSizePagesTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_root;
    // Declared before the window, which holds a reference to it: members are destroyed in reverse
    // order, so the window goes first.
    std::unique_ptr<ScriptedWindowLayer> m_layer;
    std::unique_ptr<WizardWindow> m_window;

    // A wizard whose program directory holds `programFiles`; drive C is the
    // temporary root and drive G a CD with setup\demo.exe.
    WizardWindow& open(const QStringList& programFiles = {}) {
        // The old window has to go before its layer is replaced, or it would be left referring to
        // a destroyed one. References that a test took from an earlier open() end here.
        m_window.reset();
        m_layer = std::make_unique<ScriptedWindowLayer>();
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.path() + "/orvanta");
        QDir().mkpath(m_root.path() + "/cd/setup");
        touch(m_root.path() + "/cd/setup/demo.exe");
        for (const QString& name : programFiles)
            touch(m_root.path() + "/orvanta/" + name);
        // Drive G is also the CD root.
        const DriveTable drives =
            DriveTable({{"C:", m_root.path(), ""}, {"G:", m_root.path() + "/cd", "DEMO"}})
                .withCdRoot(m_root.path() + "/cd");
        m_window = std::make_unique<WizardWindow>(
            *m_layer, (m_root.path() + "/orvanta").toStdString(), 15, drives);
        m_window->startUp();
        return *m_window;
    }
    QWidget* child(const QString& name) { return m_window->findChild<QWidget*>(name); }
    QLineEdit* commandBox() { return m_window->controls().command; }
    CommandStagePage& page() { return m_window->commandStage(); }

    // Walks to the command stage of button 1.
    void toCommandStage() {
        for (int i = 0; i < 4; ++i)
            m_window->nextButton()->click();
        QTest::keyClicks(m_window->controls().buttonCaption, "Go");
        m_window->nextButton()->click();
        QCOMPARE(m_window->state().currentStage(), 5);
    }
    // Enters buttons with these captions and walks on to stage 10.
    void toSizeStage(const QStringList& captions) {
        for (int i = 0; i < 3; ++i)
            m_window->nextButton()->click();
        for (int k = 0; k < captions.size(); ++k) {
            m_window->nextButton()->click();
            QTest::keyClicks(m_window->controls().buttonCaption, captions[k]);
            for (int i = 0; i < 4; ++i)
                m_window->nextButton()->click();
            if (k == captions.size() - 1)
                m_window->controls().addAnother->setChecked(false);
        }
        m_window->nextButton()->click();
        m_window->nextButton()->click();
        QCOMPARE(m_window->state().currentStage(), 10);
        QCOMPARE(m_window->state().buttonTotal(), captions.size());
    }
    // The state the stage returns to once a choice has been dealt with: the command stands in the
    // box and in the working button alike, and the selection is back on choice 5, the author's own
    // command. The colours must be the ordinary ones. That also holds just after a command is
    // made, because the flash changes nothing before its first tick.
    void expectResting(const QString& command) {
        QCOMPARE(commandBox()->text(), command);
        QCOMPARE(QString::fromStdString(m_window->state().workingButton.command), command);
        QVERIFY(page().choice(5)->isChecked());
        for (int i = 0; i < 5; ++i)
            QVERIFY(!page().choice(i)->isChecked());
        QCOMPARE(commandBox()->palette().color(QPalette::Text),
                 QApplication::palette().color(QPalette::Text));
        QCOMPARE(page().choice(5)->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
    }

  private slots:
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void stageTextsAndStartValues();
    void programPickedInTheDialogBecomesTheCommand();
    void exitButtonStillFlashesAndTells();
    void frameCloseLeavesTheCommand();
    void emptySubMenuDirectoryTakesATypedName();
    void internetAddressFromTheInputBox();
    void targetPairMovesTheCommand();
    void aFileOffTheCdIsToldUnderTheCommandBox();
    void gapPreviewFollowsBarAndOrientation();
    void sizeBarsResizeTheSample();
    void searchPutsTheLongestCaptionIntoTheSample_data();
    void searchPutsTheLongestCaptionIntoTheSample();
    void sampleClicksAnswerInTurn();
    void screenshots();
};

// Places are relative to the parent named in the row, so the Option6 pair starts at 0, 0 inside
// its frame. At gap 0 the sample buttons touch: 160 + 21 = 181 and 181 + 21 = 202.
void CommandAndSizePagesTest::controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    // Pixels at 15 twips per pixel.
    QTest::newRow("command text") << "Label1(4)"
                                  << "StageF(5)" << QRect(8, 20, 257, 45);
    QTest::newRow("I Want to") << "Label1(5)"
                               << "StageF(5)" << QRect(8, 76, 209, 17);
    QTest::newRow("Option5(0)") << "Option5(0)"
                                << "StageF(5)" << QRect(8, 96, 257, 17);
    QTest::newRow("Option5(1)") << "Option5(1)"
                                << "StageF(5)" << QRect(8, 116, 257, 17);
    QTest::newRow("Option5(2)") << "Option5(2)"
                                << "StageF(5)" << QRect(8, 136, 257, 17);
    QTest::newRow("Option5(3)") << "Option5(3)"
                                << "StageF(5)" << QRect(8, 156, 257, 17);
    QTest::newRow("Option5(4)") << "Option5(4)"
                                << "StageF(5)" << QRect(8, 176, 257, 21);
    QTest::newRow("Option5(5)") << "Option5(5)"
                                << "StageF(5)" << QRect(8, 199, 257, 17);
    QTest::newRow("Text4") << "Text4"
                           << "StageF(5)" << QRect(24, 219, 241, 19);
    QTest::newRow("target frame") << "targetFrame"
                                  << "StageF(5)" << QRect(8, 256, 257, 33);
    QTest::newRow("Option6(0)") << "Option6(0)"
                                << "targetFrame" << QRect(0, 0, 241, 17);
    QTest::newRow("Option6(1)") << "Option6(1)"
                                << "targetFrame" << QRect(0, 16, 241, 17);
    QTest::newRow("Label1(14)") << "Label1(14)"
                                << "StageF(9)" << QRect(8, 24, 257, 17);
    QTest::newRow("Option4(0)") << "Option4(0)"
                                << "StageF(9)" << QRect(16, 48, 81, 17);
    QTest::newRow("Option4(1)") << "Option4(1)"
                                << "StageF(9)" << QRect(104, 48, 81, 17);
    QTest::newRow("Label1(16)") << "Label1(16)"
                                << "StageF(9)" << QRect(8, 88, 257, 17);
    QTest::newRow("Label2") << "Label2"
                            << "StageF(9)" << QRect(8, 112, 81, 17);
    QTest::newRow("HScroll1") << "HScroll1"
                              << "StageF(9)" << QRect(8, 128, 257, 17);
    QTest::newRow("Shape3(0)") << "Shape3(0)"
                               << "StageF(9)" << QRect(8, 152, 257, 137);
    QTest::newRow("Command8(0)") << "Command8(0)"
                                 << "StageF(9)" << QRect(16, 160, 57, 21);
    QTest::newRow("Command8(1) at gap 0") << "Command8(1)"
                                          << "StageF(9)" << QRect(16, 181, 57, 21);
    QTest::newRow("Command8(2) at gap 0") << "Command8(2)"
                                          << "StageF(9)" << QRect(16, 202, 57, 21);
    QTest::newRow("Label1(15)") << "Label1(15)"
                                << "StageF(9)" << QRect(224, 272, 41, 17);
    QTest::newRow("Label1(26)") << "Label1(26)"
                                << "StageF(10)" << QRect(8, 24, 257, 29);
    QTest::newRow("HScroll2") << "HScroll2"
                              << "StageF(10)" << QRect(8, 76, 241, 17);
    QTest::newRow("VScroll1") << "VScroll1"
                              << "StageF(10)" << QRect(248, 96, 17, 141);
    QTest::newRow("Shape3(1)") << "Shape3(1)"
                               << "StageF(10)" << QRect(8, 100, 233, 137);
    QTest::newRow("Command8(3)") << "Command8(3)"
                                 << "StageF(10)" << QRect(16, 108, 57, 21);
    QTest::newRow("Label1(8)") << "Label1(8)"
                               << "StageF(10)" << QRect(200, 220, 41, 17);
    QTest::newRow("Label3(4)") << "Label3(4)"
                               << "StageF(10)" << QRect(8, 248, 257, 17);
    QTest::newRow("Command9") << "Command9"
                              << "StageF(10)" << QRect(8, 264, 257, 25);
}

void CommandAndSizePagesTest::controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    open();
    QWidget* widget = child(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    // The lookup by name searches the whole window, so the parent is checked as well; the right
    // place on the wrong stage would otherwise pass.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), place);
}

void CommandAndSizePagesTest::stageTextsAndStartValues() {
    WizardWindow& window = open();
    const char* choices[6] = {
        "Start a Program, or Open a document.",         "Open a Directory in MS Explorer.",
        "Open an Internet Site in the User's Browser.", "Create an Exit button.",
        "Open another Orvanta Menu (a sub-menu).",      "Use the command I specify below:"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(page().choice(i)->text(), QString(choices[i]));
    QCOMPARE(page().target(0)->text(), QString("My command target will be on the CD."));
    QCOMPARE(page().target(1)->text(), QString("My command target will be on \"C:\" drive."));
    QVERIFY(page().choice(5)->isChecked());
    QVERIFY(page().target(0)->isChecked());
    QCOMPARE(qobject_cast<QLabel*>(child("Label1(4)"))->text(),
             QString("To create your command simply click what you want to do from the list. "
                     "Orvanta will  automatically create your command for you."));
    QCOMPARE(qobject_cast<QLabel*>(child("Label1(5)"))->text(), QString("I Want to:"));

    SizePages& sizes = window.sizePages();
    QVERIFY(sizes.orientationOption(0)->isChecked());
    QCOMPARE(window.state().orientation(), 0);
    const QScrollBar* bars[3] = {sizes.gapBar(), sizes.widthBar(), sizes.heightBar()};
    // Lowest, highest and starting value for gap, width and height. The starting 57 and 21 equal
    // the size at which the sample buttons are first laid out, so bars and preview agree before
    // anything is moved.
    const int ranges[3][3] = {{0, 100, 0}, {20, 220, 57}, {15, 100, 21}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(bars[i]->minimum(), ranges[i][0]);
        QCOMPARE(bars[i]->maximum(), ranges[i][1]);
        QCOMPARE(bars[i]->value(), ranges[i][2]);
        QCOMPARE(bars[i]->singleStep(), 1);
        QCOMPARE(bars[i]->pageStep(), 1);
    }
    QCOMPARE(sizes.heightBar()->orientation(), Qt::Vertical);
    QCOMPARE(sizes.buttonGap(), 0);
    QCOMPARE(sizes.buttonWidth(), 57);
    QCOMPARE(sizes.buttonHeight(), 21);
    const char* samples[4] = {"Button 1", "Button 2", "Button 3", "Sample"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(sizes.sampleButton(i)->text(), QString(samples[i]));
    QCOMPARE(sizes.longestCaptionLabel()->text(), QString("Longest caption is..."));
    QCOMPARE(sizes.longestCaptionLabel()->palette().color(QPalette::WindowText),
             QColor(255, 255, 0));
    QCOMPARE(sizes.longestCaptionLabel()->palette().color(QPalette::Window), QColor(66, 91, 90));
    QCOMPARE(sizes.searchButton()->text(), QString("&Search"));
    QCOMPARE(child("Shape3(0)")->palette().color(QPalette::Window), QColor(105, 110, 104));
    QCOMPARE(child("Label1(8)")->palette().color(QPalette::WindowText), QColor(95, 199, 175));
    QCOMPARE(qobject_cast<QLabel*>(child("Label1(26)"))->text(),
             QString("Please adjust the scroll bars to reflect the size you want you buttons to "
                     "appear."));
}

void CommandAndSizePagesTest::programPickedInTheDialogBecomesTheCommand() {
    // Replaces real time, so the flash can be followed to the millisecond without waiting.
    ManualClock clock;
    WizardWindow& window = open();
    toCommandStage();
    testing::answerNextModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<FileLocationDialog*>(modal);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QString("Open Document or Program..."));
        dialog->chooseDrive(1);
        // Index 1 is drive G, which is also the CD root. With the target on the CD the answer
        // G:\setup and demo.exe turns into \setup\demo.exe.
        dialog->changeDirectory(dialog->directory() + "/setup");
        dialog->fileList()->setCurrentRow(0);
        dialog->okButton()->click();
    });
    page().choice(0)->click();
    expectResting("\\setup\\demo.exe");
    QCOMPARE(m_layer->shown, std::vector<ScriptedWindowLayer::Shown>{kCreated});
    QVERIFY(window.flashTimer()->isActive());
    QCOMPARE(window.flashTimer()->interval(), 100);
    // The flash lasts four ticks of 100 ms. At 399 ms only three have passed and the timer must
    // still run; the next millisecond brings the fourth and stops it.
    clock.advance(399);
    QVERIFY(window.flashTimer()->isActive());
    clock.advance(1);
    QVERIFY(!window.flashTimer()->isActive());
    QCOMPARE(window.state().flashCount(), 0);
    // Stored with the button when the author moves on.
    for (int i = 0; i < 4; ++i)
        window.nextButton()->click();
    // Until the wizard moves on, the command lives only in the working button. Button entries are
    // counted from 1.
    QCOMPARE(window.state().buttonEntry(1).command, std::string("\\setup\\demo.exe"));
}

void CommandAndSizePagesTest::aFileOffTheCdIsToldUnderTheCommandBox() {
    open({"tool.exe"});
    toCommandStage();
    // isVisible() is true only for widgets in a window that is itself shown, so this test needs
    // the wizard on screen.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QLabel* note = page().offDiscNote();
    QVERIFY(note->isHidden());
    testing::answerNextModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<FileLocationDialog*>(modal);
        dialog->fileList()->setCurrentRow(0); // tool.exe, in the set folder on drive C
        dialog->okButton()->click();
    });
    page().choice(0)->click();
    // The drive letter is dropped for the CD target although the file lies on C. The command alone
    // would not reveal that, which is what the note is for.
    expectResting("\\orvanta\\tool.exe");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QString("Please note: this file is not on your CD."));
    QCOMPARE(note->palette().color(QPalette::WindowText), QColor(160, 0, 0));
    // Under the command box, above the divider at 3735 twips, across the box.
    QVERIFY(note->geometry().top() >= commandBox()->geometry().bottom());
    // 3735 / 15 puts the divider at pixel 249, and the command box occupies 219 to 237, so the
    // note has to fit into the narrow strip between them.
    QVERIFY(note->geometry().bottom() < 3735 / 15);
    QCOMPARE(note->geometry().left(), commandBox()->geometry().left());
    // The text must fit on the label's width, or its end would be cut off.
    QVERIFY(note->sizeHint().width() <= note->width());
    if (const QString shots = qEnvironmentVariable("ORV_SCREENSHOT_DIR"); !shots.isEmpty())
        QVERIFY(m_window->grab().save(shots + "/stage5-off-cd.png"));
    // Whatever the author types next is not what was picked.
    QTest::keyClicks(commandBox(), "x");
    QVERIFY(note->isHidden());
}

void CommandAndSizePagesTest::exitButtonStillFlashesAndTells() {
    ManualClock clock;
    WizardWindow& window = open();
    toCommandStage();
    // A command typed beforehand shows that the exit choice really empties the box and does not
    // just leave it empty.
    QTest::keyClicks(commandBox(), "\\old.exe");
    page().choice(3)->click();
    expectResting("");
    QVERIFY(window.flashTimer()->isActive());
    // Again while the flash runs: the same message, the flash goes on.
    page().choice(3)->click();
    expectResting("");
    QCOMPARE(m_layer->shown, (std::vector<ScriptedWindowLayer::Shown>{kCreated, kCreated}));
    QVERIFY(window.flashTimer()->isActive());
    clock.advance(400);
    QVERIFY(!window.flashTimer()->isActive());
    QCOMPARE(commandBox()->palette().color(QPalette::Text),
             QApplication::palette().color(QPalette::Text));
}

void CommandAndSizePagesTest::frameCloseLeavesTheCommand() {
    WizardWindow& window = open({"orvamenu.ini"});
    toCommandStage();
    QTest::keyClicks(commandBox(), "\\old.exe");
    // These are the three choices that open the file location dialog: file, directory and
    // sub-menu. orvamenu.ini is in place so that the sub-menu choice has no missing-files message
    // to show, which keeps the record empty.
    for (int choice : {0, 1, 4}) {
        testing::answerNextModal([](QWidget* modal) {
            auto* dialog = dynamic_cast<FileLocationDialog*>(modal);
            QVERIFY(dialog != nullptr);
            // Selecting a row first shows that closing by the frame discards even a choice already
            // made.
            dialog->fileList()->setCurrentRow(0);
            dialog->close();
        });
        page().choice(choice)->click();
        expectResting("\\old.exe");
    }
    QVERIFY(m_layer->shown.empty());
    QVERIFY(!window.flashTimer()->isActive());
}

void CommandAndSizePagesTest::emptySubMenuDirectoryTakesATypedName() {
    open({"logo.bmp"});
    toCommandStage();
    // A value the count will not have, so the check below fails if the dialog never appeared.
    std::size_t shownBefore = 99;
    testing::answerNextModal([this, &shownBefore](QWidget* modal) {
        auto* dialog = dynamic_cast<FileLocationDialog*>(modal);
        QVERIFY(dialog != nullptr);
        shownBefore = m_layer->shown.size();
        QTest::keyClicks(dialog->nameBox(), "orva_01.ini");
        dialog->okButton()->click();
    });
    page().choice(4)->click();
    QCOMPARE(shownBefore, std::size_t{1});
    QCOMPARE(m_layer->shown.size(), std::size_t{2});
    QCOMPARE(m_layer->shown[0].text,
             std::string("No INI Files found in Current Directory\rPlease type the INI name and "
                         "remember to\rInclude it with the program."));
    QCOMPARE(m_layer->shown[1], kCreated);
    // A sub-menu is stored by its bare file name, without the directory, unlike the commands for
    // files and directories.
    expectResting("orva_01.ini");
}

void CommandAndSizePagesTest::internetAddressFromTheInputBox() {
    open();
    toCommandStage();
    // Each click on the Internet choice uses up one of these answers, in order. The empty one acts
    // as a cancelled box.
    m_layer->inputs = {"", "http://www.example.com/start.html"};
    page().choice(2)->click();
    expectResting("");
    // Only the input box itself was recorded: an empty answer makes no command, so the message
    // about a created one must not follow. The second click adds two records, the box and that
    // message, which makes three.
    QCOMPARE(m_layer->shown.size(), std::size_t{1});
    page().choice(2)->click();
    expectResting("http://www.example.com/start.html");
    QCOMPARE(m_layer->shown.size(), std::size_t{3});
    QCOMPARE(m_layer->shown[1].title, std::string("Open Internet Address"));
    QCOMPARE(m_layer->shown[2], kCreated);
}

void CommandAndSizePagesTest::targetPairMovesTheCommand() {
    open();
    toCommandStage();
    QTest::keyClicks(commandBox(), "\\docs\\a.doc");
    // Moving to drive C puts "C:" in front of a command that starts with a backslash, and moving
    // back to the CD takes it off again. Neither step shows a message.
    page().target(1)->click();
    QCOMPARE(commandBox()->text(), QString("C:\\docs\\a.doc"));
    page().target(0)->click();
    QCOMPARE(commandBox()->text(), QString("\\docs\\a.doc"));
    QVERIFY(m_layer->shown.empty());

    page().target(1)->click();
    // A command on another drive has no "C:" to take off. The text is left as it was and a message
    // tells so, yet the target itself still changes to the CD.
    commandBox()->setText("D:\\x.exe");
    page().target(0)->click();
    QCOMPARE(commandBox()->text(), QString("D:\\x.exe"));
    QCOMPARE(m_layer->shown.size(), std::size_t{1});
    QCOMPARE(m_layer->shown[0].text,
             std::string("Could not change Command:\rUnrecognised Command"));
    QCOMPARE(m_layer->shown[0].title, std::string("Orvanta Setup Wizard"));
    QVERIFY(page().target(0)->isChecked());
    QVERIFY(!page().target(1)->isChecked());
    QCOMPARE(page().stage().target(), CommandTarget::cd);
    // The six choices are a group of their own.
    QVERIFY(page().choice(5)->isChecked());
}

void CommandAndSizePagesTest::gapPreviewFollowsBarAndOrientation() {
    WizardWindow& window = open();
    SizePages& sizes = window.sizePages();
    // Sample 2 stands two steps down: 160 + 2 * (21 + 33) = 268, and its lower edge 268 + 21 = 289
    // just meets that of the frame, 152 + 137. A gap of 34 would end at 291, so it is hidden,
    // while sample 1 still fits.
    sizes.gapBar()->setValue(33);
    QVERIFY(!sizes.sampleButton(2)->isHidden());
    QCOMPARE(sizes.sampleButton(2)->geometry(), QRect(16, 268, 57, 21));
    sizes.gapBar()->setValue(34);
    QVERIFY(sizes.sampleButton(2)->isHidden());
    QVERIFY(!sizes.sampleButton(1)->isHidden());
    // Side by side the step is width plus gap: sample 1 starts at 16 + 57 + 50 = 123. Sample 2
    // would end at 230 + 57 = 287, beyond the frame's right edge at 8 + 257 = 265, and is hidden.
    sizes.gapBar()->setValue(50);
    sizes.orientationOption(1)->click();
    QCOMPARE(window.state().orientation(), 1);
    QCOMPARE(sizes.sampleButton(1)->geometry(), QRect(123, 160, 57, 21));
    QVERIFY(!sizes.sampleButton(1)->isHidden());
    QVERIFY(sizes.sampleButton(2)->isHidden());
    // The same gap fits one way and not the other. Sideways sample 1 ends at 173 + 57 = 230,
    // within 265; downwards it would end at 281 + 21 = 302, past 289, so switching the orientation
    // alone must hide it.
    sizes.gapBar()->setValue(100);
    QVERIFY(!sizes.sampleButton(1)->isHidden());
    sizes.orientationOption(0)->click();
    QCOMPARE(window.state().orientation(), 0);
    QVERIFY(sizes.sampleButton(1)->isHidden());
    QCOMPARE(sizes.sampleButton(0)->geometry(), QRect(16, 160, 57, 21));
    // Closing the gap brings hidden samples back, so hiding is decided anew on each change and is
    // not lasting.
    sizes.gapBar()->setValue(0);
    QCOMPARE(sizes.sampleButton(1)->geometry(), QRect(16, 181, 57, 21));
    QVERIFY(!sizes.sampleButton(1)->isHidden() && !sizes.sampleButton(2)->isHidden());
}

void CommandAndSizePagesTest::sizeBarsResizeTheSample() {
    WizardWindow& window = open();
    SizePages& sizes = window.sizePages();
    sizes.heightBar()->setValue(sizes.heightBar()->maximum());
    QCOMPARE(sizes.sampleButton(3)->geometry(), QRect(16, 108, 57, 100));
    // Moves the bar by a slider action, as a user dragging it to the end would, rather than by
    // setting a value. The sample grows from its fixed corner at 16, 108, so only width and height
    // change.
    sizes.widthBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(sizes.sampleButton(3)->geometry(), QRect(16, 108, 220, 100));
    sizes.widthBar()->setValue(20);
    sizes.heightBar()->setValue(15);
    QCOMPARE(sizes.sampleButton(3)->geometry(), QRect(16, 108, 20, 15));
    QCOMPARE(sizes.buttonWidth(), 20);
    QCOMPARE(sizes.buttonHeight(), 15);
}

// Length is counted in characters with the shortcut mark: "&Help" has 5 against 4 for "Quit".
// Among equal lengths the first button entered keeps its place, so "Help" wins over "Quit".
void CommandAndSizePagesTest::searchPutsTheLongestCaptionIntoTheSample_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("longest");
    QTest::newRow("shortcut mark counts") << QStringList{"Go", "&Help", "Quit"} << "&Help";
    QTest::newRow("earlier of equal ones") << QStringList{"Help", "Quit"} << "Help";
}

void CommandAndSizePagesTest::searchPutsTheLongestCaptionIntoTheSample() {
    QFETCH(QStringList, captions);
    QFETCH(QString, longest);
    WizardWindow& window = open();
    toSizeStage(captions);
    SizePages& sizes = window.sizePages();
    QString duringYield;
    // The "Searching..." text exists only while the search runs, inside one click. The layer's
    // yield is the one moment at which the test can look at it, so the label is read there and
    // compared afterwards.
    m_layer->onYield = [&] { duringYield = sizes.longestCaptionLabel()->text(); };
    sizes.searchButton()->click();
    QCOMPARE(duringYield, QString("Searching..."));
    QCOMPARE(sizes.sampleButton(3)->text(), longest);
    // Only the caption changes; a longer text does not resize the sample, which stays as the bars
    // have set it.
    QCOMPARE(sizes.sampleButton(3)->size(), QSize(57, 21));
    QCOMPARE(sizes.longestCaptionLabel()->text(), QString("Longest caption is..."));
    QCOMPARE(m_layer->shown.size(), std::size_t{1});
    QCOMPARE(m_layer->shown[0],
             (ScriptedWindowLayer::Shown{
                 ScriptedWindowLayer::Kind::message,
                 "The largest caption has now been placed into the sample button.",
                 "Orvanta Setup Wizard", MessageIcon::none}));
}

void CommandAndSizePagesTest::sampleClicksAnswerInTurn() {
    WizardWindow& window = open();
    SizePages& sizes = window.sizePages();
    // Clicks go round the four samples in turn, yet the messages follow one common count: the
    // first click gets the first message and the twelfth, on sample 3, the one at index 11.
    for (int click = 0; click < 20; ++click)
        sizes.sampleButton(click % 4)->click();
    QCOMPARE(m_layer->shown.size(), std::size_t{20});
    QCOMPARE(m_layer->shown[0].text, std::string("Quit it."));
    QCOMPARE(m_layer->shown[0].title, std::string("Orvanta Setup Wizard"));
    QCOMPARE(m_layer->shown[11].text, std::string("Go on then, get on with it..."));
    // From the thirteenth click on the answer is one of two texts and the order is left open, so
    // either is accepted. The count stays at 12 however often the samples are clicked.
    for (std::size_t i = 12; i < 20; ++i)
        QVERIFY(m_layer->shown[i].text == "No, I'm not playing anymore, you are an odd child." ||
                m_layer->shown[i].text == "Go on then, get on with it...");
    QCOMPARE(sizes.sampleClickCount(), 12);
}

// With ORV_SCREENSHOT_DIR set, saves stages 5, 9 and 10 as they look.
void CommandAndSizePagesTest::screenshots() {
    const QString directory = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (directory.isEmpty())
        QSKIP("ORV_SCREENSHOT_DIR not set");
    // Two passes with a new wizard each: the first stops at stage 5, the second goes on to stage
    // 10 and then one step back to stage 9.
    for (int shot = 0; shot < 2; ++shot) {
        WizardWindow& window = open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (shot == 0) {
            toCommandStage();
            QTest::qWait(100);
            QVERIFY(window.grab().save(directory + "/stage5.png"));
            continue;
        }
        toSizeStage({"Go", "&Help"});
        window.sizePages().searchButton()->click();
        QTest::qWait(100);
        QVERIFY(window.grab().save(directory + "/stage10.png"));
        window.backButton()->click();
        // At gap 0 the samples touch; a gap of 20 separates them in the picture and still leaves
        // them room in the frame.
        window.sizePages().gapBar()->setValue(20);
        QTest::qWait(100);
        QVERIFY(window.grab().save(directory + "/stage9.png"));
    }
}

} // namespace orv

// The .moc file is included after the class because the class and its Q_OBJECT are declared in
// this source file and not in a header.
ORV_WINDOW_TEST(orv::CommandAndSizePagesTest)
#include "command_and_size_pages_qtest.moc"
