/*
 * Paints a widget as the inverse of what lies beneath it, by taking the difference with white; a
 * filled shape takes one rectangle, an outline up to four one-pixel strips.
 */
#include "editor/canvas/inverted_shape.h"

#include <QPainter>

namespace orv {

InvertedShape::InvertedShape(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void InvertedShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // White minus what is beneath: each colour component becomes 255 - c.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    if (m_kind == Kind::fill) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    const QRect edge = rect();
    painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), 1), Qt::white);
    if (edge.height() > 1)
        painter.fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), Qt::white);
    // The sides leave out the rows already drawn, since a second difference with white would turn
    // those corner pixels back. An outline 5 pixels high has sides of 3.
    if (edge.height() > 2) {
        const QRect side(edge.left(), edge.top() + 1, 1, edge.height() - 2);
        painter.fillRect(side, Qt::white);
        if (edge.width() > 1)
            painter.fillRect(side.translated(edge.width() - 1, 0), Qt::white);
    }
}

} // namespace orv
