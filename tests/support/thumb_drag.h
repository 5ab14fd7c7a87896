#pragma once

// Drags a scroll bar's thumb with the mouse, as an author does, for window
// tests that must tell a change on release from one on every move.

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <functional>

namespace orv::testing {

// Reaches the scroll bar's own style option, which it keeps protected.
struct ScrollBarPeek : QScrollBar {
    static QRect thumb(const QScrollBar& bar) {
        QStyleOptionSlider option;
        (bar.*(&ScrollBarPeek::initStyleOption))(&option);
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                           QStyle::SC_ScrollBarSlider, &bar);
    }
};

// Presses the left button on the middle of `bar`'s thumb, moves the pointer
// `dx` pixels to the right in two steps, runs `whileHeld` with the button
// still down, and releases it there. The bar must be shown.
inline void dragThumb(QScrollBar* bar, int dx, const std::function<void()>& whileHeld) {
    const QPoint from = ScrollBarPeek::thumb(*bar).center();
    const QPoint to = from + QPoint(dx, 0);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    QTest::mouseMove(bar, from + QPoint(dx / 2, 0));
    QTest::mouseMove(bar, to);
    if (whileHeld)
        whileHeld();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

} // namespace orv::testing
