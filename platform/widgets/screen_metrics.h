#pragma once

namespace orv {

// Twips per pixel for a logical DPI: round(1440 / dpi), never below 1.
// A DPI that is not a positive number (no screen) counts as 96.
int twipsPerPixelForDpi(double logicalDpi);

// The primary screen's horizontal factor (15 at 96 dpi), and its full size
// (not only the part free of panels) in twips. Without a screen the size is 0.
int twipsPerPixelOfScreen();
double screenWidthInTwips();
double screenHeightInTwips();

} // namespace orv
