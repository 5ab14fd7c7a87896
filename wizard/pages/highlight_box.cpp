#include "wizard/pages/highlight_box.h"

#include "show/geometry.h"

#include <QPainter>
#include <cmath>

namespace orv {
namespace {

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

bool isBlack(QRgb pixel) {
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

QColor sweepColour(int d, int width) {
    if (width <= 0)
        return kYellow;
    const int fading = rounded(255.0 - d * 43.0 / width);
    return QColor(fading, fading, rounded(d * 212.0 / width));
}

bool sweepHighlight(QImage& pixels, const QRect& label, const std::function<void()>& painted,
                    const std::function<void()>& yieldOnce, const std::function<bool()>& visible) {
    const QRect box = pixels.rect();
    const int last = label.left() + label.width();
    for (int x = label.left(); x <= last;) {
        const QRgb colour = sweepColour(x - label.left(), label.width()).rgb();
        for (int y = label.top(); y <= label.top() + label.height(); ++y) {
            if (box.contains(x, y) && !isBlack(pixels.pixel(x, y)))
                pixels.setPixel(x, y, colour);
            if (box.contains(x + 1, y) && !isBlack(pixels.pixel(x + 1, y)))
                pixels.setPixel(x + 1, y, kRed.rgb());
            if (!visible())
                return false;
        }
        painted();
        yieldOnce();
        if (!visible())
            return false;
        // A cleared box has lost its yellow corner. A corner that the label's
        // text covers stays black and never tells of a clearing.
        const QRgb corner = box.isEmpty() ? kYellow.rgb() : pixels.pixel(0, 0);
        if (QColor(corner) != kYellow && !isBlack(corner))
            x = label.left();
        else
            ++x;
    }
    return true;
}

HighlightBox::HighlightBox(const QString& text, const QFont& font, int twipsPerPixel,
                           QWidget* parent)
    : QWidget(parent), m_text(text), m_font(font) {
    resize(pixelExtent(3855, twipsPerPixel), pixelExtent(255, twipsPerPixel));
    m_label = QRect(0, 0, pixelExtent(3825, twipsPerPixel), pixelExtent(255, twipsPerPixel));
    m_pixels = QImage(size(), QImage::Format_RGB32);
    clearBox();
}

void HighlightBox::clearBox() {
    m_pixels.fill(palette().color(QPalette::Window));
    update();
}

void HighlightBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_pixels);
    // The text is drawn over the swept ground as a label draws its own, at
    // the screen's resolution and smoothed: drawn into the ground picture it
    // took that picture's coarse pixels and lost its letter spacing. Black
    // text over a ground that holds no black is what the sweep leaves alone.
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    painter.drawText(m_label, Qt::AlignLeft | Qt::AlignTop, m_text);
}

void HighlightBox::showEvent(QShowEvent*) {
    clearBox();
    if (repainted)
        repainted();
}

} // namespace orv
