/*
 * Builds the labels and entry controls of the wizard pages that consist mainly of text. A table
 * supplies the plain labels, which are created first; buildTextStages then goes through the pages
 * in stage order and adds the boxes, options and buttons. Small helpers fix the sizes that
 * controls of one kind share. The pages own the widgets as their Qt parents, and the caller gets a
 * struct of plain pointers to those it has to read or change. No signals are connected here, so
 * reacting to the controls is left to the caller.
 */
#include "wizard/pages/text_pages.h"

#include "platform/widgets/fonts.h"
#include "platform/widgets/single_line_box.h"
#include "wizard/pages/wrapping_option.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orv {
namespace {

// One table row. The stage is used unchecked as an index into the fourteen pages, so it must lie
// between 0 and 13; the index serves only to form the label's object name.
struct LabelPlace {
    int stage;
    int index; // of Label1(index)
    double left, top, width, height;
    const char* text;
};

// Every fixed text of these pages, at its place in twips inside its page.
const LabelPlace kLabels[] = {
    {0, 36, 120, 480, 3855, 495,
     "This wizard will help you create your menu in Orvanta quickly and easily."},
    {0, 37, 120, 3480, 3855, 855,
     "In order to complete the setup of your menu, you must specify a bitmap for your menu "
     "background. You may wish to prepare your images before proceeding with this Wizard."},
    {3, 2, 120, 360, 3855, 255, "What Caption would you like your program to have?"},
    {3, 3, 120, 720, 3855, 855,
     "A caption can help to identify your menu in the Windows TaskBar (without a caption the "
     "button will be blank), and can help Users navigate back to your menu if other screens cover "
     "it or they minimise it."},
    {3, 32, 120, 1800, 3855, 255, "Menu Caption"},
    {3, 35, 120, 2640, 3855, 855,
     "You can also choose to anmate your caption. If you select this options the caption will "
     "continuously scroll from right to left in the Windows TaskBar."},
    {4, 34, 120, 420, 3855, 435,
     "Please type the caption you want to appear on this button. Entry must be at least one "
     "character long."},
    {4, 7, 120, 960, 3855, 435, "Button Caption"},
    {4, 6, 120, 2460, 3855, 1875,
     "If you want to provide a keyboard shortcut for your Users, then simply precede the "
     "character you want to designate as the shortcut with an ampersand (&). This will cause the "
     "following letter to be underlined, and when the User clicks ALT+ [character] the button "
     "will be clicked. Try not to precede more than one button with a particular character in the "
     "same menu, or the User will have to press the shortcut to highlight the button, then "
     "<Enter> to click."},
    {6, 9, 120, 360, 3855, 855,
     "You can optionally display information to the User on what the button will do. If you do "
     "not want to enter a description for this button, then leave the Entry Area Blank."},
    {6, 10, 120, 1440, 3855, 255, "Button Description"},
    {7, 11, 120, 360, 3855, 615,
     "Would you like the Menu to exit when the User clicks on this button, or would you like the "
     "menu to remain up?"},
    {7, 12, 120, 2400, 3855, 855,
     "Please Note: This does not affect the use of an Exit Button. To create an Exit Button (that "
     "does not execute a command when clicked, but only exits the menu), simply leave the command "
     "blank."},
    {8, 31, 120, 360, 3855, 495, ""},
    {8, 13, 120, 840, 3855, 495,
     "Is this your last button for this menu, or would you like to add another button after this "
     "one?"},
    {11, 18, 120, 360, 3855, 1095,
     "You can optionally display general information to the User when button descriptions are "
     "not being shown. This could include greetings, thank-you's, and general information on "
     "your CD. If you do not want the text to appear, then simply leave this field blank."},
    {11, 17, 120, 1560, 3855, 255, "Default Text"},
    {13, 28, 120, 360, 3855, 855,
     "Congratulations! The Orvanta Setup Wizard has now collected all the information it "
     "requires to set up your menu. Click \"Finish\" to save your menu now."},
    {13, 25, 120, 1320, 3855, 255, "INI Filename"},
    {13, 24, 120, 2895, 3855, 1455,
     "The Setup Wizard will place your buttons and descriptive text automatically. If you would "
     "like to move these elements, then simply open the menu file in the Menu Editor. The Menu "
     "Editor (Orvedit.exe) will allow you to place elements on the background in an "
     "interactive, dynamic environment."},
};

// The height is fixed at 285 twips for these boxes; callers choose the position and the width. The
// page becomes the box's parent and deletes it.
QLineEdit* addLineEdit(QWidget* page, const TwipsPlacer& placer, const char* name, double left,
                       double top, double width) {
    auto* box = new QLineEdit(page);
    box->setObjectName(name);
    makeSingleLineBox(box);
    placer.place(box, left, top, width, 285);
    return box;
}

QPlainTextEdit* addMultiLine(QWidget* page, const TwipsPlacer& placer, const char* name,
                             double top) {
    auto* box = new QPlainTextEdit(page);
    box->setObjectName(name);
    // A scroll bar that is always there keeps the text width constant, so lines do not wrap anew
    // once the text grows past the box's height.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placer.place(box, 120, top, 3855, 2415);
    return box;
}

// Only the position is set here. Text, font and the twips scale go to the box's constructor, and
// no size is given by this helper.
HighlightBox* addHighlightBox(QWidget* page, const TwipsPlacer& placer, int index,
                              const QString& text, const QFont& font, double top) {
    auto* box = new HighlightBox(text, font, placer.twipsPerPixel(), page);
    box->setObjectName(indexedName("HLBack", index));
    box->move(placer.pixels(120), placer.pixels(top));
    return box;
}

} // namespace

