#include "pictures.h"

#include <QImageReader>

namespace orv {

std::optional<QImage> loadPicture(const QString& path) {
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

int packedColour(QRgb colour) {
    return qRed(colour) + 256 * qGreen(colour) + 65536 * qBlue(colour);
}

std::optional<int> pixelColour(const QImage& picture, int x, int y) {
    if (!picture.valid(x, y))
        return std::nullopt;
    return packedColour(picture.pixel(x, y));
}

} // namespace orv
