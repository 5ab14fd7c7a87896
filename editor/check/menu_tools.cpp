#include "menu_tools.h"

#include "canvas_window.h"
#include "editor_model.h"
#include "findings_window.h"
#include "panel_window.h"
#include "tryout_window.h"

#include <QPushButton>
#include <QShortcut>

namespace orv {

MenuTools::MenuTools(EditorModel& editor, CanvasWindow& canvas, PanelWindow& panel)
    : m_editor(editor), m_canvas(canvas), m_findings(std::make_unique<FindingsWindow>()),
      m_tryout(editor.layer(), editor.programDirectory(), editor.cdRoot()),
      m_tryoutWindow(std::make_unique<TryoutWindow>(m_tryout)) {
    m_findings->selectButton = [this](int slot) { selectButton(slot); };
    // A save, an undo or an edit while the findings are open changes whether
    // the check read what the editor shows.
    m_editor.flags().modified.onChange(
        [this](bool modified) { m_findings->setUnsavedChanges(modified); });
    for (QWidget* window : {static_cast<QWidget*>(&panel), static_cast<QWidget*>(&canvas),
                            static_cast<QWidget*>(m_findings.get())}) {
        auto* check = new QShortcut(QKeySequence(Qt::Key_F5), window);
        connect(check, &QShortcut::activated, this, [this] { checkMenuSet(); });
        auto* tryout = new QShortcut(QKeySequence(Qt::Key_F6), window);
        connect(tryout, &QShortcut::activated, this, [this] { tryOpenMenu(); });
    }
}

MenuTools::~MenuTools() {
    m_editor.flags().modified.onChange(nullptr);
}

void MenuTools::checkMenuSet() {
    m_findings->showRows(
        checkOpenSet(m_editor.programDirectory(), m_editor.currentMenuFile(), m_editor.cdRoot()),
        m_editor.flags().modified, m_editor.cdRoot());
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
    m_canvas.lButton(slot)->setFocus(Qt::OtherFocusReason);
}

} // namespace orv
