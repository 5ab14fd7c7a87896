/*
 * Replaces the painting and the hit test of a radio button so that a long caption can wrap. The
 * style supplies the rectangles of the circle and the text, and the caption and its focus frame
 * are laid out with the same flags.
 */
#include "wizard/pages/wrapping_option.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace orv {

QStyleOptionButton WrappingOption::styleOption() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return option;
}

QRect WrappingOption::textRect() const {
    const QStyleOptionButton option = styleOption();
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

void WrappingOption::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option = styleOption();
    const QRect text = textRect();

    // A copy is narrowed to the circle, while the original keeps the full rectangle and the
    // caption.
    QStyleOptionButton circle = option;
    circle.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, circle);
    painter.drawItemText(text, kTextFlags, option.palette, isEnabled(), option.text,
                         QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The frame follows the wrapped text, one pixel wider on either side, and is clipped to
        // the widget.
        focus.rect = painter.fontMetrics()
                         .boundingRect(text, kTextFlags, option.text)
                         .adjusted(-1, 0, 1, 0)
                         .intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingOption::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

} // namespace orv
