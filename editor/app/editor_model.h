#pragma once

#include "core/menu_definition.h"
#include "core/window_layer.h"
#include "editor/app/editor_view.h"
#include "editor/app/menu_spread.h"
#include "editor/canvas/canvas_model.h"
#include "editor/history/menu_history.h"
#include "editor/interaction/canvas_interaction.h"
#include "editor/panel/panel_model.h"
#include "editor/preview/animation_preview.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace orv {

enum class StartUpOutcome { running, anotherInstanceRunning, resolutionTooLow };

// The Menu Editor without its windows: start-up, Open, Save, Exit and help,
// over the panel, the canvas and the table of button records. Every file it
// names lies in the program directory and is named without a path.
class EditorModel : private GestureObserver {
  public:
    EditorModel(WindowLayer& layer, std::string programDirectory, int twipsPerPixel);
    ~EditorModel() override;
    EditorModel(const EditorModel&) = delete;
    EditorModel& operator=(const EditorModel&) = delete;

    void setView(EditorView* view) { m_view = view; }

    PanelModel& panel() { return m_panel; }
    const PanelModel& panel() const { return m_panel; }
    CanvasModel& canvas() { return m_canvas; }
    const CanvasModel& canvas() const { return m_canvas; }
    AnimationPreview& preview() { return m_preview; }
    // The author's gestures on the canvas and the nudge pad.
    CanvasInteraction& interaction() { return m_interaction; }
    std::array<MenuButton, kButtonSlots>& buttons() { return m_buttons; }
    EditorFlags& flags() { return m_panel.flags(); }
    const EditorFlags& flags() const { return m_panel.flags(); }

    // Runs once when the editor starts. `argument` is the command-line
    // argument, if any; `anotherInstanceRunning` is asked once, after the
    // loading flag is set. Anything but `running` means the program ends;
    // a message has then said why.
    StartUpOutcome editorStartUp(const std::optional<std::string>& argument,
                                 const std::function<bool()>& anotherInstanceRunning);

    // The panel's "&Open...": offers to save changes, runs the Open dialog,
    // reads the chosen file, lays the canvas out and clears the modified flag.
    void openMenu();
    // The panel's "&Save" (and Enter in the panel): writes the menu under the
    // INI name, or "orvamenu.ini" when "Default" is checked, and tells the
    // outcome. A name that is not a bare file name writes nothing.
    void saveMenu();
    // The panel's "E&xit", and a close of the panel or the canvas by its
    // window frame: true when the editor is to end, after asking whether
    // unsaved changes may be scrapped. Once it has said yes the editor is on
    // its way out, and the windows that close after it do not ask again.
    bool exitEditor();
    // "View &Help" and F1.
    void showHelp();
    // The panel minimised or shown again: the canvas follows it.
    void panelMinimised(bool minimised);

    // Steps back and forth. A step is one author action: recordStep() after
    // it adds the menu as it then stands to the history, unless nothing
    // changed. takeStep() runs an action as one step; whatever changed before
    // it and was not yet recorded (text typed into a box) becomes a step of
    // its own first. Nothing is recorded while a menu is loading.
    void recordStep();
    void takeStep(const std::function<void()>& action);
    // Ctrl+Z and Ctrl+Y: pending typing is recorded first, so the first undo
    // takes it back. Each puts the menu back as it was, runs the layout pass
    // and marks the menu modified; with nothing to undo or redo, nothing
    // happens.
    void undo();
    void redo();
    const MenuHistory& history() const { return m_history; }

    MenuDefinition gatherMenuDefinition();
    void spreadMenuDefinition(const MenuDefinition& definition);

    const std::string& currentMenuFile() const { return m_currentMenuFile; }
    const std::string& helpFile() const { return m_helpFile; }
    int twipsPerPixel() const { return m_twipsPerPixel; }
    WindowLayer& layer() { return m_layer; }
    const std::string& programDirectory() const { return m_directory; }

    // The CD root, under which "\" commands are looked up by the check (F5),
    // the test run (F6) and Button Properties; the program directory until it
    // is set. `cdDrive` tells the root's drive letter ("H:") when asked.
    void setCdRoot(std::string root, std::function<std::string()> cdDrive = {});
    const std::string& cdRoot() const { return m_cdRoot.empty() ? m_directory : m_cdRoot; }
    std::string cdDriveLetter() const { return m_cdDrive ? m_cdDrive() : std::string(); }
    // Where the first-use flag lies: "Orvedit.ini" in the program directory
    // until it is set (an installed editor keeps it in the user's folders).
    void setFirstUseFlagFile(std::string path) { m_firstUseFlagFile = std::move(path); }
    // The panel's place on the screen: left edge, vertically centred.
    PixelPlace panelPlace();

  private:
    MenuPlaces places();
    // Reads currentMenuFile and spreads it; "INI File not found." when the
    // name is missing or not a bare file name. True when a menu was read.
    bool readCurrentMenu();
    void restore(const MenuSnapshot* snapshot);
    void startHistory();
    // The menu as it stands, with the first button where it rests while a
    // preview holds it in mid-flight.
    MenuSnapshot snapshot();
    // Each gesture on the canvas is one step: whatever was pending before it
    // is recorded as it begins, the gesture's whole effect as it ends.
    void gestureBegan(Gesture) override { recordStep(); }
    void gestureEnded(Gesture) override { recordStep(); }
    void checkFirstUse();
    void readjustFirstButton();
    // While a preview holds the first button in mid-flight, the menu's place
    // for it is where it stood before.
    MenuDefinition withRestingFirstButton(MenuDefinition definition) const;

    WindowLayer& m_layer;
    std::string m_directory;
    int m_twipsPerPixel;
    EditorView* m_view = nullptr;
    PanelModel m_panel;
    std::array<MenuButton, kButtonSlots> m_buttons;
    CanvasModel m_canvas;
    AnimationPreview m_preview;
    CanvasInteraction m_interaction;
    KeptColourLines m_colour;
    std::string m_currentMenuFile = PanelModel::kDefaultIniName;
    std::string m_helpFile;
    MenuHistory m_history;
    std::string m_cdRoot;
    std::function<std::string()> m_cdDrive;
    std::optional<std::string> m_firstUseFlagFile;
    bool m_exitAgreed = false;
};

} // namespace orv
