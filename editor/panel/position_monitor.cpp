/*
 * Paints a fixed black monitor shape across the whole parent frame, converting twips to pixels at
 * each paint.
 */
#include "editor/panel/position_monitor.h"

#include "show/geometry.h"

#include <QPainter>

namespace orv {

PositionMonitor::PositionMonitor(int twipsPerPixel, QWidget* frame)
    : QWidget(frame), m_twipsPerPixel(twipsPerPixel) {
    setObjectName("PositionMonitor");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Taken once, so the frame needs its final size before this runs.
    setGeometry(frame->rect());
}

void PositionMonitor::paintEvent(QPaintEvent*) {
    const auto px = [this](double twips) { return pixelPosition(twips, m_twipsPerPixel); };
    QPainter painter(this);
    painter.fillRect(px(120), px(240), px(735), px(615), Qt::black);
    // The screen ends at 240 + 615 = 855, so the two overlap.
    painter.fillRect(px(360), px(840), px(255), px(165), Qt::black);
    painter.setPen(QPen(Qt::black, 1));
    // The foot's right end is not drawn, as with classic line drawing.
    painter.drawLine(px(240), px(1000), px(720) - 1, px(1000));
}

} // namespace orv
