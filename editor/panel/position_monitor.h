#pragma once

#include <QWidget>

namespace orv {

// The small black monitor of the "Where?" frame: a screen, a stand and a
// foot, drawn in twips relative to the frame. It lies beneath the five
// position options and lets the pointer through to them.
class PositionMonitor : public QWidget {
  public:
    PositionMonitor(int twipsPerPixel, QWidget* frame);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_twipsPerPixel;
};

} // namespace orv
