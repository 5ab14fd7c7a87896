/*
 * Builds the settings panel's controls at fixed twip positions and carries changes both ways
 * between them and the panel model. A control's signal runs a model operation, for most controls
 * inside the editor's takeStep; the model then calls its changed hook, and refresh writes the
 * model's values back into the controls. That write-back must not look like a user's edit, or one
 * change would start another. Controls are created first, then connected, then refreshed, because
 * each stage uses the pointers the first one stored. An event filter sees the text boxes' keys
 * before the boxes do.
 */
#include "editor/panel/panel_window.h"

#include "editor/app/information_text.h"
#include "editor/history/history_keys.h"
#include "editor/panel/position_monitor.h"
#include "platform/system/clock.h"
#include "platform/widgets/control_names.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/single_line_box.h"
#include "platform/widgets/text_box_lines.h"
#include "platform/widgets/twips_placement.h"
#include "show/animation_styles.h"
#include "show/geometry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <array>
#include <iterator>

namespace orv {
namespace {

// Positions of the five window-position options on the monitor, by index.
constexpr std::array<std::array<double, 2>, 5> kPositionOptions = {{
    {360, 480}, // 0 middle
    {120, 240}, // 1 top left
    {600, 240}, // 2 top right
    {120, 720}, // 3 bottom left
    {600, 720}, // 4 bottom right
}};

// Qt counts a position in UTF-16 units and NameBoxKey counts it in UTF-8 bytes: "é" is one unit
// but two bytes.
std::size_t utf8Length(const QString& text) {
    return fromQString(text).size();
}

} // namespace

PanelWindow::~PanelWindow() {
    // Closing the window moves the focus out of a text box, which ends its
    // edit while the panel is already half destroyed: nothing from the boxes
    // may reach it then.
    for (QLineEdit* box : {m_bitmapName, m_menuCaption, m_iniName}) {
        // Cuts both ways into the panel: the filter and every signal that the box sends to this
        // object. The boxes still exist here, since QWidget deletes its children only after this
        // body has run.
        box->removeEventFilter(this);
        disconnect(box, nullptr, this, nullptr);
    }
}

// Qt::CustomizeWindowHint switches off the default title bar hints, so just the listed ones apply;
// the maximise button is left out.
PanelWindow::PanelWindow(EditorModel& editor, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_editor(editor), m_panel(editor.panel()), m_twipsPerPixel(editor.twipsPerPixel()) {
    setObjectName("PanelWindow");
    setWindowTitle("Menu Editor - Orvanta");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(namedFont("MS Sans Serif", 8.25));
    // The controls stand at absolute positions and no layout would move them, so the size is
    // fixed.
    setFixedSize(pixelExtent(PanelModel::kWidthTwips, m_twipsPerPixel),
                 pixelExtent(PanelModel::kHeightTwips, m_twipsPerPixel));
    createControls();
    connectControls();
    // Set only after createControls, because refresh uses every control without a null check. The
    // direct call that follows replaces the placeholder texts with the model's values.
    m_panel.changed = [this] { refresh(); };
    refresh();
}

// Positions count from the widget's parent, so a control inside a frame is placed relative to that
// frame. At 15 twips per pixel, a left of 120 is pixel 8.
void PanelWindow::place(QWidget* widget, double left, double top, double width,
                        double height) const {
    placeInTwips(widget, left, top, width, height, m_twipsPerPixel);
}

QLabel* PanelWindow::addLabel(const char* name, const QString& text, double left, double top,
                              double width, bool rightAligned) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    place(label, left, top, width, 255);
    return label;
}

QScrollBar* PanelWindow::addScrollBar(const char* name, int minimum, int maximum, int largeChange,
                                      double top) {
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(name);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    // The page step is the jump made by a click beside the thumb.
    bar->setPageStep(largeChange);
    // A drag changes the value once, when the thumb is released: every change
    // runs a layout pass, with its yields, and a pass per pixel of a drag
    // would hold the panel. Arrow and page steps each change it at once.
    bar->setTracking(false);
    place(bar, 120, top, 2895, 255);
    return bar;
}

// Takes the parent as an argument because the Information frame's buttons must be children of that
// frame: they are then placed from its corner and hidden with it.
QPushButton* PanelWindow::addButton(QWidget* parent, const char* name, const QString& caption,
                                    double left, double top, double width, double height) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    place(button, left, top, width, height);
    return button;
}

