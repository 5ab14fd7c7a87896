/*
 * Drives a wizard window, control by control, through the making of a five-button menu and checks
 * what its Finish button then does. Each test calls open() and then walkToFinish(), changes one
 * condition, clicks Finish or moves the focus, and compares the messages, the stage, the Cancel
 * caption and the INI file on disk. The scripted layer stands between the window and the user:
 * tests fill in its files, picture sizes and answers, and read back what it recorded. The last
 * test hands the written file to the editor model and compares both programs' results.
 */
#include "core/application_titles.h"
#include "core/file_names.h"
#include "core/menu_file.h"
#include "platform/widgets/classic_style.h"
#include "tests/core/test_files.h"
#include "tests/editor/editor_test_fixture.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"
#include "wizard/app/wizard_window.h"
#include "wizard/rules/ini_name_check.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace orv {

using testing::ScriptedWindowLayer;

// What the author reads, written out so that a changed text in the code
// shows as a failure.
constexpr const char* kSaved = "Menu successfully created and saved.";
// The lone carriage return is part of the compared text; a line feed in its place would fail the
// comparison.
constexpr const char* kGapReduced =
    "Gap between buttons has been reduced\rto attempt to place buttons fully on background.";

class FinishPageTest : public QObject {
    Q_OBJECT

  private:
    // The order of these three members matters: members are destroyed in reverse, so the window
    // goes before the layer it was built on, and the directory goes last.
    std::unique_ptr<QTemporaryDir> m_directory;
    std::unique_ptr<ScriptedWindowLayer> m_layer;
    std::unique_ptr<WizardWindow> m_window;

    std::string dir() const { return m_directory->path().toStdString(); }
    std::string file(const std::string& name) const { return pathInDirectory(dir(), name); }

    // A wizard on a fresh program directory that holds the 640 x 480
    // background "demo.bmp".
    WizardWindow& open() {
        // An earlier window was built on the old layer, so it has to go before that layer is
        // replaced.
        m_window.reset();
        m_directory = std::make_unique<QTemporaryDir>();
        m_layer = std::make_unique<ScriptedWindowLayer>();
        putPicture(file("demo.bmp"), {640, 480});
        // Drive C: is mapped to the parent of the temporary directory, so the program directory
        // lies one level below the drive's root.
        DriveTable drives({{"C:", QDir::cleanPath(m_directory->path() + "/.."), ""}});
        m_window = std::make_unique<WizardWindow>(*m_layer, dir(), 15, drives);
        m_window->startUp();
        return *m_window;
    }

    // Registers a picture in two places: as a file on disk and in the layer's tables. The bytes
    // are no real bitmap, so the size comes from the layer. Calling it again for the same path
    // overwrites the size, which is how a test shrinks the background after the walk. It needs
    // m_layer, so open() creates that first.
    void putPicture(const std::string& path, PictureSize size) {
        testing::writeBytes(path, "BM demo picture");
        m_layer->files.insert(path);
        m_layer->pictures[path] = size;
    }

    void next() { m_window->nextButton()->click(); }

    // Stages 4 to 8 for one button; `more` ticks stage 8's choice.
    void enterButton(const QString& caption, const QString& command, const QString& description,
                     bool exit, bool more) {
        const TextPageControls& c = m_window->controls();
        // Catches a walk that is out of step before any text is entered. A failing QCOMPARE
        // returns from this helper only; the test is marked as failed, but its caller carries on.
        QCOMPARE(m_window->state().currentStage(), int(kButtonCaptionStage));
        c.buttonCaption->setText(caption);
        next();
        c.command->setText(command);
        next();
        c.description->setPlainText(description);
        next();
        c.termination[exit ? 1 : 0]->setChecked(true);
        next();
        // Ticked, the next click leads round to the caption stage for another button; unticked, it
        // leads on to the button settings stage, which walkToFinish() checks.
        c.addAnother->setChecked(more);
        next();
    }

