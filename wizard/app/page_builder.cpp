/*
 * Lays out controls given in twips by turning positions into pixels with the one scale the placer
 * was built with. The labels go through the same placement call as other widgets, while the
 * divider works out its own pixel rectangle. New widgets belong to the parent passed in, so
 * callers need not delete them.
 */
#include "wizard/app/page_builder.h"

#include "platform/widgets/twips_placement.h"
#include "show/geometry.h"

#include <QLabel>
#include <QPainter>

namespace orv {
namespace {

// The shadow line above the highlight line, as the window's frames draw them.
class EtchedDivider : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, 1, width() - 1, 1);
    }
};

} // namespace

int TwipsPlacer::pixels(double twips) const {
    return pixelPosition(twips, m_twipsPerPixel);
}

void TwipsPlacer::place(QWidget* widget, double left, double top, double width,
                        double height) const {
    placeInTwips(widget, left, top, width, height, m_twipsPerPixel);
}

QLabel* TwipsPlacer::addLabel(QWidget* parent, const QString& name, const QString& text,
                              double left, double top, double width, double height) const {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With Qt's default format, text that looks like markup would be rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    place(label, left, top, width, height);
    return label;
}

QWidget* TwipsPlacer::addDivider(QWidget* parent, double left, double right, double top) const {
    auto* divider = new EtchedDivider(parent);
    divider->setObjectName("divider");
    // The extra pixel makes the line include its right end: at 15 twips per pixel, 840 to 4920
    // covers pixels 56 to 328, which is 273 wide.
    divider->setGeometry(pixels(left), pixels(top), pixels(right) - pixels(left) + 1, 2);
    return divider;
}

} // namespace orv
