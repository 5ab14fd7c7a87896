#pragma once

#include "editor/dialogs/format_text_area_model.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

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
    QComboBox* sizeList() const { return m_sizes; }
    QRadioButton* styleOption(int k) const { return m_styles.at(k); }
    QCheckBox* underlineBox() const { return m_underline; }
    QScrollBar* componentSlider(int i) const { return m_sliders.at(i); }
    QPushButton* componentButton(int i) const { return m_componentButtons.at(i); }
    QWidget* swatch() const { return m_swatch; }
    QLabel* sampleLabel() const { return m_sample; }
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
    QComboBox* m_sizes = nullptr;
    std::array<QRadioButton*, 4> m_styles{};
    QCheckBox* m_underline = nullptr;
    std::array<QScrollBar*, 3> m_sliders{};
    std::array<QPushButton*, 3> m_componentButtons{};
    QWidget* m_swatch = nullptr;
    QLabel* m_sample = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

// Opens Format Text Area over the canvas's text area modally and returns when
// it closes.
void runFormatTextArea(WindowLayer& layer, CanvasModel& canvas, EditorFlags& flags,
                       int twipsPerPixel, const std::function<void()>& showHelp, QWidget* parent);

} // namespace orv
