#pragma once

#include <QObject>

namespace orv {

class CanvasWindow;
class EditorModel;
class PanelWindow;

// Opens the editor's dialogs from the canvas and the panel: Button
// Properties when the canvas gestures ask for it (a plain click on a canvas
// button), Format Text Area when they ask for it (the release of a right
// press on the text area) and on a double-click of the text area, the Color
// Picker from "Pick Text Color". Each dialog runs
// modally over the panel, and F1 in it opens the editor's help file. The
// editor model and both windows must outlive this object.
class EditorDialogs : public QObject {
  public:
    EditorDialogs(EditorModel& editor, CanvasWindow& canvas, PanelWindow& panel);
    ~EditorDialogs() override;
    EditorDialogs(const EditorDialogs&) = delete;
    EditorDialogs& operator=(const EditorDialogs&) = delete;

    // Button Properties for one slot, modally. The click that asks for it has
    // marked the menu modified already.
    void openButtonProperties(int slot);
    void openFormatTextArea();
    void pickTextColour();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    EditorModel& m_editor;
    CanvasWindow& m_canvas;
    PanelWindow& m_panel;
};

} // namespace orv
