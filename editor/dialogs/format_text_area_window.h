#pragma once

#include "editor/dialogs/format_text_area_model.h"
#include "platform/widgets/text_format_controls.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;

namespace orv {

// "Format Text Area" (Form6): the default text, the size list, the style
// options, underline and the three colour sliders, with a live sample, bound
// to a FormatTextAreaModel. "&OK" writes back to the canvas; "&Cancel",
// Escape and the window frame change nothing.
class FormatTextAreaWindow : public QDialog {
  public:
    FormatTextAreaWindow(FormatTextAreaModel& model, int twipsPerPixel, QWidget* parent = nullptr);

    // F1; unset, F1 does nothing.
    std::function<void()> showHelp;

    QPlainTextEdit* defaultTextBox() const { return m_defaultText; }
    QComboBox* sizeList() const { return m_format.sizes; }
    QRadioButton* styleOption(int k) const { return m_format.styles.at(k); }
    QCheckBox* underlineBox() const { return m_format.underline; }
    QScrollBar* componentSlider(int i) const { return m_format.sliders.at(i); }
    QPushButton* componentButton(int i) const { return m_format.componentButtons.at(i); }
    QWidget* swatch() const { return m_format.swatch; }
    QLabel* sampleLabel() const { return m_format.sample; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

  private:
    void createControls();
    void createColourFrame();
    void showModel();
    void showSample();

    FormatTextAreaModel& m_model;
    int m_twipsPerPixel;
    QPlainTextEdit* m_defaultText = nullptr;
    TextFormatControls m_format;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

// Opens Format Text Area over the canvas's text area modally and returns when
// it closes.
void runFormatTextArea(WindowLayer& layer, CanvasModel& canvas, EditorFlags& flags,
                       int twipsPerPixel, const std::function<void()>& showHelp, QWidget* parent);

} // namespace orv
