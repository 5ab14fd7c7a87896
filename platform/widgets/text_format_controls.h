#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace orv {

// The controls of a text format, as the editor's Format Text Area and the
// wizard's text format page both show them: the size list, the four style
// options, underline, a slider and a "..." button for each colour component,
// the swatch of the colour and the sample. The form that makes them names,
// places and connects them; its widgets own them.
struct TextFormatControls {
    QComboBox* sizes = nullptr;                     // Combo1
    std::array<QRadioButton*, 4> styles{};          // oStyle(0..3)
    QCheckBox* underline = nullptr;                 // the underline box
    std::array<QScrollBar*, 3> sliders{};           // SlideClr(0..2): red, green, blue
    std::array<QPushButton*, 3> componentButtons{}; // the "..." of each slider
    QWidget* swatch = nullptr;                      // Shape2
    QLabel* sample = nullptr;
};

} // namespace orv