    // The walk of a whole menu up to the finishing stage: five buttons of
    // 57 x 21 with gap 10, a vertical strip, the demo background.
    void walkToFinish() {
        const TextPageControls& c = m_window->controls();
        next(); // background
        m_window->backgroundPage().nameEntry()->setText("demo.bmp");
        next(); // location
        // The option number is what the INI file later gives back as windowPosition 3.
        m_window->locationPage().chooseOption(3);
        next(); // menu caption
        c.menuCaption->setText("Demo CD");
        c.animateCaption->setChecked(true);
        next();
        enterButton("&Install", "\\setup\\install.exe", "Installs the demo.", false, true);
        enterButton("&Web site", "http://www.example.com/index.html", "", false, true);
        enterButton("&More", "orvamore.ini", "", false, true);
        enterButton("&Read me", "%readme.txt", "", false, true);
        // The only button that exits. It has no command, and its two-line description lets the
        // tests check how line breaks are stored.
        enterButton("E&xit", "", "Leaves the menu.\nSee you soon.", true, false);
        QCOMPARE(m_window->state().currentStage(), int(kButtonSettingsStage));
        m_window->sizePages().gapBar()->setValue(10);
        next();
        m_window->sizePages().widthBar()->setValue(57);
        m_window->sizePages().heightBar()->setValue(21);
        next();
        c.defaultText->setPlainText("Welcome to the demo.\nPick a button.");
        next();
        // Slider 0 is red. The other colours are not touched, and the editor test expects them to
        // be 0.
        m_window->textFormatPage().slider(0)->setValue(255);
        m_window->textFormatPage().underlineBox()->setChecked(true);
        next();
        QCOMPARE(m_window->state().currentStage(), int(kFinishingStage));
    }

    // Builds the full records expected for plain messages. Tests compare them with the whole
    // recorded list, so an extra, missing or reordered message fails as well.
    std::vector<ScriptedWindowLayer::Shown> messages(std::initializer_list<const char*> texts) {
        std::vector<ScriptedWindowLayer::Shown> shown;
        for (const char* text : texts)
            shown.push_back({ScriptedWindowLayer::Kind::message, text, "Orvanta Setup Wizard",
                             MessageIcon::none});
        return shown;
    }

  private slots:
    // Qt Test runs this once before the first test, so the style is set before any window is
    // built.
    void initTestCase() { useClassicStyle(); }
    void finishWritesTheMenuAndTurnsCancelIntoExit();
    void missingBackgroundGoesBackToStageOne();
    void refusedNameStaysOnTheFinishingStage();
    void anOldMenuIsReplacedOnlyAfterAYes();
    void backgroundFromElsewhereIsCopied();
    void leavingTheNameEntryQuestionsIt();
    void editorShowsWhatTheWizardWrote();
};

void FinishPageTest::finishWritesTheMenuAndTurnsCancelIntoExit() {
    open();
    walkToFinish();
    // Drops whatever the walk recorded, so that the comparison below sees only what Finish shows.
    m_layer->shown.clear();
    m_window->controls().finish->click();
    QCOMPARE(m_layer->shown, messages({kSaved}));
    QCOMPARE(m_layer->beeps, 1);
    QCOMPARE(m_window->cancelButton()->text(), QString("E&xit"));
    QCOMPARE(m_window->state().currentStage(), int(kFinishingStage));
    // Reads the file back from disk into a default definition, so the values checked below come
    // from the file and not from the window's state.
    const ReadResult read = readMenuDefinition(MenuDefinition{}, dir(), "orvamenu.ini");
    QCOMPARE(read.status, ReadStatus::found);
    QCOMPARE(read.definition.buttonCount, 5);
    QCOMPARE(read.definition.windowPosition, 3);
    QCOMPARE(read.definition.textUnderline, true);
    QCOMPARE(read.definition.textRed, std::string("255"));
    // The line feed typed on the page is stored as a carriage return and line feed pair.
    QCOMPARE(read.definition.buttons[4].description,
             std::string("Leaves the menu.\r\nSee you soon."));

    // Finish again writes the file anew; the gap is lowered on a smaller picture.
    putPicture(file("demo.bmp"), {200, 141});
    m_layer->shown.clear();
    m_window->controls().finish->click();
    // Five buttons of 21 with four gaps of 5 are 125 high, which with a margin of 16 fills the 141
    // pixels exactly. A gap of 6 would need 145, so 5 is the largest that fits.
    QCOMPARE(m_layer->shown, messages({kGapReduced, kSaved}));
    QCOMPARE(m_window->sizePages().gapBar()->value(), 5);
    QCOMPARE(readMenuDefinition(MenuDefinition{}, dir(), "orvamenu.ini").definition.buttonGap, 5);
}

