// The fixed texts of the wizard's pages, each written out as the author
// reads it, misspellings included: a changed word in any caption shows here.

#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"
#include "wizard/app/wizard_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace orv {
namespace {

// The control is a Qt object name, the key the test gives to findChild. The text is compared
// whole, so a change of one blank or full stop fails the row.
struct FixedText {
    const char* control;
    const char* text;
};

// One wizard page and what it must show. The stage number goes to stagePage, and the numbers in
// the table have gaps: there is no row for 0 or 5, so a row's position in the table is not its
// stage.
struct PageTexts {
    int stage;
    // With nullptr the test skips the title comparison, as it does for stages 4, 6 and 7; the
    // captions of those pages are still checked.
    const char* heading; // nullptr: the heading is built on entry
    std::vector<FixedText> texts;
};

// What a person reads on the control: a label's or button's caption, a
// frame's title.
QString shownText(const QWidget* control) {
    // Each cast gives null when the control is of another class, so the function falls through to
    // the next kind. The three classes do not derive from one another, so the order of the casts
    // does not affect the answer.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    // QAbstractButton is the common base of push buttons, check boxes and radio buttons, so one
    // branch serves them all. The text comes back with its mnemonic mark, which is why the table
    // has "&Search" and not "Search".
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    // A control of another kind gives its class name instead of an empty string, so the failed
    // comparison tells which sort of widget was found under the name.
    return QString("(no text: %1)").arg(control->metaObject()->className());
}

// The table is a local static, built on the first call and kept until the program ends. The data
// function and the test both read this one copy, so an index handed from one to the other means
// the same row.
const std::vector<PageTexts>& pages() {
    static const std::vector<PageTexts> table = {
        {1,
         "Menu - Background",
         {{"Label1(0)", "Please locate the bitmap you wish to use as the background image below. "
                        "This will be copied to the current Orvanta Graphic Directory."}}},
        {2,
         "Menu - Location",
         {{"Label1(1)", "Where would you like the menu to appear?"},
          {"PosiLabel", "Middle of Screen"}}},
        {3,
         "Menu - Caption",
         {{"Label1(2)", "What Caption would you like your program to have?"},
          {"Label1(3)",
           "A caption can help to identify your menu in the Windows TaskBar (without a caption the "
           "button will be blank), and can help Users navigate back to your menu if other screens "
           "cover it or they minimise it."},
          {"Label1(32)", "Menu Caption"},
          {"Label1(35)", "You can also choose to anmate your caption. If you select this options "
                         "the caption will "
                         "continuously scroll from right to left in the Windows TaskBar."},
          {"Check3", "Animate Menu Caption in TaskBar"}}},
        {4,
         nullptr,
         {{"Label1(34)", "Please type the caption you want to appear on this button. Entry must be "
                         "at least one character long."},
          {"Label1(7)", "Button Caption"},
          {"Label1(6)",
           "If you want to provide a keyboard shortcut for your Users, then simply precede the "
           "character you want to designate as the shortcut with an ampersand (&). This will cause "
           "the following letter to be underlined, and when the User clicks ALT+ [character] the "
           "button will be clicked. Try not to precede more than one button with a particular "
           "character in the same menu, or the User will have to press the shortcut to highlight "
           "the button, then <Enter> to click."}}},
        {6,
         nullptr,
         {{"Label1(9)",
           "You can optionally display information to the User on what the button will "
           "do. If you do not want to enter a description for this button, then leave "
           "the Entry Area Blank."},
          {"Label1(10)", "Button Description"}}},
        {7,
         nullptr,
         {{"Label1(11)", "Would you like the Menu to exit when the User clicks on this button, or "
                         "would you like the menu to remain up?"},
          {"Option3(0)", "I would like the menu to remain up after the User clicks this button."},
          {"Option3(1)", "I would like the menu to exit when the User clicks this button."},
          {"Label1(12)",
           "Please Note: This does not affect the use of an Exit Button. To create an Exit Button "
           "(that does not execute a command when clicked, but only exits the menu), simply leave "
           "the command blank."}}},
        {8,
         "Buttons - Add New",
         {{"Label1(13)", "Is this your last button for this menu, or would you like to add another "
                         "button after this one?"},
          {"Check1", "Yes, I would like to add another button."}}},
        {9,
         "Buttons - Settings",
         {{"Label1(14)", "What orientation would you like your buttons aligned?"},
          {"Option4(0)", "Vertical"},
          {"Option4(1)", "Horizontal"},
          {"Label1(16)", "What distance would you like between the buttons?"},
          {"Label2", "Button Gap"},
          {"Command8(0)", "Button 1"},
          {"Command8(1)", "Button 2"},
          {"Command8(2)", "Button 3"},
          {"Label1(15)", "Sample"}}},
        {10,
         "Buttons - Size",
         {{"Label1(26)",
           "Please adjust the scroll bars to reflect the size you want you buttons to appear."},
          {"Command8(3)", "Sample"},
          {"Label1(8)", "Sample"},
          {"Label3(4)", "Longest caption is..."},
          {"Command9", "&Search"}}},
        {11,
         "Menu - Default Text",
         {{"Label1(18)",
           "You can optionally display general information to the User when button descriptions "
           "are not being shown. This could include greetings, thank-you's, and general "
           "information on your CD. If you do not want the text to appear, then simply leave this "
           "field blank."},
          {"Label1(17)", "Default Text"}}},
        {12,
         "Menu - Accessory Text Format",
         {{"Label1(20)", "You can fomat the accessory text that will show your default text, as "
                         "well as you button descriptions below."},
          {"colourFrame", "Text Color"},
          {"Command10(0)", "..."},
          {"Command10(1)", "..."},
          {"Command10(2)", "..."},
          {"currentColourLabel", "Current Color"},
          {"sizeFrame", "Size"},
          {"styleFrame", "Style"},
          {"oStyle(0)", "Normal"},
          {"oStyle(1)", "Bold"},
          {"oStyle(2)", "Italic"},
          {"oStyle(3)", "Both"},
          {"Check2", "Underline Text"},
          {"sampleFrame", "Sample"},
          {"sample", "Sample Text"}}},
        {13, "Finishing and Saving", {{"Command7", "&Finish"}}},
    };
    return table;
}

} // namespace

class PageTextsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this before the test of the same name and then calls that test once for each
    // row. A row carries only an index into the table, while its tag shows the stage: index 4 is
    // tagged "stage 6", because stage 5 has no entry.
    void everyPageShowsItsFixedTexts_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < pages().size(); ++i)
            QTest::newRow(qPrintable(QString("stage %1").arg(pages()[i].stage))) << int(i);
    }

    // A new window is built for each row, so no page is read in a state left by another. The pages
    // are read straight after startUp, without pressing Next to reach them, which is why a heading
    // built on entry cannot be compared here.
    void everyPageShowsItsFixedTexts() {
        QFETCH(int, index);
        const PageTexts& page = pages().at(index);
        // The directory and the layer are declared before the window because locals are destroyed
        // in reverse order: the window goes first, while both still exist, and the directory is
        // then removed from disk.
        QTemporaryDir directory;
        testing::ScriptedWindowLayer layer;
        WizardWindow window(layer, directory.path().toStdString(), 15,
                            DriveTable({{"C:", directory.path(), ""}}));
        window.startUp();
        const QGroupBox* stage = window.stagePage(page.stage);
        if (page.heading != nullptr)
            QCOMPARE(stage->title(), QString(page.heading));
        // A failed QCOMPARE or QVERIFY2 returns from the test function, so the first wrong caption
        // hides later ones on the same page. The other pages still run, being rows of their own.
        for (const FixedText& fixed : page.texts) {
            // The search starts at the page and goes down through nested widgets, so a control
            // inside a frame is found too, while one of that name on another page is not.
            const auto* control = stage->findChild<QWidget*>(fixed.control);
            // This has to come before shownText, which calls metaObject on a control it does not
            // recognise and so needs a real pointer. The object name serves as the failure
            // message.
            QVERIFY2(control != nullptr, fixed.control);
            QCOMPARE(shownText(control), QString(fixed.text));
        }
    }

    // These three buttons are reached through the window and not through a stage page, so they
    // have no place in the table. The ampersands are part of the compared text.
    void theStepButtonsBearTheirCaptions() {
        QTemporaryDir directory;
        testing::ScriptedWindowLayer layer;
        WizardWindow window(layer, directory.path().toStdString(), 15,
                            DriveTable({{"C:", directory.path(), ""}}));
        window.startUp();
        QCOMPARE(window.backButton()->text(), QString("< &Back"));
        QCOMPARE(window.nextButton()->text(), QString("&Next >"));
        QCOMPARE(window.cancelButton()->text(), QString("&Cancel"));
    }
};

} // namespace orv

ORV_WINDOW_TEST(orv::PageTextsTest)
#include "page_texts_qtest.moc"
