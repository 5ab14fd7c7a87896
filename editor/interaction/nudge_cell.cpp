#include "editor/interaction/nudge_cell.h"

#include "platform/widgets/control_names.h"
#include "show/geometry.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

namespace orv {
namespace {

// The columns and rows of the grid: the first is wider by the grid's
// outer line.
constexpr double kTrackStart[3] = {120, 375, 615}; // left of each column
constexpr double kTrackSize[3] = {255, 240, 240};  // width of each column
constexpr double kRowStart[3] = {240, 495, 735};   // top of each row
constexpr double kRowSize[3] = {255, 240, 240};    // height of each row

// The direction each arrow points, in degrees clockwise from up.
constexpr double kArrowAngle[9] = {-45, 0, 45, -90, 0, 90, -135, 180, 135};

} // namespace

NudgeCellPlace nudgeCellPlace(int cell) {
    const int column = ((cell % 3) + 3) % 3;
    const int row = std::clamp(cell / 3, 0, 2);
    return {kTrackStart[column], kRowStart[row], kTrackSize[column], kRowSize[row]};
}

NudgeCell::NudgeCell(int cell, int twipsPerPixel, QWidget* frame) : QWidget(frame), m_cell(cell) {
    setObjectName(indexedName("Nudge", cell));
    const NudgeCellPlace place = nudgeCellPlace(cell);
    setGeometry(pixelPosition(place.left, twipsPerPixel), pixelPosition(place.top, twipsPerPixel),
                pixelExtent(place.width, twipsPerPixel), pixelExtent(place.height, twipsPerPixel));
}

void NudgeCell::setBordered(bool bordered) {
    if (m_bordered == bordered)
        return;
    m_bordered = bordered;
    update();
}

QRect NudgeCell::faceRect() const {
    const int left = m_cell % 3 == 0 ? 1 : 0;
    const int top = m_cell / 3 == 0 ? 1 : 0;
    return QRect(QPoint(left, top), QPoint(width() - 2, height() - 2));
}

void NudgeCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect face = faceRect();
    painter.fillRect(face, faceColour());
    if (m_bordered) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(face.adjusted(0, 0, -1, -1));
    }
    drawPicture(painter, face);
}

void NudgeCell::drawPicture(QPainter& painter, const QRect& face) const {
    // The pictures are drawn for a 15-pixel face and scaled to the real one.
    const double scale = std::min(face.width(), face.height()) / 15.0;
    const QPointF centre = QRectF(face).center();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    if (m_cell == 4) {
        painter.drawEllipse(centre, 4.5 * scale, 4.5 * scale);
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, 1.0 * scale, 1.0 * scale);
        return;
    }
    // An arrow pointing up, its tip 5.5 pixels above the centre.
    const QPolygonF up(
        {{0, -5.5}, {4.5, -1}, {1.5, -1}, {1.5, 5}, {-1.5, 5}, {-1.5, -1}, {-4.5, -1}});
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.rotate(kArrowAngle[m_cell]);
    transform.scale(scale, scale);
    painter.drawPolygon(transform.map(up));
}

} // namespace orv