void FinishPageTest::missingBackgroundGoesBackToStageOne() {
    open();
    walkToFinish();
    // Empties only the layer's list; demo.bmp is still on disk. The message expected below
    // therefore depends on the layer's answer, not on the real file.
    m_layer->files.clear();
    m_layer->shown.clear();
    m_window->controls().finish->click();
    QCOMPARE(m_layer->shown, messages({"Background Image Not Found."}));
    QCOMPARE(m_window->state().currentStage(), int(kBackgroundStage));
    QCOMPARE(m_window->state().currentButton(), 0);
    // The window is never shown in this test, so isVisible() would be false for every page;
    // isVisibleTo() tells whether the page would show along with its window.
    QVERIFY(m_window->stagePage(kBackgroundStage)->isVisibleTo(m_window.get()));
    QCOMPARE(m_window->cancelButton()->text(), QString("&Cancel"));
    QVERIFY(!QFile::exists(QString::fromStdString(file("orvamenu.ini"))));
}

void FinishPageTest::refusedNameStaysOnTheFinishingStage() {
    open();
    walkToFinish();
    // A file under the default name shows at the end that a refused name does not make Finish fall
    // back on that name.
    testing::writeBytes(file("orvamenu.ini"), "old menu");
    // One name leads out of the program directory, the other is 308 characters long, more than
    // common file systems allow for a file name.
    const QString refused[] = {"../orvamenu.ini", "orva" + QString(300, 'x') + ".ini"};
    for (const QString& name : refused) {
        m_window->controls().iniFileName->setText(name);
        m_layer->shown.clear();
        m_window->controls().finish->click();
        QCOMPARE(m_layer->shown,
                 messages({"Unable to write, please check filename entered and try again"}));
        QCOMPARE(m_window->state().currentStage(), int(kFinishingStage));
        QCOMPARE(m_window->cancelButton()->text(), QString("&Cancel"));
    }
    QCOMPARE(testing::readBytes(file("orvamenu.ini")), std::string("old menu"));
}

void FinishPageTest::anOldMenuIsReplacedOnlyAfterAYes() {
    open();
    walkToFinish();
    // The old menu is put on disk but not in the layer's list, and the question is still expected.
    testing::writeBytes(file("orvamenu.ini"), "old menu");
    const ScriptedWindowLayer::Shown question{
        ScriptedWindowLayer::Kind::ask,
        "The INI file \"orvamenu.ini\" already exists, would you like the Wizard to replace it?",
        "Orvanta Setup Wizard", MessageIcon::question};
    // No: the page stays as it was and nothing is written.
    m_layer->shown.clear();
    // Answers are scripted before the click, because the question comes up while click() is still
    // running.
    m_layer->answers = {false};
    m_window->controls().finish->click();
    QCOMPARE(m_layer->shown, std::vector<ScriptedWindowLayer::Shown>{question});
    QCOMPARE(m_layer->beeps, 0);
    QCOMPARE(m_window->state().currentStage(), int(kFinishingStage));
    QCOMPARE(m_window->cancelButton()->text(), QString("&Cancel"));
    QCOMPARE(testing::readBytes(file("orvamenu.ini")), std::string("old menu"));
    // Yes replaces it.
    m_layer->shown.clear();
    m_layer->answers = {true};
    m_window->controls().finish->click();
    std::vector<ScriptedWindowLayer::Shown> expected{question};
    // The order counts: first the question, then the message that the menu was saved.
    expected.push_back(messages({kSaved})[0]);
    QCOMPARE(m_layer->shown, expected);
    QCOMPARE(m_window->cancelButton()->text(), QString("E&xit"));
    QCOMPARE(readMenuDefinition(MenuDefinition{}, dir(), "orvamenu.ini").definition.buttonCount, 5);
    // The menu is now this run's own: Finish replaces it without asking.
    m_layer->shown.clear();
    m_window->controls().finish->click();
    QCOMPARE(m_layer->shown, messages({kSaved}));
    QVERIFY(m_layer->unexpected.empty());
}

