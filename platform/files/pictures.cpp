#include "platform/files/pictures.h"

#include "core/bitmap_verdict.h"
#include "platform/files/file_lookup.h"
#include "platform/widgets/message_text.h"

#include <QImageReader>
#include <cstdlib>
#include <sys/mman.h>

namespace orv {
namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Below this the page faults of a fresh picture cost little.
constexpr qint64 kLargePictureBytes = qint64(8) << 20;

// Decoding a large picture writes every page of memory that is new to the
// process, and the page faults cost more than the decoding itself. A blank
// picture of the size and format the reader will give, in memory that asks
// for huge pages, lets the reader decode into far fewer pages. Null when the
// picture is small, of another format, or more than the reader would allow.
QImage blankForDecoding(const QImageReader& reader) {
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    if (!size.isValid() || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32))
        return {};
    const qint64 bytesPerLine = qint64(size.width()) * 4;
    const qint64 bytes = bytesPerLine * size.height();
    if (bytes < kLargePictureBytes || bytes > qint64(QImageReader::allocationLimit()) << 20)
        return {};
    const std::size_t rounded = (std::size_t(bytes) + kHugePage - 1) / kHugePage * kHugePage;
    void* pixels = std::aligned_alloc(kHugePage, rounded);
    if (pixels == nullptr)
        return {};
    madvise(pixels, rounded, MADV_HUGEPAGE); // only advice: without it, plain pages
    return QImage(
        static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine, format,
        [](void* p) { std::free(p); }, pixels);
}

std::optional<QImage> decode(QImageReader& reader) {
    QImage picture = blankForDecoding(reader);
    if (!reader.read(&picture) || picture.isNull())
        return std::nullopt;
    return picture;
}

} // namespace

std::optional<QImage> loadPicture(const QString& path) {
    // Checked before the reader opens it: a FIFO would block the reader and a
    // device would feed it without end.
    if (!isReadableFile(path))
        return std::nullopt;
    QImageReader reader(path);
    return decode(reader);
}

std::optional<QImage> loadBackgroundBitmap(const QString& path) {
    if (!isReadableFile(path) || !judgeBitmapFile(fromQString(path), false).verdict.loadable)
        return std::nullopt;
    return loadPicture(path);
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
