#pragma once

#include "tryout_model.h"

#include <QObject>
#include <memory>

namespace orv {

class CanvasWindow;
class EditorModel;
class FindingsWindow;
class PanelWindow;
class TryoutWindow;

// The editor's two checks before a menu set is burned, on keys that work
// over the panel and the canvas: F5 checks the set as saved and lists what
// it finds; F6 tries the open menu, as the editor shows it, in a window of
// its own as the player would show it.
class MenuTools : public QObject {
  public:
    MenuTools(EditorModel& editor, CanvasWindow& canvas, PanelWindow& panel);
    ~MenuTools() override;

    // F5.
    void checkMenuSet();
    // F6. The open menu is taken with its unsaved changes, since that is
    // what the author sees; the menus its buttons lead to are read as saved.
    void tryOpenMenu();
    // Brings the canvas forward with button `slot` of the open menu focused.
    void selectButton(int slot);

    FindingsWindow* findingsWindow() const { return m_findings.get(); }
    TryoutWindow* tryoutWindow() const { return m_tryoutWindow.get(); }

  private:
    EditorModel& m_editor;
    CanvasWindow& m_canvas;
    std::unique_ptr<FindingsWindow> m_findings;
    TryoutModel m_tryout;
    std::unique_ptr<TryoutWindow> m_tryoutWindow;
};

} // namespace orv
