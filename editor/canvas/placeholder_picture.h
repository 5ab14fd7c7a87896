#pragma once

#include <QImage>

namespace orv {

// The picture the canvas shows until a background bitmap is loaded:
// 269 x 221 pixels of light orange and grey stripes in a black outline, with
// "NO IMAGE" in a box near the top and a short hint in a box below it.
QImage placeholderPicture();

} // namespace orv
