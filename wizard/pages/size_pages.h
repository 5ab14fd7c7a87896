#pragma once

#include "platform/system/random_source.h"
#include "wizard/app/page_builder.h"
#include "wizard/app/wizard_state.h"
#include "wizard/rules/size_stage_rules.h"

#include <QObject>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orv {

// Stages 9, "Buttons - Settings", and 10, "Buttons - Size": the orientation
// pair Option4(0..1), the gap bar HScroll1 with its preview of three sample
// buttons, the width and height bars HScroll2 and VScroll1 with their sample
// button, and the longest-caption search. The bars hold the gap, width and
// height for the finishing stage.
class SizePages : public QObject {
  public:
    SizePages(QWidget* settingsPage, QWidget* sizePage, const TwipsPlacer& placer,
              WindowLayer& layer, WizardState& state, RandomSource& random);

    // Start-up: "Vertical" is selected, which lays the gap preview out.
    void startUp();

    int buttonGap() const;
    int buttonWidth() const;
    int buttonHeight() const;
    int sampleClickCount() const { return m_sampleClickCount; }

    // The events, as the controls' handlers call them.
    void chooseOrientation(int orientation);
    void layOutGapPreview();
    void resizeSample();
    void searchLongestCaption();
    void clickSample();

    QRadioButton* orientationOption(int index) const { return m_option4.at(index); }
    QScrollBar* gapBar() const { return m_hScroll1; }
    QScrollBar* widthBar() const { return m_hScroll2; }
    QScrollBar* heightBar() const { return m_vScroll1; }
    // Command8(0..3): the three gap samples and the size sample.
    QPushButton* sampleButton(int index) const { return m_command8.at(index); }
    QLabel* longestCaptionLabel() const { return m_label3; }
    QPushButton* searchButton() const { return m_command9; }

  private:
    void buildSettingsPage(QWidget* page);
    void buildSizePage(QWidget* page);

    const TwipsPlacer& m_placer;
    WindowLayer& m_layer;
    WizardState& m_state;
    RandomSource& m_random;
    int m_sampleClickCount = 0;
    std::array<QRadioButton*, 2> m_option4{};
    QScrollBar* m_hScroll1 = nullptr;
    QScrollBar* m_hScroll2 = nullptr;
    QScrollBar* m_vScroll1 = nullptr;
    std::array<QPushButton*, 4> m_command8{};
    QLabel* m_label3 = nullptr;
    QPushButton* m_command9 = nullptr;
};

// Sample button 1 and the gap preview's panel, in twips inside stage 9.
inline constexpr TwipRect kFirstGapSample{240, 2400, 855, 315};
inline constexpr TwipRect kGapPanel{120, 2280, 3855, 2055};

} // namespace orv
