#pragma once

#include "editor/dialogs/dialog_place.h"

#include <QDialog>
#include <functional>

class QPushButton;

namespace orv {

// "Quick Command Card" (Form4): the command syntax at a glance, the
// introduction, six framed entries and the closing note beside "&OK", top to
// bottom over the full width. Opened modally over Button Properties.
class QuickCommandCardWindow : public QDialog {
  public:
    static constexpr double kWidthTwips = 6495;
    static constexpr double kHeightTwips = 6375;

    // `placeFor` gives the frame's place for the outer size in twips.
    QuickCommandCardWindow(int twipsPerPixel,
                           std::function<TwipPoint(double outerWidth, double outerHeight)> placeFor,
                           QWidget* parent = nullptr);

    // F1; unset, F1 does nothing.
    std::function<void()> showHelp;

    QPushButton* okButton() const { return m_ok; }

  private:
    QPushButton* m_ok = nullptr;
};

} // namespace orv
