#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace orv {

// Reads a picture file whatever its name says it holds. Nothing when the file
// is missing or is no regular file of at most kLargestFileRead bytes, is not a picture Qt can
// decode, or is damaged; a picture whose header claims more memory than Qt's reader allows also
// gives nothing.
std::optional<QImage> loadPicture(const QString& path);

// Reads a background bitmap as the player would load it: nothing for any
// file that the player's rule (judgeBitmap) refuses, even one that Qt could
// decode, and nothing for what loadPicture gives nothing for. A damaged file
// that the rule lets through is shown as Qt decodes it.
std::optional<QImage> loadBackgroundBitmap(const QString& path);

// A colour in the menus' packed form: red + 256 x green + 65536 x blue.
int packedColour(QRgb colour);

// The packed colour of one pixel; nothing outside the picture.
std::optional<int> pixelColour(const QImage& picture, int x, int y);

} // namespace orv
