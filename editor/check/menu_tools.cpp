/*
 * Ties the editor's model and windows to the tools for a menu set. For a check, checkMenuSet
 * starts a background job that fills m_checkRows and counts into m_menusChecked. The job's signals
 * lead to showCheckProgress while it runs and to finishCheck at its end, which hands the rows to
 * the findings window. A row chosen there comes back through selectButton to the canvas.
 */
#include "editor/check/menu_tools.h"

#include "editor/app/editor_model.h"
#include "editor/canvas/canvas_window.h"
#include "editor/check/findings_window.h"
#include "editor/disc/disc_image_maker.h"
#include "editor/panel/panel_window.h"
#include "editor/tryout/tryout_window.h"

namespace orv {

MenuTools::MenuTools(EditorModel& editor, CanvasWindow& canvas, PanelWindow& panel)
    : m_editor(editor), m_canvas(canvas), m_findings(std::make_unique<FindingsWindow>(&panel)),
      m_tryout(editor.layer(), editor.programDirectory(), editor.cdRoot()),
      m_tryoutWindow(std::make_unique<TryoutWindow>(m_tryout)),
      m_discImage(std::make_unique<DiscImageMaker>(editor, *m_findings)),
      m_check(QStringLiteral("CheckProgress"), QString::fromLatin1(FindingsWindow::kTitle), false) {
    connect(m_findings.get(), &FindingsWindow::buttonChosen, this,
            [this](int slot) { selectButton(slot); });
    // A save, an undo or an edit while the findings are open changes whether
    // the check read what the editor shows.
    m_editor.flags().modified.onChange(
        [this](bool modified) { m_findings->setUnsavedChanges(modified); });

    connect(&m_check, &BackgroundJob::progressDue, this, [this] { showCheckProgress(); });
    connect(&m_check, &BackgroundJob::finished, this, [this] { finishCheck(); });
}

MenuTools::~MenuTools() {
    // The callback captures this, while the flag belongs to the editor model, which this object
    // only refers to; left in place, it could be called after this object is gone.
    m_editor.flags().modified.onChange(nullptr);
}

void MenuTools::checkMenuSet() {
    if (checkRunning())
        return;
    m_menusChecked = 0;
    // The directory, menu name and CD root are copied here, before the job starts, so that the job
    // need not read the editor model while the author goes on editing.
    m_check.start([this, before = beforeCheck, directory = m_editor.programDirectory(),
                   menu = m_editor.currentMenuFile(), cdRoot = m_editor.cdRoot()] {
        if (before)
            before();
        m_checkRows = checkOpenSet(directory, menu, cdRoot, m_check.stopFlag(), &m_menusChecked);
    });
}

void MenuTools::showCheckProgress() {
    // One read of the atomic count, so that the number and the choice of "menu" or "menus" agree
    // even if the job counts on meanwhile.
    const int menus = m_menusChecked;
    m_check.showProgress(QStringLiteral("Checking the menu set: %1 %2 checked so far.")
                             .arg(menus)
                             .arg(menus == 1 ? QStringLiteral("menu") : QStringLiteral("menus")));
}

void MenuTools::cancelCheck() {
    m_check.cancel();
}

void MenuTools::waitForCheck() {
    m_check.wait();
}

void MenuTools::finishCheck() {
    if (!m_check.cancelled())
        m_findings->showRows(m_checkRows, m_editor.flags().modified, m_editor.cdRoot());
    m_checkRows.clear();
}

void MenuTools::tryOpenMenu() {
    m_tryout.setEditedMenu(m_editor.currentMenuFile(), m_editor.gatherMenuDefinition());
    if (m_tryout.start(m_editor.currentMenuFile()))
        m_tryoutWindow->showScene();
}

void MenuTools::selectButton(int slot) {
    // A finding names a button of the file as saved; the author may have
    // taken buttons away since.
    if (slot < 0 || slot >= m_editor.panel().settings().buttonCount)
        return;
    m_editor.interaction().selectButton(slot);
    m_canvas.raise();
    m_canvas.activateWindow();
    m_canvas.button(slot)->setFocus(Qt::OtherFocusReason);
}

} // namespace orv
