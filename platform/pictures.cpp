#include "pictures.h"

#include "file_lookup.h"

#include <QImageReader>

namespace orv {

std::optional<QImage> loadPicture(const QString& path) {
    // Checked before the reader opens it: a FIFO would block the reader and a
    // device would feed it without end.
    if (!isReadableFile(path))
        return std::nullopt;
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