void FinishPageTest::backgroundFromElsewhereIsCopied() {
    open();
    walkToFinish();
    QTemporaryDir elsewhere;
    const std::string source = pathInDirectory(elsewhere.path().toStdString(), "photo.bmp");
    putPicture(source, {640, 480});
    // The directory is changed before the name is entered, and both after the walk, so Finish has
    // to use the page's values as they are at the click.
    m_window->backgroundPage().changeDirectory(elsewhere.path());
    m_window->backgroundPage().nameEntry()->setText("photo.bmp");
    m_window->controls().finish->click();
    QCOMPARE(m_layer->copies.size(), std::size_t(1));
    QCOMPARE(m_layer->copies[0].first, source);
    QCOMPARE(m_layer->copies[0].second, file("photo.bmp"));
    // The menu stores the bare file name, since the picture is copied next to the INI file.
    QCOMPARE(readMenuDefinition(MenuDefinition{}, dir(), "orvamenu.ini").definition.backgroundFile,
             std::string("photo.bmp"));
}

void FinishPageTest::leavingTheNameEntryQuestionsIt() {
    open();
    walkToFinish();
    m_window->show();
    // Focus changes reach the entry only in an active window, so this test has to show its window
    // and wait for it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QLineEdit* entry = m_window->controls().iniFileName;
    entry->setFocus();
    entry->setText("Start");
    m_layer->answers = {true};
    m_layer->shown.clear();
    m_window->controls().finish->setFocus(Qt::TabFocusReason);
    // "Start" is cut to "Star", so that with the prefix "orva" the name is eight characters long
    // before ".ini".
    QCOMPARE(entry->text(), QString("orvaStar.ini"));
    QCOMPARE(m_layer->shown.size(), std::size_t(1));
    QCOMPARE(m_layer->shown[0],
             (ScriptedWindowLayer::Shown{
                 ScriptedWindowLayer::Kind::ask,
                 "Please note that the INI must conform to a \"orva*.ini\" mask for normal "
                 "submenus. Your current entry does not conform to this mask, would you like the "
                 "Wizard to change it?",
                 "Orvanta Setup Wizard", MessageIcon::none}));
}