QLineEdit* PanelWindow::addTextBox(const char* name, double left, double top, double width) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    makeSingleLineBox(box);
    place(box, left, top, width, 285);
    return box;
}

void PanelWindow::createControls() {
    // The four sizes: each a caption, its value, and its scroll bar a row
    // lower.
    struct SizeRow {
        const char* captionName;
        const char* caption;
        // A pointer to a member, so that the table can name the field before its label exists; the
        // loop stores the new label through it.
        QLabel* PanelWindow::*value;
        const char* valueName;
        // Seen only until the constructor's refresh writes the model's number.
        const char* initial;
        double valueLeft;
        double valueWidth;
        const char* barName;
        int minimum;
        int maximum;
        int largeChange;
        double top;
    };
    // The row order fixes the index in m_scrollBars, and connectControls and refresh rely on it:
    // count, gap, width, height. The ranges repeat the clamps of PanelModel's setters, such as 20
    // to 500 for the width; change both together, or a bar could not show every value the model
    // holds.
    const SizeRow rows[] = {
        {"Label1", "No of Buttons", &PanelWindow::m_countLabel, "Label2", "1", 2160, 855,
         "HScroll1", 1, 20, 2, 120},
        {"Label3", "Gap between Buttons", &PanelWindow::m_gapLabel, "Label4", "5", 2280, 735,
         "HScroll2", 0, 100, 5, 780},
        {"Label5", "Width of Buttons", &PanelWindow::m_widthLabel, "Label6", "100", 2280, 735,
         "HScroll3", 20, 500, 20, 1440},
        {"Label11", "Height of Buttons", &PanelWindow::m_heightLabel, "Label12", "25", 2280, 735,
         "HScroll4", 15, 100, 5, 2100},
    };
    // A missing row would leave a scroll bar pointer unset, and an extra row would write past the
    // array.
    static_assert(std::size(rows) == std::tuple_size_v<decltype(m_scrollBars)>);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const SizeRow& row = rows[i];
        addLabel(row.captionName, row.caption, 120, row.top, 1815);
        this->*row.value =
            addLabel(row.valueName, row.initial, row.valueLeft, row.top, row.valueWidth, true);
        m_scrollBars[i] =
            addScrollBar(row.barName, row.minimum, row.maximum, row.largeChange, row.top + 240);
    }

    addLabel("Label7", "Bitmap to be used*", 120, 2760, 1815);
    m_moreInfo = addLabel("Label8", "More Info", 2280, 2760, 735, true);
    m_moreInfo->setFont(namedFont("MS Sans Serif", 8.25, false, false, true));
    m_moreInfo->setStyleSheet("color: blue;");
    m_moreInfo->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter catches the mouse release instead.
    m_moreInfo->installEventFilter(this);
    m_bitmapName = addTextBox("Text1", 120, 3000, 2895);

    addLabel("Label14", "Menu Caption (Shown in TaskBar)", 120, 3375, 2895);
    m_menuCaption = addTextBox("Text6", 120, 3615, 2895);
    m_animateCaption = new QCheckBox("Animate Caption", this);
    m_animateCaption->setObjectName("Check1");
    place(m_animateCaption, 120, 3960, 2895, 255);

    createOrientationAndAnimationFrame();

    m_pickColour = addButton(this, "Command8", "Pick Text Color", 120, 6000, 2895, 255);

    addLabel("Label13", "INI File Name", 120, 6480, 1215);
    m_default = new QCheckBox("Default", this);
    m_default->setObjectName("Check2");
    place(m_default, 1200, 6480, 975, 255);
    m_open = addButton(this, "Command7", "&Open...", 2160, 6540, 855, 495);
    m_iniName = addTextBox("Text5", 120, 6720, 1935);

    // Gets no children here. Nudge cells place themselves from the corner of the frame they are
    // given; by nudgeCellPlace they reach 855 of these 975 twips across and 975 of 1095 down.
    auto* nudgeFrame = new QGroupBox("Buttons", this);
    nudgeFrame->setObjectName("Frame1");
    place(nudgeFrame, 120, 7140, 975, 1095);
    createWindowPositionFrame();

    m_save = addButton(this, "Command2", "&Save", 2280, 7140, 735, 495);
    // Qt lets Enter press a default button only inside a QDialog, so keyPressEvent does that work
    // for this window.
    m_save->setDefault(true);
    m_exit = addButton(this, "Command1", "E&xit", 2280, 7740, 735, 495);

    m_nudgeTimer = new ClockTimer(this);
    m_nudgeTimer->setObjectName("Timer1");
    m_nudgeTimer->setInterval(40);

    // Comes last because a later child is stacked above the earlier ones, and this frame has to
    // cover them.
    createInformationFrame();
}

