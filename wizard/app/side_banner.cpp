#include "wizard/app/side_banner.h"

#include "platform/widgets/fonts.h"

#include <QPainter>

namespace orv {

QImage sideBanner() {
    constexpr int kWidth = 43;
    constexpr int kHeight = 350;
    QImage banner(kWidth, kHeight, QImage::Format_RGB888);

    // A dark blue-grey ground that darkens downwards, grained by a small
    // fixed pseudo-random sequence so the strip looks like brushed stone.
    quint32 seed = 0x2545F491u;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = static_cast<int>((seed >> 24) % 19) - 9;
            const int shade = 52 - y * 24 / kHeight + grain;
            banner.setPixelColor(x, y,
                                 QColor(qBound(0, shade - 14, 255), qBound(0, shade - 6, 255),
                                        qBound(0, shade + 18, 255)));
        }
    }

    QPainter painter(&banner);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Reading from bottom to top: turn the drawing a quarter to the left.
    painter.translate(0, kHeight);
    painter.rotate(-90);
    // A thin rule along the strip, then the two lines of text.
    painter.setPen(QColor(120, 110, 40));
    painter.drawLine(12, 38, kHeight - 12, 38);
    painter.setPen(QColor(255, 255, 0));
    QFont name = namedFont("Arial", 14, true, true);
    name.setPixelSize(19);
    painter.setFont(name);
    painter.drawText(QRect(14, 2, kHeight - 28, 22), Qt::AlignLeft | Qt::AlignVCenter, "Orvanta");
    QFont words = namedFont("Arial", 9, true);
    words.setPixelSize(12);
    painter.setFont(words);
    painter.drawText(QRect(14, 22, kHeight - 28, 15), Qt::AlignLeft | Qt::AlignVCenter,
                     "Setup Wizard");
    return banner;
}

} // namespace orv
