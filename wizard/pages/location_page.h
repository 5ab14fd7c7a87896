#pragma once

#include "wizard/app/page_builder.h"

#include <QObject>
#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace orv {

// Stage 2, "Menu - Location": a drawn monitor with five caption-less options
// in its corners and middle, and PosiLabel naming the chosen place.
class LocationPage : public QObject {
  public:
    LocationPage(QWidget* page, const TwipsPlacer& placer);

    // The index of the selected option, 0..4 (0 middle of the screen).
    int windowPosition() const;
    // A click on Option1(index).
    void chooseOption(int index);

    QRadioButton* option(int index) const { return m_options.at(index); }
    QLabel* positionLabel() const { return m_posiLabel; }

  private:
    std::array<QRadioButton*, 5> m_options{};
    QButtonGroup* m_group = nullptr;
    QLabel* m_posiLabel = nullptr;
};

} // namespace orv