void PanelWindow::createOrientationAndAnimationFrame() {
    // The doubled ampersand shows as one; a single one would mark a shortcut letter.
    auto* frame = new QGroupBox("Button Orientation && Animation", this);
    frame->setObjectName("Frame5");
    place(frame, 120, 4440, 2895, 1035);
    m_orientation = new QButtonGroup(this);
    // The two numbers are the option's left and width; top and height are the same for both.
    const std::array<std::pair<const char*, std::array<double, 2>>, 2> options = {{
        {"Vertical", {120, 1095}},
        {"Horizontal", {1440, 1215}},
    }};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(options[i].first, frame);
        option->setObjectName(indexedName("Option2", i));
        place(option, options[i].second[0], 240, options[i].second[1], 255);
        // The id is the orientation value itself, passed unchanged to chooseOrientation and
        // compared in refresh.
        m_orientation->addButton(option, i);
    }
    m_animation = new QComboBox(frame);
    m_animation->setObjectName("Combo1");
    for (const char* style : animationStyleNames())
        m_animation->addItem(style);
    // Adding the first item to an empty combo box selects it. This clears the selection again, to
    // match the model's starting style of -1.
    m_animation->setCurrentIndex(-1);
    place(m_animation, 120, 540, 2655, 315);
}

void PanelWindow::createWindowPositionFrame() {
    auto* frame = new QGroupBox("Where?", this);
    frame->setObjectName("Frame2");
    place(frame, 1200, 7140, 975, 1095);
    // Made before the options so that they are stacked above it and stay clickable. The frame owns
    // it.
    new PositionMonitor(m_twipsPerPixel, frame);
    m_position = new QButtonGroup(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::Button, Qt::black);
    for (int i = 0; i < 5; ++i) {
        auto* option = new QRadioButton(frame);
        option->setObjectName(indexedName("Option1", i));
        option->setPalette(black);
        // Without this a child lets its parent show through, and the black of the palette would
        // not be painted.
        option->setAutoFillBackground(true);
        place(option, kPositionOptions[i][0], kPositionOptions[i][1], 255, 255);
        m_position->addButton(option, i);
    }
}

void PanelWindow::createInformationFrame() {
    m_information = new QGroupBox("Information", this);
    m_information->setObjectName("Frame4");
    // Needed so that the controls underneath do not show through the frame.
    m_information->setAutoFillBackground(true);
    place(m_information, 120, 120, 2895, 8175);
    auto* text = new QPlainTextEdit(m_information);
    text->setObjectName("Text4");
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setPlainText(displayText(informationText()));
    place(text, 120, 240, 2655, 6615);
    m_doneReading = addButton(m_information, "DoneReading", "Thanks, I'm done reading this...", 120,
                              6960, 2655, 375);
    m_viewHelp = addButton(m_information, "ViewHelp", "View &Help", 120, 7320, 2655, 375);
    // A child appears together with its window unless it is hidden first. Hidden is also the
    // model's starting state.
    m_information->hide();
}

