/*
 * Converts a box in twips to a QRect by way of pixelBox; placing a widget uses that same
 * rectangle, so the two calls agree.
 */
#include "platform/widgets/twips_placement.h"

#include <QWidget>

namespace orv {

QRect pixelRect(const TwipRect& rect, int twipsPerPixel) {
    const PixelBox box = pixelBox(rect, twipsPerPixel);
    return {box.left, box.top, box.width, box.height};
}

void placeInTwips(QWidget* widget, double left, double top, double width, double height,
                  int twipsPerPixel) {
    widget->setGeometry(pixelRect({left, top, width, height}, twipsPerPixel));
}

} // namespace orv
