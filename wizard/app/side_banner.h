#pragma once

#include <QImage>

namespace orv {

// The wizard's side banner, 43 x 350 pixels in 24-bit colour: a dark
// textured strip with the product's name and "Setup Wizard" in yellow,
// reading from bottom to top. The same picture every time.
QImage sideBanner();

} // namespace orv
