/*
 * Builds the controls of the command page and links them to m_stage, the model that acts on a
 * choice. An option being switched on calls the model, which can answer through the view methods:
 * read or write the command box, check the typed option, change colours, show the note or start
 * the flash. The command box comes from the caller, while the options and the note are made here.
 * The defaults are checked before the signals are connected, so building the page sends the model
 * no choice.
 */
#include "wizard/pages/command_stage_page.h"

#include "platform/widgets/message_text.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace orv {
namespace {

// Top and height are in twips; the left edge 120 and the width 3855 are the same for all six and
// stand in the constructor.
struct ChoicePlace {
    double top;
    double height;
    const char* text;
};

// The order matters: an index here is the button id, the number in the object name and, for 0 to
// 4, the CommandChoice it is cast to. Index 5 is the typed command.
const ChoicePlace kChoices[6] = {
    {1440, 255, "Start a Program, or Open a document."},
    {1740, 255, "Open a Directory in MS Explorer."},
    {2040, 255, "Open an Internet Site in the User's Browser."},
    {2340, 255, "Create an Exit button."},
    {2640, 315, "Open another Orvanta Menu (a sub-menu)."},
    {2985, 255, "Use the command I specify below:"},
};

const char* const kTargets[2] = {"My command target will be on the CD.",
                                 "My command target will be on \"C:\" drive."};

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

CommandStagePage::CommandStagePage(QWidget* page, const TwipsPlacer& placer, QLineEdit* commandBox,
                                   WindowLayer& layer, FileLocationChooser& chooser,
                                   std::function<void()> startFlash)
    : QObject(page), m_text4(commandBox), m_startFlash(std::move(startFlash)),
      m_stage(layer, chooser, *this) {
    placer.addLabel(page, indexedName("Label1", 4),
                    "To create your command simply click what you want to do from the list. "
                    "Orvanta will  automatically create your command for you.",
                    120, 300, 3855, 675);
    placer.addDivider(page, 120, 3960, 1020);
    placer.addLabel(page, indexedName("Label1", 5), "I Want to:", 120, 1140, 3135, 255);

    auto* choices = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(kChoices[i].text, page);
        option->setObjectName(indexedName("Option5", i));
        placer.place(option, 120, kChoices[i].top, 3855, kChoices[i].height);
        choices->addButton(option, i);
        m_option5[i] = option;
    }
    // Option 5 gets no connection below, so choosing it sends the model nothing.
    m_option5[5]->setChecked(true);
    // Under the command box, above the divider: small, so that it fits
    // between them.
    m_note = placer.addLabel(page, "OffDiscNote", "", 360, 3555, 3615, 180);
    QFont small = m_note->font();
    small.setPixelSize(10);
    m_note->setFont(small);
    setTextColour(m_note, QPalette::WindowText, QColor(160, 0, 0));
    m_note->hide();
    // A change of the text hides the note, so a note about a new command has to be shown after
    // setCommand, not before it.
    connect(m_text4, &QLineEdit::textChanged, m_note, &QLabel::hide);
    placer.addDivider(page, 120, 3960, 3735);

    // The target pair is a group of its own, independent of the six choices.
    auto* container = new QWidget(page);
    container->setObjectName("targetFrame");
    placer.place(container, 120, 3840, 3855, 495);
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(kTargets[i], container);
        option->setObjectName(indexedName("Option6", i));
        placer.place(option, 0, 240 * i, 3615, 255);
        m_option6[i] = option;
    }
    m_option6[0]->setChecked(true);
    // The box was made earlier than these widgets, and later siblings stack above earlier ones.
    m_text4->raise();

    // The signal also fires for the option being switched off: moving from 1 to 3 sends false for
    // 1 and true for 3, and only the second may reach the model.
    for (int i = 0; i < 5; ++i)
        connect(m_option5[i], &QRadioButton::toggled, this, [this, i](bool selected) {
            if (selected)
                m_stage.choose(static_cast<CommandChoice>(i));
        });
    connect(m_option6[0], &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            m_stage.chooseTarget(CommandTarget::cd);
    });
    connect(m_option6[1], &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            m_stage.chooseTarget(CommandTarget::driveC);
    });
}

std::string CommandStagePage::command() const {
    return fromQString(m_text4->text());
}

void CommandStagePage::setCommand(const std::string& command) {
    // Through the box's own signal, so the working button follows.
    m_text4->setText(toQString(command));
}

// The group unchecks the former choice, whose false signal is ignored, so the model can call this
// without being called back.
void CommandStagePage::selectTypedChoice() {
    m_option5[5]->setChecked(true);
}

void CommandStagePage::showCompletionColours(bool red) {
    const QColor redColour(255, 0, 0);
    const QPalette normal = QApplication::palette();
    // Turning red off takes the application's colours; no earlier colour of the widget is
    // remembered.
    setTextColour(m_text4, QPalette::Text, red ? redColour : normal.color(QPalette::Text));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        setTextColour(m_option5[5], role, red ? redColour : normal.color(role));
}

void CommandStagePage::showOffDiscNote(const std::string& text) {
    m_note->setText(toQString(text));
    m_note->setVisible(!text.empty());
}

void CommandStagePage::startCommandFlash() {
    // Calling an empty std::function would throw.
    if (m_startFlash)
        m_startFlash();
}

} // namespace orv
