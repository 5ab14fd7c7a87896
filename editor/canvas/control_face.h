#pragma once

#include "show/exit_control.h"

#include <QWidget>

namespace orv {

// The minimise/exit control: the button face colour with its 21 lines in the
// palette's 3-D colours (highlight: Light, 3-D light: Midlight, button
// shadow: Dark, dark shadow: Shadow).
class ControlFace : public QWidget {
  public:
    explicit ControlFace(QWidget* parent);
    // The lines are in twips; they are drawn at one pixel per twipsPerPixel.
    void setLines(const ControlLines& lines, int twipsPerPixel);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ControlLines m_lines{};
    int m_twipsPerPixel = 15;
};

} // namespace orv
