/*
 * Shows one button's properties in a modal dialog and passes what is typed to the model. The
 * constructor builds the controls, connects them, and then fills them from the model's entry. From
 * then on each change handler writes its own field into that same entry, so the model is up to
 * date whenever OK is pressed. OK asks the model to check and store, and the dialog closes only
 * when the outcome is store. The two underlined labels act as links through the event filter, and
 * Help opens the command card on top of this dialog.
 */
#include "editor/dialogs/button_properties_window.h"

#include "editor/dialogs/dialog_geometry.h"
#include "editor/dialogs/quick_command_card_window.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/single_line_box.h"
#include "platform/widgets/text_box_lines.h"
#include "show/geometry.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace orv {

// The order of the last three calls matters: showEntry writes through the control pointers that
// createControls sets, and keepPlaced measures the frame, so the size must already be fixed.
ButtonPropertiesWindow::ButtonPropertiesWindow(ButtonPropertiesModel& model, int twipsPerPixel,
                                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_model(model), m_twipsPerPixel(twipsPerPixel) {
    setObjectName("Form3");
    setWindowTitle("Button Properties");
    setModal(true);
    setFont(namedFont("MS Sans Serif", 8.25));
    // The outer size is the client size here, so that the bottom row of
    // buttons shows whole under any frame.
    setFixedSize(pixelExtent(ButtonPropertiesModel::kWidthTwips, twipsPerPixel),
                 pixelExtent(ButtonPropertiesModel::kHeightTwips, twipsPerPixel));
    createControls();
    showEntry();
    keepPlaced(this, twipsPerPixel,
               [this](double width, double height) { return m_model.place(width, height); });
}

// The label belongs to the dialog, which deletes it. Positions and sizes are in twips; at 15 twips
// per pixel the fixed height of 255 is 17 pixels.
QLabel* ButtonPropertiesWindow::addLabel(const char* name, const QString& text, double left,
                                         double top, double width) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    placeInTwips(label, left, top, width, 255, m_twipsPerPixel);
    return label;
}

// A link is a plain label that looks clickable; the event filter installed here is what makes it
// react. With its text aligned right it ends at 3120 + 855 = 3975 twips, the same right edge as
// the boxes below it (120 + 3855).
QLabel* ButtonPropertiesWindow::addLink(const char* name, double left, double top) {
    QLabel* link = addLabel(name, "Quick Info", left, top, 855);
    link->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont font = namedFont("MS Sans Serif", 8.25);
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
    return link;
}

// Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
// of them. The callers step by 1320 twips, which leaves gaps of 105 between buttons 1215 wide; the
// last one ends at 2760 + 1215 = 3975, in line with the boxes.
QPushButton* ButtonPropertiesWindow::addButton(const char* name, const QString& text, double left) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    placeInTwips(button, left, 4440, 1215, 375, m_twipsPerPixel);
    return button;
}

void ButtonPropertiesWindow::createControls() {
    // Shown with one ampersand: the label is plain text.
    addLabel("Label1(0)", "Enter the Caption for this button (& creates shortcut)", 120, 120, 3855);
    // The sentence fills its rectangle to the pixel in the face it was
    // measured for; the wider stand-in would cut off its full stop.
    addLabel("Label1(1)", "Enter the Command or link for this button.", 120, 840, 3015)
        ->setFont(oneSizeSmaller(font()));
    m_commandInfo = addLink("Label8", 3120, 840);
    addLabel("Label2", "Commandline Argument (programs only)", 120, 1560, 3015);
    m_argumentInfo = addLink("Label3", 3120, 1560);
    addLabel("Label1(2)", "Enter any Descriptive Text for this button", 120, 2280, 3975);

    // Each box stands 240 twips below the top of its label: 120 gives 360, 840 gives 1080 and 1560
    // gives 1800.
    constexpr double boxTops[] = {360, 1080, 1800};
    for (int i = 0; i < 3; ++i) {
        m_boxes[i] = new QLineEdit(this);
        m_boxes[i]->setObjectName(indexedName("Text1", i));
        makeSingleLineBox(m_boxes[i]);
        placeInTwips(m_boxes[i], 120, boxTops[i], 3855, 285, m_twipsPerPixel);
    }
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName("Text1(3)");
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus to the next control instead of typing a tab character into the
    // description.
    m_description->setTabChangesFocus(true);
    // As wide as the boxes above it, so that their right edges line up.
    placeInTwips(m_description, 120, 2520, 3855, 1215, m_twipsPerPixel);

    m_exit = new QCheckBox("Exit Orvanta when this button is clicked.", this);
    m_exit->setObjectName("Check1");
    placeInTwips(m_exit, 120, 3960, 3855, 255, m_twipsPerPixel);

    m_ok = addButton("Command1", "&OK", 120);
    m_cancel = addButton("Command3", "&Cancel", 1440);
    m_help = addButton("Command2", "&Help", 2760);

    // The handlers keep a reference to the model's own entry, not to a copy, so they stay valid
    // after this method returns for as long as the model lives. Code that resets the entry must
    // assign to it in place, as showEntry does.
    ButtonEntry& entry = m_model.entry();
    connect(m_boxes[0], &QLineEdit::textChanged, this,
            [&entry](const QString& text) { entry.caption = fromQString(text); });
    connect(m_boxes[1], &QLineEdit::textChanged, this,
            [&entry](const QString& text) { entry.command = fromQString(text); });
    connect(m_boxes[2], &QLineEdit::textChanged, this,
            [&entry](const QString& text) { entry.argument = fromQString(text); });
    // This signal carries no text, unlike the one of QLineEdit, so the handler reads the whole box
    // again and converts it to the model's form.
    connect(m_description, &QPlainTextEdit::textChanged, this,
            [this, &entry] { entry.description = modelTextFromBox(m_description->toPlainText()); });
    connect(m_exit, &QCheckBox::toggled, this,
            [&entry](bool checked) { entry.exitOnClick = checked; });
    connect(m_ok, &QPushButton::clicked, this, [this] { confirm(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_help, &QPushButton::clicked, this, [this] { openCommandCard(); });
    // The callback is looked up when F1 is pressed, not here, so it may be set after construction,
    // as runButtonProperties does.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (showHelp)
            showHelp();
    });
}

