#pragma once

namespace orv {

// The editor holds positions in twips; the file holds pixels. The two kinds
// of position round in opposite directions, and these functions are the only
// place where that happens.

// First button (lines 9 and 10): written with its fraction, rounded down to a
// whole pixel when read (the reader has already done that).
double firstButtonPixelsFromTwips(double twips, int twipsPerPixel);
double firstButtonTwipsFromPixels(double pixels, int twipsPerPixel);

// Control and text area (lines 14, 15 and 24 to 27): rounded down to a whole
// pixel when written, taken with their fraction when read.
double edgePixelsFromTwips(double twips, int twipsPerPixel);
double edgeTwipsFromPixels(double pixels, int twipsPerPixel);

} // namespace orv