void PanelWindow::connectControls() {
    // The inner lambda borrows value, which is gone once this handler returns, so takeStep has to
    // run it before returning. The same holds for the other steps below.
    connect(m_scrollBars[0], &QScrollBar::valueChanged, this,
            [this](int value) { m_editor.takeStep([&] { m_panel.setButtonCount(value); }); });
    connect(m_scrollBars[1], &QScrollBar::valueChanged, this,
            [this](int value) { m_editor.takeStep([&] { m_panel.setButtonGap(value); }); });
    connect(m_scrollBars[2], &QScrollBar::valueChanged, this,
            [this](int value) { m_editor.takeStep([&] { m_panel.setButtonWidth(value); }); });
    connect(m_scrollBars[3], &QScrollBar::valueChanged, this,
            [this](int value) { m_editor.takeStep([&] { m_panel.setButtonHeight(value); }); });
    // idClicked comes from a click and not from setChecked, so refresh can select an option
    // without starting a step.
    connect(m_position, &QButtonGroup::idClicked, this,
            [this](int index) { m_editor.takeStep([&] { m_panel.chooseWindowPosition(index); }); });
    connect(m_orientation, &QButtonGroup::idClicked, this,
            [this](int index) { m_editor.takeStep([&] { m_panel.chooseOrientation(index); }); });
    // activated is raised by the user's choice only, and also when the same style is chosen again,
    // which plays the preview once more.
    connect(m_animation, &QComboBox::activated, this,
            [this](int index) { m_editor.takeStep([&] { m_panel.chooseAnimationStyle(index); }); });
    // Each letter goes to the model at once but is not a step of its own; recordStep closes the
    // edit further down.
    connect(m_menuCaption, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_panel.changeMenuCaption(fromQString(text));
        activateAgain();
    });
    connect(m_bitmapName, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_panel.changeBitmapName(fromQString(text));
        activateAgain();
    });
    // changeIniName runs no canvas hook, so unlike the two boxes above there is no activation to
    // ask for again.
    connect(m_iniName, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_panel.changeIniName(fromQString(text)); });
    connect(m_default, &QCheckBox::clicked, this, [this](bool checked) {
        m_editor.takeStep([&] { m_panel.setDefaultChecked(checked); });
    });
    connect(m_animateCaption, &QCheckBox::clicked, this, [this](bool checked) {
        m_editor.takeStep([&] { m_panel.setAnimateCaption(checked); });
    });
    // Only passed on as the panel's own signal; no step is taken and the model is not called.
    connect(m_pickColour, &QPushButton::clicked, this, [this] { Q_EMIT pickTextColour(); });
    // Typing into a box is one step when the edit ends: the box loses the
    // focus or Enter is pressed, or another step or an undo begins.
    for (QLineEdit* box : {m_bitmapName, m_menuCaption, m_iniName}) {
        connect(box, &QLineEdit::editingFinished, this, [this] { m_editor.recordStep(); });
        box->installEventFilter(this);
    }
    addHistoryShortcuts(this, m_editor);
    connect(m_open, &QPushButton::clicked, this, [this] { m_editor.openMenu(); });
    connect(m_save, &QPushButton::clicked, this, [this] { m_editor.saveMenu(); });
    // Exit closes the panel as its frame does; the close asks.
    connect(m_exit, &QPushButton::clicked, this, [this] { close(); });
    connect(m_doneReading, &QPushButton::clicked, this, [this] { m_panel.hideInformation(); });
    connect(m_viewHelp, &QPushButton::clicked, this, [this] { m_editor.showHelp(); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { m_editor.showHelp(); });
}

// Runs after every change the model reports, often while the signal of the edited control is still
// being handled. It therefore compares first or sets values without raising the signals connected
// above.
void PanelWindow::refresh() {
    const LayoutSettings& settings = m_panel.settings();
    const std::array<int, 4> values = {settings.buttonCount, settings.buttonGap,
                                       settings.buttonWidth, settings.buttonHeight};
    const std::array<QLabel*, 4> labels = {m_countLabel, m_gapLabel, m_widthLabel, m_heightLabel};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (m_scrollBars[i]->value() != values[i]) {
            // setValue raises valueChanged, which would take a second step and run another layout
            // pass. The bar still redraws, since its painting does not depend on the signal.
            const QSignalBlocker blocker(m_scrollBars[i]);
            m_scrollBars[i]->setValue(values[i]);
        }
        labels[i]->setText(QString::number(values[i]));
    }
    setTextQuietly(m_bitmapName, settings.bitmapName);
    setTextQuietly(m_menuCaption, m_panel.menuCaption());
    setTextQuietly(m_iniName, m_panel.iniName());
    // While "Default" is checked, saveFileName ignores this box, so it cannot be edited.
    m_iniName->setEnabled(m_panel.iniNameEnabled());
    // setChecked raises toggled but not clicked, and only clicked is connected.
    m_default->setChecked(m_panel.defaultChecked());
    m_animateCaption->setChecked(m_panel.animateCaption());

    // An exclusive group cannot be cleared while it holds a checked button.
    const auto select = [](QButtonGroup* group, int id) {
        // checkedId is -1 when no button is checked, so an already cleared group also stops here.
        // For a new id of -1 no button matches below, and all of them are cleared.
        if (group->checkedId() == id)
            return;
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons())
            button->setChecked(group->id(button) == id);
        group->setExclusive(true);
    };
    select(m_position, settings.windowPosition);
    select(m_orientation, m_panel.orientationOption());
    if (m_animation->currentIndex() != m_panel.animationStyle()) {
        const QSignalBlocker blocker(m_animation);
        m_animation->setCurrentIndex(m_panel.animationStyle());
    }

    // isVisibleTo asks whether the frame would show along with the panel. isVisible would be false
    // whenever the panel itself is hidden, whatever the frame's own state.
    if (m_information->isVisibleTo(this) != m_panel.informationVisible()) {
        m_information->setVisible(m_panel.informationVisible());
        if (m_panel.informationVisible())
            m_information->raise();
    }
}

