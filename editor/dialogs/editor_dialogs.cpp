#include "editor/dialogs/editor_dialogs.h"

#include "editor/app/editor_model.h"
#include "editor/canvas/canvas_window.h"
#include "editor/dialogs/button_properties_window.h"
#include "editor/dialogs/colour_picker_window.h"
#include "editor/dialogs/format_text_area_window.h"
#include "editor/panel/panel_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace orv {

EditorDialogs::EditorDialogs(EditorModel& editor, CanvasWindow& canvas, PanelWindow& panel)
    : m_editor(editor), m_canvas(canvas), m_panel(panel) {
    // A click on a canvas button reaches the dialog through the canvas
    // gestures, which tell a click from the end of a drag.
    editor.interaction().openButtonProperties = [this](int slot) { openButtonProperties(slot); };
    editor.interaction().openFormatTextArea = [this] { openFormatTextArea(); };
    canvas.textArea()->installEventFilter(this);
    connect(&panel, &PanelWindow::pickTextColour, this, [this] { pickTextColour(); });
}

EditorDialogs::~EditorDialogs() {
    m_editor.interaction().openButtonProperties = nullptr;
    m_editor.interaction().openFormatTextArea = nullptr;
}

void EditorDialogs::openButtonProperties(int slot) {
    // One OK is one step; a Cancel changes nothing and so adds none.
    m_editor.takeStep([&] {
        const CdRootPlace cd{m_editor.cdRoot(), [this] { return m_editor.cdDriveLetter(); }};
        runButtonProperties(
            m_editor.layer(), m_editor.canvas(), m_editor.buttons(), m_editor.programDirectory(),
            cd, slot, m_editor.twipsPerPixel(), [this] { m_editor.showHelp(); }, &m_panel);
    });
}

void EditorDialogs::openFormatTextArea() {
    m_editor.takeStep([&] {
        runFormatTextArea(
            m_editor.layer(), m_editor.canvas(), m_editor.flags(), m_editor.twipsPerPixel(),
            [this] { m_editor.showHelp(); }, &m_panel);
    });
}

void EditorDialogs::pickTextColour() {
    // The picture the canvas shows, which is the placeholder when no
    // background could be loaded.
    m_editor.takeStep([&] {
        runColourPicker(m_editor.canvas(), m_editor.flags(),
                        m_canvas.background()->pixmap().toImage(), m_editor.twipsPerPixel(),
                        &m_panel);
    });
}

bool EditorDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas.textArea() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openFormatTextArea();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orv