// The pages used here must exist, as their pointers are followed without a test. Pages 1, 2, 9, 10
// and 12 receive nothing from this function.
TextPageControls buildTextStages(const std::array<QWidget*, 14>& pages, const TwipsPlacer& placer) {
    TextPageControls c;
    // The labels come before the other controls, so a control that overlaps a label lies above it
    // in the page's stacking order.
    for (const LabelPlace& l : kLabels)
        placer.addLabel(pages[l.stage], indexedName("Label1", l.index), l.text, l.left, l.top,
                        l.width, l.height);
    // The table creates this label with an empty text, and it is fetched back by its object name
    // so that the caller can fill it in. The loop must have run before, and the row for stage 8
    // with index 31 must stay; otherwise findChild gives null.
    c.countLine = pages[8]->findChild<QLabel*>(indexedName("Label1", 31));

    // Welcome.
    const QFont note = namedFont("MS Sans Serif", 8.25, true);
    // The array position follows the number in the object name and not the page order: box 0 is on
    // page 0, box 2 on page 4 and box 1 on page 13.
    c.highlightBoxes[0] =
        addHighlightBox(pages[0], placer, 0, "To begin setting up your menu, click next...",
                        pages[0]->font(), 1200);
    placer.addDivider(pages[0], 120, 3960, 3120);
    // Added apart from the table because it needs the note font, and a table row has no place for
    // a font.
    placer.addLabel(pages[0], "Label1(38)", "Please note:", 120, 3240, 3855, 255)->setFont(note);

    // Menu caption.
    c.menuCaption = addLineEdit(pages[3], placer, "Text2", 120, 2040, 3855);
    c.animateCaption = new QCheckBox("Animate Menu Caption in TaskBar", pages[3]);
    c.animateCaption->setObjectName("Check3");
    // Label 35 runs from 2640 to 3495 twips, so its last part lies under this box at 3360. Created
    // later, the box is on top and receives the clicks there.
    placer.place(c.animateCaption, 120, 3360, 3255, 255);

    // Button caption.
    c.buttonCaption = addLineEdit(pages[4], placer, "Text3", 120, 1200, 3855);
    placer.addDivider(pages[4], 120, 3960, 2040);
    c.highlightBoxes[2] = addHighlightBox(pages[4], placer, 2, "Please note:", note, 2160);

    // Button command: the command box alone; the six choices build into it.
    c.command = addLineEdit(pages[5], placer, "Text4", 360, 3285, 3615);

    // Button description.
    c.description = addMultiLine(pages[6], placer, "Text6", 1680);

    // Button termination.
    const char* endings[2] = {
        "I would like the menu to remain up after the User clicks this button.",
        "I would like the menu to exit when the User clicks this button."};
    for (int i = 0; i < 2; ++i) {
        // Both options have the page as parent, and Qt makes radio buttons with one parent exclude
        // each other without a button group. A further radio button placed directly on this page
        // would join the pair.
        auto* option = new WrappingOption(endings[i], pages[7]);
        option->setObjectName(indexedName("Option3", i));
        // Two lines of the wider stand-in face fit the option's height only
        // one size smaller.
        option->setFont(oneSizeSmaller(pages[7]->font()));
        // The options start at 1200 and 1800 twips. With a height of 375 the first ends at 1575,
        // which leaves 225 twips between them.
        placer.place(option, 240, 1200 + 600 * i, 3735, 375);
        c.termination[i] = option;
    }
    // Qt checks no radio button by itself, so without this line the page would open with neither
    // ending chosen.
    c.termination[0]->setChecked(true);

    // Add another button.
    c.addAnother = new QCheckBox("Yes, I would like to add another button.", pages[8]);
    c.addAnother->setObjectName("Check1");
    // The question starts out answered with yes; the author clears the box at the last button.
    c.addAnother->setChecked(true);
    placer.place(c.addAnother, 120, 1560, 3735, 255);

    // Default text.
    c.defaultText = addMultiLine(pages[11], placer, "Text7", 1800);

    // Finishing.
    c.iniFileName = addLineEdit(pages[13], placer, "Text9", 120, 1560, 3855);
    // A starting name that the author can overwrite.
    c.iniFileName->setText("orvamenu.ini");
    // The ampersand makes Alt+F press the button and is not shown in the caption.
    c.finish = new QPushButton("&Finish", pages[13]);
    c.finish->setObjectName("Command7");
    // The right edge is 2760 + 1215 = 3975 twips, the same as that of the file name box above, 120
    // + 3855.
    placer.place(c.finish, 2760, 2040, 1215, 375);
    placer.addDivider(pages[13], 120, 3960, 2520);
    c.highlightBoxes[1] = addHighlightBox(pages[13], placer, 1, "Please note:", note, 2640);
    // Returning the struct copies pointers, not widgets, so they stay valid only while the pages
    // live.
    return c;
}

} // namespace orv