bool PanelWindow::typeIntoNameBox(QLineEdit* box, NameBox which, const QString& typed) {
    const QString text = box->text();
    // selectionStart is -1 without a selection, so the cursor position stands in for it.
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const int length = box->hasSelectedText() ? static_cast<int>(box->selectedText().size()) : 0;
    // In "été.bmp" with ".bmp" selected, Qt's start is 3 and its length 4; the key carries start 5
    // and length 4, because each "é" takes two bytes.
    const NameBoxKey key{fromQString(text), utf8Length(text.left(start)),
                         utf8Length(text.mid(start, length)), fromQString(typed)};
    const NameBoxAfterKey after = m_panel.typeIntoNameBox(which, key);
    if (!after.refused)
        return false;
    // The model has taken the change already; the box only shows it.
    setTextQuietly(box, after.text);
    // Turns the byte cursor back into Qt's units: after ".bmp" is deleted from "été.bmp", byte 5
    // becomes position 3. It follows the text change, since a new text moves a QLineEdit's cursor
    // to its end.
    box->setCursorPosition(static_cast<int>(toQString(after.text.substr(0, after.cursor)).size()));
    return true;
}

// Returning true keeps the event from the watched control; false or the base call lets it through.
bool PanelWindow::eventFilter(QObject* watched, QEvent* event) {
    // The boxes' own undo would take back a few letters behind the menu's
    // back; Ctrl+Z and Ctrl+Y in them go through the menu's steps instead.
    if (watched == m_bitmapName || watched == m_menuCaption || watched == m_iniName) {
        if (takeHistoryKey(event, m_editor))
            return true;
    }
    // The caption box is left out: its text is no file name, so it may hold path characters.
    if (event->type() == QEvent::KeyPress && (watched == m_bitmapName || watched == m_iniName)) {
        auto* box = static_cast<QLineEdit*>(watched);
        const NameBox which = watched == m_bitmapName ? NameBox::bitmap : NameBox::iniName;
        // Arrows and other keys without text give an empty string, which afterNameBoxKey does not
        // refuse, so the box handles them as usual.
        return typeIntoNameBox(box, which, static_cast<QKeyEvent*>(event)->text());
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == m_moreInfo) {
        m_panel.showInformation();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PanelWindow::keyPressEvent(QKeyEvent* event) {
    // Enter saves, as the panel's default button; a push button that has the
    // focus takes Enter for itself, as on a dialog.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Null when nothing has the focus or when it is on another kind of control, so Enter in a text
    // box or on a check box saves.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused && focused != m_save)
        focused->click();
    else
        m_editor.saveMenu();
}

void PanelWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The panel cannot stay maximised.
    if (windowState() & Qt::WindowMaximized) {
        // This raises another WindowStateChange, which comes back here without the maximised flag
        // and then reaches panelMinimised; hence the early return.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        return;
    }
    // Called for restoring as well as minimising, with false when the window is no longer
    // minimised.
    m_editor.panelMinimised(windowState() & Qt::WindowMinimized);
}

void PanelWindow::closeEvent(QCloseEvent* event) {
    // Alt+F4, the title bar and the taskbar would otherwise lose unsaved
    // work without a word.
    if (!m_editor.exitEditor()) {
        // An ignored close event leaves the window open, and closed is not raised.
        event->ignore();
        return;
    }
    event->accept();
    // main answers this signal by asking the program to quit, so it may be raised only once
    // exitEditor has agreed.
    Q_EMIT closed();
}

// Called after a caption or bitmap edit, whose model operation can run hooks on the canvas window.
// A hidden panel does not ask to become active.
void PanelWindow::activateAgain() {
    if (isVisible())
        activateWindow();
}

} // namespace orv
