/*
 * Builds the placeholder in memory, from the bottom layer up: stripes written straight into the
 * pixels, then the black outline, then two boxes with their text. Each layer covers what came
 * before, so the order of the steps matters. Positions are fixed pixels chosen for this one
 * picture size.
 */
#include "editor/canvas/placeholder_picture.h"

#include "editor/canvas/canvas_state.h"
#include "platform/widgets/fonts.h"

#include <QPainter>

namespace orv {
namespace {

const QColor kLightOrange(255, 204, 102);
const QColor kGrey(178, 178, 178);
constexpr int kStripeWidth = 8; // pixels across the diagonal

// A grey box with a light orange border of `border` pixels; both corners
// belong to the box.
void drawBox(QPainter& painter, QPoint topLeft, QPoint bottomRight, int border) {
    // A QRect made from two points includes both: (42, 26) to (227, 78) is 186 x 53 pixels.
    const QRect outer(topLeft, bottomRight);
    painter.fillRect(outer, kLightOrange);
    painter.fillRect(outer.adjusted(border, border, -border, -border), kGrey);
}

QFont arialPixels(int pixels, bool bold) {
    QFont font(installedFamily(QStringLiteral("Arial")));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QImage placeholderPicture() {
    QImage picture(kPlaceholderWidth, kPlaceholderHeight, QImage::Format_RGB32);
    const QRgb stripes[2] = {kLightOrange.rgb(), kGrey.rgb()};
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = stripes[((x + y) / kStripeWidth) % 2];
    }

    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);

    drawBox(painter, {42, 26}, {227, 78}, 4);
    painter.setFont(arialPixels(32, true));
    painter.drawText(QRect(QPoint(42, 26), QPoint(227, 78)), Qt::AlignCenter,
                     QStringLiteral("NO IMAGE"));

    drawBox(painter, {18, 98}, {250, 199}, 3);
    painter.setFont(arialPixels(13, false));
    // Text drawn at a point takes y as its baseline, not its top; entry i here belongs to entry i
    // of the lines below.
    const int baselines[] = {117, 141, 157, 173, 189};
    const char* const lines[] = {
        "Background logo image not found",
        "Please type the name and path into",
        "the \"Bitmap to be used\" field and",
        "click on \"More Info\" for... well...",
        "more info.",
    };
    for (int i = 0; i < 5; ++i)
        painter.drawText(QPoint(29, baselines[i]), QString::fromLatin1(lines[i]));
    return picture;
}

} // namespace orv
