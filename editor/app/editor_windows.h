#pragma once

#include "editor/app/editor_model.h"
#include "editor/app/editor_view.h"
#include "editor/preview/frame_pacer.h"

#include <memory>

namespace orv {

class CanvasGestures;
class CanvasWindow;
class EditorDialogs;
class MenuTools;
class PanelWindow;

// The Menu Editor's two top-level windows, the settings panel and the
// canvas, bound to the editor model, and the dialogs the model asks for.
// Construct it before the model's start-up runs.
class EditorWindows : public EditorView {
  public:
    explicit EditorWindows(EditorModel& editor);
    ~EditorWindows() override;
    EditorWindows(const EditorWindows&) = delete;
    EditorWindows& operator=(const EditorWindows&) = delete;

    PanelWindow& panel() { return *m_panel; }
    CanvasGestures& gestures() { return *m_gestures; }
    CanvasWindow& canvas() { return *m_canvas; }
    MenuTools& tools() { return *m_tools; }

    void showPanelOnTop(const PixelPlace& place) override;
    OpenDialogAnswer runOpenDialog(const OpenDialogContents& contents) override;
    void openHelpFile(const std::string& path, std::function<void(HelpOpening)> done) override;
    void setCanvasWindowShown(bool shown) override;

  private:
    void connectPreview();

    EditorModel& m_editor;
    std::unique_ptr<CanvasWindow> m_canvas;
    std::unique_ptr<PanelWindow> m_panel;
    std::unique_ptr<EditorDialogs> m_dialogs;
    FramePacer m_pacer;
    std::unique_ptr<CanvasGestures> m_gestures;
    std::unique_ptr<MenuTools> m_tools;
};

} // namespace orv
