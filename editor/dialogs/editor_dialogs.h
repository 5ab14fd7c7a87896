#pragma once

#include <QObject>

namespace orv {

class CanvasWindow;
class EditorModel;
class PanelWindow;

// Opens the editor's dialogs from the canvas and the panel: Button
// Properties on a click on a canvas button, Format Text Area on a double-click
// of the text area, the Color Picker from "Pick Text Color". Each dialog runs
// modally over the panel, and F1 in it opens the editor's help file. The
// editor model and both windows must outlive this object.
class EditorDialogs : public QObject {
  public:
    EditorDialogs(EditorModel& editor, CanvasWindow& canvas, PanelWindow& panel);
    ~EditorDialogs() override;
    EditorDialogs(const EditorDialogs&) = delete;
    EditorDialogs& operator=(const EditorDialogs&) = delete;

    // A click on button `slot` of the canvas: marks the menu modified, then
    // opens Button Properties for that slot.
    void clickButton(int slot);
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
