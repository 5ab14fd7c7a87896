#pragma once

#include "editor/app/background_job.h"
#include "editor/check/set_check.h"
#include "editor/tryout/tryout_model.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace orv {

class CanvasWindow;
class ClockTimer;
class DiscImageMaker;
class EditorModel;
class FindingsWindow;
class PanelWindow;
class TryoutWindow;

// The editor's tools for a menu set on its way to a disc (editor/app/tool_keys
// binds them to their keys): F5 checks the set as saved and lists what it
// finds; F6 tries the open menu, as the editor shows it, in a window of its
// own as the player would show it; F7 makes the disc image.
class MenuTools : public QObject {
  public:
    MenuTools(EditorModel& editor, CanvasWindow& canvas, PanelWindow& panel);
    ~MenuTools() override;

    // F5. The check runs beside the window thread, so the editor stays
    // responsive however large the set; after half a second a small window
    // shows how far it has come and offers Cancel. A second F5 while a check
    // runs does nothing.
    void checkMenuSet();
    // What the progress timer does: shows, or brings up to date, the
    // progress of the running check.
    void showCheckProgress();
    // Cancel in the progress window: the check ends at its next menu and
    // shows nothing.
    void cancelCheck();
    // Waits for the running check and shows its findings at once.
    void waitForCheck();
    bool checkRunning() const { return m_check.running(); }
    // F6. The open menu is taken with its unsaved changes, since that is
    // what the author sees; the menus its buttons lead to are read as saved.
    void tryOpenMenu();
    // Brings the canvas forward with button `slot` of the open menu focused.
    void selectButton(int slot);

    FindingsWindow* findingsWindow() const { return m_findings.get(); }
    TryoutWindow* tryoutWindow() const { return m_tryoutWindow.get(); }
    DiscImageMaker& discImage() { return *m_discImage; }
    QWidget* progressWindow() const { return m_check.progress().window(); }
    QLabel* progressText() const { return m_check.progress().text(); }
    QPushButton* progressCancel() const { return m_check.progress().cancelButton(); }
    ClockTimer* progressTimer() const { return m_check.progress().timer(); }

    // Runs on the check's thread before each check; tests hold a check
    // running with it.
    std::function<void()> beforeCheck;

  private:
    // Takes the lines of the check once it has ended, on the window thread.
    void finishCheck();
    EditorModel& m_editor;
    CanvasWindow& m_canvas;
    std::unique_ptr<FindingsWindow> m_findings;
    TryoutModel m_tryout;
    std::unique_ptr<TryoutWindow> m_tryoutWindow;
    std::unique_ptr<DiscImageMaker> m_discImage;

    std::atomic<int> m_menusChecked{0};
    std::vector<FindingRow> m_checkRows; // written by the check's thread before it ends
    // Last, so that it ends (waiting for a running check) before what the
    // check writes to.
    BackgroundJob m_check;
};

} // namespace orv
