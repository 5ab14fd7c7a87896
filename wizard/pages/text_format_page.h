#pragma once

#include "core/window_layer.h"
#include "platform/widgets/text_format_controls.h"
#include "wizard/app/page_builder.h"

#include <QObject>

class QButtonGroup;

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

    QComboBox* sizeList() const { return m_format.sizes; }
    QScrollBar* slider(int index) const { return m_format.sliders.at(index); }
    QPushButton* componentButton(int index) const { return m_format.componentButtons.at(index); }
    QRadioButton* styleOption(int index) const { return m_format.styles.at(index); }
    QCheckBox* underlineBox() const { return m_format.underline; }
    QLabel* sample() const { return m_format.sample; }
    QWidget* swatch() const { return m_format.swatch; }

  private:
    void buildColourFrame(QWidget* page, const TwipsPlacer& placer);
    void buildSizeAndStyleFrames(QWidget* page, const TwipsPlacer& placer);

    WindowLayer& m_layer;
    TextFormatControls m_format;
    QButtonGroup* m_styleGroup = nullptr;
};

} // namespace orv
