/*
 * Runs the last step of the wizard: it checks the INI file name when its box loses the focus, and
 * on Finish collects the values of the other stages and hands them to finishMenu. That function
 * gets this object as its view, through which it can lower the gap, relabel the cancel button or
 * go back to the background stage. The stages are held by reference and read anew at each Finish,
 * so they must outlive this object.
 */
#include "wizard/pages/finish_page.h"

#include "core/application_titles.h"
#include "platform/widgets/message_text.h"
#include "wizard/app/wizard_state.h"
#include "wizard/pages/background_page.h"
#include "wizard/pages/location_page.h"
#include "wizard/pages/size_pages.h"
#include "wizard/pages/text_format_page.h"
#include "wizard/pages/text_pages.h"
#include "wizard/rules/ini_name_check.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace orv {

// The Finish button is the QObject parent, so this object is destroyed with it.
FinishPage::FinishPage(WindowLayer& layer, std::string programDirectory, Stages stages)
    : QObject(stages.controls.finish), m_layer(layer),
      m_programDirectory(std::move(programDirectory)), m_stages(stages) {
    m_stages.controls.iniFileName->installEventFilter(this);
    connect(m_stages.controls.finish, &QPushButton::clicked, this, [this] { finish(); });
}

bool FinishPage::eventFilter(QObject* watched, QEvent* event) {
    // Only a move of the focus inside the wizard counts: switching to another
    // program or opening the question box itself does not.
    if (watched == m_stages.controls.iniFileName && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkName();
    }
    // The base filter returns false, so the box still handles its own focus event after the check.
    return QObject::eventFilter(watched, event);
}

void FinishPage::checkName() {
    QLineEdit* entry = m_stages.controls.iniFileName;
    const std::string kept =
        checkIniFileName(fromQString(entry->text()), [this](const std::string& question) {
            return m_layer.ask(question, kWizardTitle, MessageIcon::none);
        });
    // Setting the text moves the cursor and drops the undo history, so a name that was kept as
    // typed is not written back.
    if (toQString(kept) != entry->text())
        entry->setText(toQString(kept));
}

FinishInputs FinishPage::gatherInputs() const {
    const TextPageControls& c = m_stages.controls;
    FinishInputs in;
    in.backgroundFile = fromQString(m_stages.background.backgroundFile());
    in.backgroundDirectory = fromQString(m_stages.background.backgroundDirectory());
    in.windowPosition = m_stages.location.windowPosition();
    in.caption = fromQString(c.menuCaption->text());
    in.animateCaption = c.animateCaption->isChecked() ? 1 : 0;
    // Buttons count from 1 here, so in.buttons[0] is button 1; a total of 3 gives entries 1, 2 and
    // 3. The second test caps the list at kMostButtons.
    for (int k = 1; k <= m_stages.state.buttonTotal() && k <= kMostButtons; ++k)
        in.buttons.push_back(m_stages.state.buttonEntry(k));
    in.orientation = m_stages.state.orientation();
    in.buttonGap = m_stages.sizes.buttonGap();
    in.buttonWidth = m_stages.sizes.buttonWidth();
    in.buttonHeight = m_stages.sizes.buttonHeight();
    // The text box holds LF alone; the menu keeps the author's line breaks as CR LF.
    in.defaultText = fromQString(c.defaultText->toPlainText().replace("\n", "\r\n"));
    in.textFontSize = m_stages.textFormat.sampleFontSize();
    in.textBold = m_stages.textFormat.sampleBold();
    in.textItalic = m_stages.textFormat.sampleItalic();
    in.textUnderline = m_stages.textFormat.sampleUnderline();
    in.textRed = m_stages.textFormat.component(0);
    in.textGreen = m_stages.textFormat.component(1);
    in.textBlue = m_stages.textFormat.component(2);
    in.iniFileName = fromQString(c.iniFileName->text());
    return in;
}

FinishResult FinishPage::finish() {
    // The inputs are a snapshot taken before the call, so changes made through the view affect the
    // next Finish, not this one. m_written is a member so that its record lasts from one click to
    // the next.
    return finishMenu(gatherInputs(), m_programDirectory, m_layer, *this, m_written);
}

void FinishPage::showReducedGap(int gap) {
    m_stages.sizes.gapBar()->setValue(gap);
}

void FinishPage::markSaved() {
    // Only the caption changes; the button's click connection stays as it was.
    m_stages.cancel->setText(kExitCaption);
}

void FinishPage::returnToBackground() {
    m_stages.state.returnToBackground();
}

} // namespace orv