void FinishPageTest::editorShowsWhatTheWizardWrote() {
    open();
    walkToFinish();
    m_window->controls().iniFileName->setText("orva_new.ini");
    m_window->controls().finish->click();
    // Taken before the editor saves to the same name, as the wizard's text would otherwise be lost
    // for the comparison at the end.
    const std::string written = testing::readBytes(file("orva_new.ini"));

    testing::ScriptedWindowLayer editorLayer;
    editorLayer.files = {file("demo.bmp"), file("orva_new.ini")};
    editorLayer.pictures[file("demo.bmp")] = {640, 480};
    testing::writeBytes(file("Orvedit.ini"), "flag\r\n");
    testing::RecordingEditorView view(editorLayer);
    EditorModel editor(editorLayer, dir(), 15);
    editor.setView(&view);
    editor.editorStartUp(std::string("orva_new.ini"), [] { return false; });
    const CanvasState& canvas = editor.canvas().state();

    // The strip follows from the first button at (567, 319) pixels, 21 + 10
    // pixels apart, in twips at 15 per pixel.
    const char* captions[] = {"&Install", "&Web site", "&More", "&Read me", "E&xit"};
    for (int k = 0; k < 5; ++k) {
        const ButtonSlot& slot = canvas.slot(k);
        QVERIFY(slot.visible);
        QCOMPARE(slot.caption, std::string(captions[k]));
        // The strip keeps 16 pixels from the right edge: 640 - 16 - 57 = 567.
        QCOMPARE(slot.rect.left, 567.0 * 15);
        // Five buttons and four gaps are 5 * 21 + 4 * 10 = 145 high, so with 16 pixels below them
        // the first starts at 480 - 16 - 145 = 319. The last starts at 319 + 31 * 4 = 443 and ends
        // at 464.
        QCOMPARE(slot.rect.top, (319.0 + 31 * k) * 15);
        QCOMPARE(slot.rect.width, 57.0 * 15);
        QCOMPARE(slot.rect.height, 21.0 * 15);
    }
    QVERIFY(!canvas.slot(5).visible);
    QCOMPARE(canvas.textLeft, 16.0 * 15);
    QCOMPARE(canvas.textTop, 16.0 * 15);
    // The text area stops 16 pixels short of the buttons: 567 - 16 = 551.
    QCOMPARE(canvas.textRight, 551.0 * 15);
    QCOMPARE(canvas.textBottom, 464.0 * 15);
    QCOMPARE(canvas.controlLeft, 598.0 * 15);
    QCOMPARE(canvas.controlTop, 8.0 * 15);
    QCOMPARE(canvas.font.size, 9.75f);
    QCOMPARE(canvas.font.bold, false);
    QCOMPARE(canvas.font.italic, false);
    QCOMPARE(canvas.font.underline, true);
    QCOMPARE(canvas.textRed, 255);
    QCOMPARE(canvas.textGreen, 0);
    QCOMPARE(canvas.textBlue, 0);
    QCOMPARE(canvas.defaultText, std::string("Welcome to the demo.\r\nPick a button."));
    QCOMPARE(editor.panel().menuCaption(), std::string("Demo CD"));
    QCOMPARE(editor.panel().animateCaption(), true);
    QCOMPARE(editor.panel().settings().windowPosition, 3);
    QCOMPARE(editor.buttons()[0].command, std::string("\\setup\\install.exe"));
    QCOMPARE(editor.buttons()[1].command, std::string("http://www.example.com/index.html"));
    QCOMPARE(editor.buttons()[2].command, std::string("orvamore.ini"));
    QCOMPARE(editor.buttons()[4].command, std::string());
    QCOMPARE(editor.buttons()[4].exitOnClick, 1);
    QCOMPARE(editor.buttons()[4].description, std::string("Leaves the menu.\r\nSee you soon."));

    // Saved again by the editor, the file differs only in what names its
    // writer: the header and the comment line, and the editor closes the
    // list with two empty lines where the wizard writes three. Every value
    // the wizard writes is whole, so nothing is rounded differently.
    editor.saveMenu();
    const std::string resaved = testing::readBytes(file("orva_new.ini"));
    const QStringList wizardLines = QString::fromLatin1(written.c_str()).split("\r\n");
    const QStringList editorLines = QString::fromLatin1(resaved.c_str()).split("\r\n");
    // The wizard's extra empty line gives one more piece when split. This check also keeps
    // wizardLines[i] in range below, as the loop runs over the shorter list.
    QCOMPARE(wizardLines.size(), editorLines.size() + 1);
    QCOMPARE(wizardLines.last(), QString());
    QList<int> differing;
    for (int i = 0; i < editorLines.size(); ++i)
        if (wizardLines[i] != editorLines[i])
            differing.append(i + 1);
    // Counted from 1, these are the header and the comment line.
    QCOMPARE(differing, (QList<int>{1, 2}));
    QCOMPARE(editorLines[0], QString("Orvanta Menu Editor Menu Definition File. Version: 4.2.0"));
    QCOMPARE(wizardLines[0], QString("Orvanta Setup Wizard Menu Definition File. Version: 4.2.0"));
}

} // namespace orv

// The class with Q_OBJECT is declared in this .cpp file, so the generated moc code has to be
// included here, after the class.
ORV_WINDOW_TEST(orv::FinishPageTest)
#include "finish_page_qtest.moc"
