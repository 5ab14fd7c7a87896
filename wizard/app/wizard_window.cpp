/*
 * Builds the wizard's window and connects its controls to the state that decides what they show.
 * Typing writes straight into the state's working button; Back and Next call the state, which
 * calls back into showStage to refresh the page, title, buttons and entries. One timer starts the
 * highlight sweeps and another drives the flash of the command entry. The constructor creates all
 * controls, and startUp must run afterwards to place the window, fill the lists and take the first
 * step. Closing by any route passes through closeEvent, where the state may refuse.
 */
#include "wizard/app/wizard_window.h"

#include "core/application_titles.h"
#include "core/file_names.h"
#include "platform/system/clock.h"
#include "platform/system/help_opener.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/text_box_lines.h"
#include "show/geometry.h"
#include "wizard/app/side_banner.h"
#include "wizard/rules/stage_rules.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>

namespace orv {
namespace {

constexpr int kFlashIntervalMs = 100;

// Multi-line entries hold CR LF line breaks, as the author typed them on the
// systems the menus are made for; the text boxes hold LF alone.
std::string typedText(const QString& shown) {
    QString text = shown;
    text.replace("\n", "\r\n");
    return fromQString(text);
}

QString shownText(const std::string& typed) {
    QString text = toQString(typed);
    // Pairs go first, or the CR and the LF of one break would become two line breaks. A lone CR is
    // then a break of its own, so "a", CR LF, "b", CR, "c" shows as three lines.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

} // namespace

WizardWindow::WizardWindow(WindowLayer& layer, std::string programDirectory, int twipsPerPixel,
                           DriveTable drives, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_layer(layer), m_programDirectory(std::move(programDirectory)), m_placer(twipsPerPixel),
      m_drives(std::move(drives)) {
    setObjectName("Form1");
    setWindowTitle("Setup Wizard - Step x of x");
    setFont(namedFont("MS Sans Serif", 8.25));
    // Needed before the pages and connections below: createPages reads the headings from it, and
    // connectEntries binds to its working button.
    m_state = std::make_unique<WizardState>(m_layer, *this);

    // Only the width and height are used here; startUp asks again with the real screen size to get
    // the position.
    const WizardWindowPlace place = wizardWindowPlace(0, 0, twipsPerPixel);
    setFixedSize(pixelExtent(place.width, twipsPerPixel), pixelExtent(place.height, twipsPerPixel));

    m_banner = new QLabel(this);
    m_banner->setObjectName("Image1");
    m_banner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_banner->setLineWidth(2);
    m_banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_banner->setPixmap(QPixmap::fromImage(sideBanner()));
    // At 15 twips per pixel this is 47 by 354 pixels, which is the 43 by 350 picture plus the
    // 2-pixel frame on each side.
    m_placer.place(m_banner, 0, 0, 705, 5310);

    createPages();
    createButtons();
    connectEntries();

    m_timer1 = new ClockTimer(this);
    m_timer1->setObjectName("Timer1");
    connect(m_timer1, &ClockTimer::timeout, this, [this] { highlightTick(); });
    m_timer2 = new ClockTimer(this);
    m_timer2->setObjectName("Timer2");
    connect(m_timer2, &ClockTimer::timeout, this, [this] { flashTick(); });

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { showHelp(); });
}

WizardWindow::~WizardWindow() = default;

void WizardWindow::createPages() {
    for (int stage = 0; stage < kWizardStages; ++stage) {
        auto* page = new QGroupBox(toQString(m_state->heading(stage)), this);
        page->setObjectName(indexedName("StageF", stage));
        m_placer.place(page, 840, 120, 4095, 4455);
        // Pages share one rectangle, so they start hidden and showStage reveals just the current
        // one.
        page->hide();
        m_pages[stage] = page;
    }
    // An array of QGroupBox pointers does not convert to an array of QWidget pointers, so the
    // elements are copied one by one.
    std::array<QWidget*, kWizardStages> pages{};
    std::copy(m_pages.begin(), m_pages.end(), pages.begin());
    m_controls = buildTextStages(pages, m_placer);
    m_background = new BackgroundPage(m_pages[kBackgroundStage], m_placer, m_layer, m_drives,
                                      toQString(m_programDirectory));
    m_location = new LocationPage(m_pages[kLocationStage], m_placer);
    m_textFormat = new TextFormatPage(m_pages[kTextFormatStage], m_placer, m_layer);
    // Created before the command page, which is handed a reference to it.
    m_fileChooser = std::make_unique<DialogFileLocationChooser>(
        m_layer, m_drives, toQString(m_programDirectory), m_placer.twipsPerPixel(), this);
    m_command = new CommandStagePage(m_pages[kButtonCommandStage], m_placer, m_controls.command,
                                     m_layer, *m_fileChooser, [this] { startCommandFlash(); });
    // Without a CD drive the command stage is simply not given a letter.
    if (const std::optional<Drive> cd = m_drives.cdDrive())
        m_command->stage().setCdDrive(fromQString(cd->letter));
    m_sizes = new SizePages(m_pages[kButtonSettingsStage], m_pages[kButtonSizeStage], m_placer,
                            m_layer, *m_state, m_random);
    // A repainted box only starts the timer; the sweep itself runs from highlightTick about a
    // millisecond later, not inside the callback.
    for (HighlightBox* box : m_controls.highlightBoxes)
        box->repainted = [this] { startHighlightTimer(1); };
}

void WizardWindow::createButtons() {
    m_placer.addDivider(this, 840, 4920, 4680);
    m_back = new QPushButton("< &Back", this);
    m_back->setObjectName(indexedName("Command1", 0));
    m_placer.place(m_back, 960, 4800, 1215, 375);
    m_next = new QPushButton("&Next >", this);
    m_next->setObjectName(indexedName("Command1", 1));
    m_placer.place(m_next, 2280, 4800, 1215, 375);
    m_cancel = new QPushButton("&Cancel", this);
    m_cancel->setObjectName("Command2");
    m_placer.place(m_cancel, 3720, 4800, 1215, 375);
    connect(m_next, &QPushButton::clicked, this, [this] { m_state->nextStage(); });
    connect(m_back, &QPushButton::clicked, this, [this] { m_state->previousStage(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    // Created here and not with the other pages because it needs the Cancel button, and it is
    // given references to pages that must already exist.
    m_finish = new FinishPage(
        m_layer, m_programDirectory,
        {*m_state, m_controls, *m_background, *m_location, *m_sizes, *m_textFormat, m_cancel});
}

void WizardWindow::connectEntries() {
    const TextPageControls& c = m_controls;
    // The handlers below keep this reference, so the state object must not be replaced while the
    // window lives.
    MenuButton& working = m_state->workingButton;
    connect(c.buttonCaption, &QLineEdit::textChanged, this,
            [&working](const QString& text) { working.caption = fromQString(text); });
    connect(c.command, &QLineEdit::textChanged, this,
            [&working](const QString& text) { working.command = fromQString(text); });
    connect(c.description, &QPlainTextEdit::textChanged, this,
            [&working, c] { working.description = typedText(c.description->toPlainText()); });
    // The toggled signal reports both switching on and switching off, so one connection on this
    // radio button covers the pair.
    connect(c.termination[1], &QRadioButton::toggled, this,
            [&working](bool exit) { working.exitOnClick = exit ? 1 : 0; });
    connect(c.addAnother, &QCheckBox::toggled, this, [this](bool set) {
        m_state->setAddAnother(set);
        // The state may keep its old choice, so the box is set back to what the state holds.
        // Blocking its signals stops that correction from calling this handler again.
        const QSignalBlocker blocker(m_controls.addAnother);
        m_controls.addAnother->setChecked(m_state->addAnother().set);
    });
}

void WizardWindow::startUp() {
    const WizardWindowPlace place = wizardWindowPlace(
        m_layer.screenWidthTwips(), m_layer.screenHeightTwips(), m_placer.twipsPerPixel());
    move(m_placer.pixels(place.left), m_placer.pixels(place.top));
    for (QGroupBox* page : m_pages)
        page->hide();
    // If the box held text, clearing it also empties the working button's caption through the
    // textChanged connection.
    m_controls.buttonCaption->clear();
    m_sizes->startUp();
    m_textFormat->fillSizeList();
    m_background->startUp();
    // Comes last because it shows the first page and lets pending events run, so the lists and
    // pages above should be ready by then.
    m_state->startWizard();
}

bool WizardWindow::isWindowShown() const {
    return isVisible();
}

void WizardWindow::showStage() {
    const int current = m_state->currentStage();
    for (int stage = 0; stage < kWizardStages; ++stage) {
        m_pages[stage]->setTitle(toQString(m_state->heading(stage)));
        if (stage != current)
            m_pages[stage]->hide();
    }
    if (current >= 0 && current < kWizardStages)
        m_pages[current]->show();
    setWindowTitle(toQString(m_state->windowTitle()));
    m_back->setEnabled(m_state->canGoBack());
    m_next->setEnabled(m_state->canGoNext());
    // Next has just been disabled on the last stage, so the focus moves to the Finish button.
    if (!m_state->canGoNext())
        m_controls.finish->setFocus();

    // The working button's entries, which a step may have loaded anew.
    const MenuButton& working = m_state->workingButton;
    setTextQuietly(m_controls.buttonCaption, working.caption);
    setTextQuietly(m_controls.command, working.command);
    // Setting the text would move the cursor to the start and drop the undo history, so it is done
    // only when the text differs. The comparison uses the LF form, since that is what the box
    // returns.
    if (m_controls.description->toPlainText() != shownText(working.description)) {
        const QSignalBlocker blocker(m_controls.description);
        m_controls.description->setPlainText(shownText(working.description));
    }
    {
        // Only this radio button is connected to the working button, so blocking it is enough to
        // keep the display from writing back.
        const QSignalBlocker blocker(m_controls.termination[1]);
        m_controls.termination[working.exitOnClick != 0 ? 1 : 0]->setChecked(true);
    }
    {
        const QSignalBlocker blocker(m_controls.addAnother);
        m_controls.addAnother->setChecked(m_state->addAnother().set);
        m_controls.addAnother->setEnabled(m_state->addAnother().enabled);
    }
    m_controls.countLine->setText(toQString(m_state->countLine()));
}

void WizardWindow::startHighlightTimer(int intervalMs) {
    m_timer1->start(intervalMs);
}

void WizardWindow::highlightTick() {
    // Stopping at once makes the timer fire a single time per start.
    m_timer1->stop();
    // One sweep at a time: a tick during a sweep only asks for another one,
    // which runs if the running sweep was cut short by a change of stage.
    if (m_sweeping) {
        m_sweepAgain = true;
        return;
    }
    m_sweeping = true;
    bool again = true;
    while (again) {
        m_sweepAgain = false;
        // Read again on each round, because a change of stage during the sweep may have chosen
        // another box.
        HighlightBox* box = m_controls.highlightBoxes.at(m_state->highlightIndex());
        bool completed = true;
        if (box->isVisible())
            completed = sweepHighlight(
                box->pixels(), box->labelRect(), [box] { box->update(); },
                [this] { m_layer.yieldOnce(); }, [box] { return box->isVisible(); });
        // A sweep that ran to its end is not repeated even if a tick asked for one. A hidden box
        // counts as completed, so the loop ends there too.
        again = m_sweepAgain && !completed;
    }
    m_sweeping = false;
}

void WizardWindow::startCommandFlash() {
    m_timer2->start(kFlashIntervalMs);
}

void WizardWindow::flashTick() {
    const WizardState::FlashStep step = m_state->flashTick();
    QPalette palette = m_controls.command->palette();
    palette.setColor(QPalette::Text,
                     step.red ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::Text));
    m_controls.command->setPalette(palette);
    if (step.finished)
        m_timer2->stop();
}

void WizardWindow::cancel() {
    // Goes through closeEvent, so the question is asked there and not a second time here.
    close();
}

void WizardWindow::closeEvent(QCloseEvent* event) {
    // Cancel and the window's frame (Alt+F4, the title bar, the taskbar)
    // ask the same question: typed work is not lost without a word.
    if (m_state->requestExit(fromQString(m_cancel->text())))
        event->accept();
    else
        event->ignore();
}

void WizardWindow::showHelp() {
    const std::optional<std::string> name = findFileName(m_programDirectory, kWizardHelpFile);
    // The name is captured by value, so the callback does not depend on this function's local
    // variables. When helpOpeningMessage gives no text for the outcome, nothing is shown.
    const auto tell = [this, name](HelpOpening outcome) {
        if (const auto text =
                helpOpeningMessage(outcome, name.value_or(kWizardHelpFile), kWizardHelpMissing))
            m_layer.message(*text, kWizardTitle, MessageIcon::information);
    };
    if (!name)
        tell(HelpOpening::fileMissing);
    else
        openHelpFile(pathInDirectory(m_programDirectory, *name), this, tell);
}

} // namespace orv
