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

// A colour in the menus' packed form: red + 256 x green + 65536 x blue.
int packedColour(QRgb colour);

// The packed colour of one pixel; nothing outside the picture.
std::optional<int> pixelColour(const QImage& picture, int x, int y);

} // namespace orv
