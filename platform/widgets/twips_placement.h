#pragma once

#include "show/geometry.h"

#include <QRect>

class QWidget;

namespace orv {

// Every window of both programs lays its controls out in twips, as the forms
// were drawn; these turn twips into the window system's whole pixels, each
// edge to the nearest pixel (see pixelPosition and pixelExtent).

QRect pixelRect(const TwipRect& rect, int twipsPerPixel);

// Places `widget` inside its parent at `left`, `top` with the given size.
void placeInTwips(QWidget* widget, double left, double top, double width, double height,
                  int twipsPerPixel);

} // namespace orv
