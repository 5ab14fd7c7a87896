#pragma once

#include "core/window_layer.h"
#include "wizard/app/page_builder.h"

#include <QObject>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orv {

// Stage 12, "Menu - Accessory Text Format": size list, style options,
// underline, three colour sliders with their "..." buttons, the colour swatch
// and the "Sample Text" sample, which takes every change at once. The
// controls are the format until the menu is written.
class TextFormatPage : public QObject {
  public:
    TextFormatPage(QWidget* page, const TwipsPlacer& placer, WindowLayer& layer);

    // Fills the size list with 4 to 72 and selects "10", as at start-up.
    void fillSizeList();

    // The events, as the handlers call them.
    void chooseSize(int index);
    void chooseStyle(int styleIndex);
    void setUnderline(bool underline);
    void sliderChanged();
    // The "..." button of slider 0 (red), 1 (green) or 2 (blue).
    void askComponent(int sliderIndex);

    // The format as the sample shows it: the size is what its font reports.
    double sampleFontSize() const;
    bool sampleBold() const;
    bool sampleItalic() const;
    bool sampleUnderline() const;
    int component(int sliderIndex) const;

    QComboBox* sizeList() const { return m_combo1; }
    QScrollBar* slider(int index) const { return m_sliders.at(index); }
    QPushButton* componentButton(int index) const { return m_componentButtons.at(index); }
    QRadioButton* styleOption(int index) const { return m_styles.at(index); }
    QCheckBox* underlineBox() const { return m_check2; }
    QLabel* sample() const { return m_sample; }
    QFrame* swatch() const { return m_swatch; }

  private:
    void buildColourFrame(QWidget* page, const TwipsPlacer& placer);
    void buildSizeAndStyleFrames(QWidget* page, const TwipsPlacer& placer);

    WindowLayer& m_layer;
    std::array<QScrollBar*, 3> m_sliders{};
    std::array<QPushButton*, 3> m_componentButtons{};
    std::array<QRadioButton*, 4> m_styles{};
    QButtonGroup* m_styleGroup = nullptr;
    QComboBox* m_combo1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QLabel* m_sample = nullptr;
    QFrame* m_swatch = nullptr;
};

} // namespace orv