void ButtonPropertiesWindow::showEntry() {
    // Copied first: each box's change handler writes its field back.
    const ButtonEntry entry = m_model.entry();
    m_boxes[0]->setText(toQString(entry.caption));
    m_boxes[1]->setText(toQString(entry.command));
    m_boxes[2]->setText(toQString(entry.argument));
    m_description->setPlainText(boxTextFromModel(entry.description));
    m_exit->setChecked(entry.exitOnClick);
    // The description box's text comes back with LF line breaks; the model
    // keeps the record's own text until the author edits it.
    m_model.entry() = entry;
}

// Has the model check and store the entry, then acts on the answer. The command box is refilled
// before the outcome is looked at, since the check can change the command even when the dialog
// stays open. Refilling it fires the change handler, which only writes the same text back to the
// entry.
void ButtonPropertiesWindow::confirm() {
    const ButtonEntryCheck check = m_model.confirm();
    m_boxes[1]->setText(toQString(m_model.entry().command));
    if (check.outcome == EntryOutcome::store) {
        accept();
        return;
    }
    // Reached only when nothing was stored. With the whole command selected, the next key typed
    // replaces it; with focus alone, the text stays for correcting.
    switch (check.focus) {
    case EntryFocus::selectWholeCommand:
        m_boxes[1]->setFocus();
        m_boxes[1]->selectAll();
        break;
    case EntryFocus::focusCommand:
        m_boxes[1]->setFocus();
        break;
    case EntryFocus::none:
        break;
    }
}

// The card lives on the stack and exec() blocks until it closes, so capturing this in the placing
// function is sound. Its height is ignored because a card in the top corner needs only its width.
// The card gets its own copy of showHelp, so F1 works there too.
void ButtonPropertiesWindow::openCommandCard() {
    QuickCommandCardWindow card(
        m_twipsPerPixel, [this](double width, double) { return m_model.cardPlace(width); }, this);
    card.showHelp = showHelp;
    card.exec();
}

// A link fires on release of the left button, and only if the pointer is still inside the label,
// so dragging off it cancels the click. The position is relative to the label, as is rect(). A
// handled release is consumed; other events go on to QDialog.
bool ButtonPropertiesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == m_commandInfo || watched == m_argumentInfo)) {
        const auto* release = static_cast<QMouseEvent*>(event);
        auto* link = static_cast<QLabel*>(watched);
        if (release->button() == Qt::LeftButton &&
            link->rect().contains(release->position().toPoint())) {
            if (watched == m_commandInfo)
                m_model.showCommandInfo();
            else
                m_model.showArgumentInfo();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog would reject on Escape, so these keys are accepted here and never reach it. Key_Return
// is the main Enter key and Key_Enter the one on the keypad, so both are named.
void ButtonPropertiesWindow::keyPressEvent(QKeyEvent* event) {
    // Neither Escape nor Enter closes this dialog.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void runButtonProperties(WindowLayer& layer, CanvasModel& canvas,
                         std::array<MenuButton, kButtonSlots>& buttons,
                         const std::string& programDirectory, const CdRootPlace& cd, int slot,
                         int twipsPerPixel, const std::function<void()>& showHelp,
                         QWidget* parent) {
    // The model is declared before the window, so it is destroyed after it; the window and its
    // handlers hold references into it. The result of exec() is not needed, because confirm() has
    // already stored an accepted entry.
    ButtonPropertiesModel model(layer, canvas, buttons, programDirectory, slot);
    model.setCdRoot(cd);
    ButtonPropertiesWindow window(model, twipsPerPixel, parent);
    window.showHelp = showHelp;
    window.exec();
}

} // namespace orv
