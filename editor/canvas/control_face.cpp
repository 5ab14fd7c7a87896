#include "editor/canvas/control_face.h"

#include <QPainter>
#include <cstdlib>

namespace orv {
namespace {

QPalette::ColorRole role(ThreeDColour colour) {
    switch (colour) {
    case ThreeDColour::highlight:
        return QPalette::Light;
    case ThreeDColour::light:
        return QPalette::Midlight;
    case ThreeDColour::shadow:
        return QPalette::Dark;
    case ThreeDColour::darkShadow:
        return QPalette::Shadow;
    }
    return QPalette::Shadow;
}

// Steps from the start towards the end point without drawing the end point,
// so that edges meet without overlapping. A line w pixels wide is a square
// pen of w pixels, centred as the system centres a wide pen.
void drawLine(QPainter& painter, int x1, int y1, int x2, int y2, int width, const QColor& colour) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    const int offset = width / 2;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        painter.fillRect(x - offset, y - offset, width, width, colour);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

} // namespace

ControlFace::ControlFace(QWidget* parent) : QWidget(parent) {}

void ControlFace::setLines(const ControlLines& lines, int twipsPerPixel) {
    m_lines = lines;
    m_twipsPerPixel = twipsPerPixel > 0 ? twipsPerPixel : 1;
    update();
}

void ControlFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const int tpp = m_twipsPerPixel;
    for (const ControlLine& line : m_lines)
        drawLine(painter, line.x1 / tpp, line.y1 / tpp, line.x2 / tpp, line.y2 / tpp, line.width,
                 palette().color(role(line.colour)));
}

} // namespace orv
