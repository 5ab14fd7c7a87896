#include "editor/app/editor_windows.h"

#include "editor/app/tool_keys.h"
#include "editor/canvas/canvas_window.h"
#include "editor/check/findings_window.h"
#include "editor/check/menu_tools.h"
#include "editor/dialogs/editor_dialogs.h"
#include "editor/dialogs/open_dialog.h"
#include "editor/history/history_keys.h"
#include "editor/interaction/canvas_gestures.h"
#include "editor/panel/panel_window.h"
#include "platform/system/help_opener.h"
#include "platform/system/quit_request.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/window_placement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPointer>
#include <QShortcut>

namespace orv {
namespace {

// The canvas has no title bar, but Alt+F4 and the taskbar close it all the
// same. Its close is the panel's: it asks what Exit asks and ends the
// editor, or leaves both windows as they were.
class CanvasCloseFilter : public QObject {
  public:
    CanvasCloseFilter(PanelWindow& panel, QObject* parent) : QObject(parent), m_panel(&panel) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || !m_panel || m_panel->close())
            return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    }

  private:
    QPointer<PanelWindow> m_panel;
};

} // namespace

EditorWindows::EditorWindows(EditorModel& editor)
    : m_editor(editor), m_canvas(std::make_unique<CanvasWindow>(editor.canvas())),
      m_panel(std::make_unique<PanelWindow>(editor)) {
    m_canvas->setWindowTitle(windowTitleText(editor.panel().menuCaption()));
    // The canvas has no title bar; its title is what the taskbar shows.
    editor.panel().retitleCanvas = [this](const std::string& caption) {
        m_canvas->setWindowTitle(windowTitleText(caption));
    };
    m_canvas->installEventFilter(new CanvasCloseFilter(*m_panel, m_canvas.get()));
    m_dialogs = std::make_unique<EditorDialogs>(editor, *m_canvas, *m_panel);
    m_gestures = std::make_unique<CanvasGestures>(editor.interaction(), *m_canvas, *m_panel,
                                                  editor.twipsPerPixel());
    m_tools = std::make_unique<MenuTools>(editor, *m_canvas, *m_panel);
    bindToolKeys(*m_tools, {m_panel.get(), m_canvas.get(), m_tools->findingsWindow()});
    // The help key works over the canvas as over the panel.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), m_canvas.get());
    QObject::connect(help, &QShortcut::activated, m_canvas.get(), [this] { m_editor.showHelp(); });
    connectPreview();
    addHistoryShortcuts(m_canvas.get(), editor);
    editor.setView(this);
}

void EditorWindows::connectPreview() {
    AnimationPreview& preview = m_editor.preview();
    preview.enableStyleList = [this](bool enabled) {
        m_panel->animationList()->setEnabled(enabled);
    };
    preview.focusPanel = [this] { m_panel->setFocus(); };
    preview.focusStyleList = [this] { m_panel->animationList()->setFocus(); };
    preview.waitForFrame = [this] { m_pacer.waitForNextFrame(); };
    preview.stopRequested = [] { return quitRequested(); };
}

EditorWindows::~EditorWindows() {
    m_editor.setView(nullptr);
    m_editor.panel().retitleCanvas = nullptr;
    m_editor.panel().changed = nullptr;
    AnimationPreview& preview = m_editor.preview();
    preview.enableStyleList = nullptr;
    preview.focusPanel = nullptr;
    preview.focusStyleList = nullptr;
    preview.waitForFrame = nullptr;
    preview.stopRequested = nullptr;
}

void EditorWindows::showPanelOnTop(const PixelPlace& place) {
    // On a first use the "Please Note" box, whose parent is the panel, showed
    // before it: the panel's frame is placed all the same, as at later starts.
    placeFrameBeforeShow(*m_panel, QPoint(place.left, place.top));
    m_panel->show();
}

OpenDialogAnswer EditorWindows::runOpenDialog(const OpenDialogContents& contents) {
    return orv::runOpenDialog(contents, m_editor.twipsPerPixel(), m_panel.get());
}

void EditorWindows::openHelpFile(const std::string& path, std::function<void(HelpOpening)> done) {
    orv::openHelpFile(path, m_panel.get(), std::move(done));
}

void EditorWindows::setCanvasWindowShown(bool shown) {
    m_canvas->setVisible(shown);
}

} // namespace orv
