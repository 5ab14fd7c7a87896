// Pictures read from files the test draws itself, and colours in the packed form.

#include "core/bitmap_verdict.h"
#include "platform/files/pictures.h"
#include "platform/widgets/qt_window_layer.h"
#include "tests/support/bitmap_kinds.h"
#include "tests/support/window_test_main.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstdint>

namespace {

// A 269 x 221 picture with three marked pixels, saved in the given format.
QString drawPicture(const QTemporaryDir& dir, const QString& name, const char* format) {
    // In a 24-bit bitmap a row of 269 pixels takes 807 bytes and is padded to 808, so a reader
    // that forgets the padding shifts the rows and misses the marked pixels.
    QImage picture(269, 221, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    // The marks sit in three corners, at 268 = 269 - 1 and 220 = 221 - 1, so a picture that is
    // mirrored, upside down or one pixel off gives other colours there.
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(268, 0, qRgb(0, 255, 0));
    // Three different small values show a swap of red and blue, which a grey pixel would hide.
    picture.setPixel(268, 220, qRgb(1, 2, 3));
    const QString path = dir.filePath(name);
    // The format argument decides what is written, whatever the suffix of the name says. An empty
    // path tells the caller that saving failed.
    if (!picture.save(path, format))
        return {};
    return path;
}

// A file that cannot be opened reads as empty, so callers that need content have to check the
// size.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open is passed over silently here; the check in the calling test has to notice it.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

// The tests draw or damage a picture file, load it through the picture functions or ask the window
// layer for its size, and compare with what was drawn. Bitmaps are also held against two outside
// measures: Qt's own reader for large pictures, and the verdict on a bitmap for backgrounds.
class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void pictureSizeOfABitmap() {
        QTemporaryDir dir;
        const QString path = drawPicture(dir, "logo.bmp", "BMP");
        QVERIFY(!path.isEmpty());
        orv::QtWindowLayer layer;
        const auto size = layer.pictureSize(path.toStdString());
        QVERIFY(size.has_value());
        QCOMPARE(size->width, 269);
        QCOMPARE(size->height, 221);
    }

    // The file is a PNG under a .bmp name, so a reader that trusted the suffix would look for a
    // bitmap header and find none.
    void pictureSizeByContentNotName() {
        QTemporaryDir dir;
        const QString path = drawPicture(dir, "logo.bmp", "PNG");
        QVERIFY(!path.isEmpty());
        orv::QtWindowLayer layer;
        const auto size = layer.pictureSize(path.toStdString());
        QVERIFY(size.has_value());
        QCOMPARE(size->width, 269);
    }

    // Each row names a kind of damage, and the test turns that word into a file. "missing" has no
    // branch there, because leaving the path unwritten is the damage.
    void noSizeForWhatIsNoReadablePicture_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("text file") << "text";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("bitmap cut inside its header") << "cut";
        QTest::newRow("bitmap header claiming 100000 x 100000 pixels") << "huge";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("a directory") << "directory";
    }
    void noSizeForWhatIsNoReadablePicture() {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString path = dir.filePath("logo.bmp");
        if (damage == "text") {
            writeAll(path, "[menu]\r\nnot a picture\r\n");
        } else if (damage == "empty") {
            writeAll(path, {});
        } else if (damage == "cut" || damage == "huge") {
            // The sound picture goes to good.bmp, and its damaged copy to logo.bmp, the path that
            // is asked about.
            QByteArray bytes = readAll(drawPicture(dir, "good.bmp", "BMP"));
            // The bitmap headers take 14 + 40 = 54 bytes. More than that guarantees that the cut
            // really removes something and that the writes up to byte 25 stay inside the data.
            QVERIFY(bytes.size() > 54);
            if (damage == "cut") {
                // The width field covers bytes 18 to 21, so a cut after 20 bytes leaves it half
                // there.
                bytes.truncate(20);
            } else {
                // Width and height are little-endian 32-bit numbers at offsets 18 and 22. The
                // header then claims 10,000,000,000 pixels over the data of a 269 x 221 picture,
                // and a loader must refuse before it reserves memory for them.
                qToLittleEndian<qint32>(100000, bytes.data() + 18);
                qToLittleEndian<qint32>(100000, bytes.data() + 22);
            }
            writeAll(path, bytes);
        } else if (damage == "directory") {
            QVERIFY(QDir(dir.path()).mkdir("logo.bmp"));
        }
        orv::QtWindowLayer layer;
        // Asking for the size and loading have to agree, or a program would make room for a
        // picture it cannot show.
        QVERIFY(!layer.pictureSize(path.toStdString()).has_value());
        QVERIFY(!orv::loadPicture(path).has_value());
    }

    // Large pictures are decoded into memory of our own; what comes out must
    // be what the reader alone gives, pixel for pixel, and what it refuses
    // must still be refused.
    void largePicturesReadAsTheReaderAloneReadsThem_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("format"); // QImage::Format drawn
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("limit"); // the reader's allocation limit in MiB
        QTest::addColumn<bool>("loads");
        // Decoded into memory of our own (huge pages): 32-bit pictures of
        // 8 MiB and more, up to the reader's limit.
        QTest::addColumn<bool>("ownMemory");
        // 1600 * 1400 pixels of 4 bytes are 8960000 bytes decoded, above the 8388608 bytes of 8
        // MiB. It is the decoded size that counts, not the size of the file.
        QTest::newRow("24-bit bitmap of 9 MB")
            << 1600 << 1400 << int(QImage::Format_RGB32) << "BMP" << 128 << true << true;
        QTest::newRow("32-bit bitmap with alpha")
            << 1600 << 1400 << int(QImage::Format_ARGB32) << "BMP" << 128 << true << true;
        // 9000000 bytes at one byte per pixel, so large enough, but not a 32-bit picture.
        QTest::newRow("8-bit bitmap")
            << 3000 << 3000 << int(QImage::Format_Indexed8) << "BMP" << 128 << true << false;
        QTest::newRow("PNG") << 1600 << 1400 << int(QImage::Format_RGB32) << "PNG" << 128 << true
                             << true;
        // 1024 * 2047 * 4 is 8384512 bytes, one row of 4096 short of 8 MiB.
        QTest::newRow("bitmap just under 8 MiB")
            << 1024 << 2047 << int(QImage::Format_RGB32) << "BMP" << 128 << true << false;
        // 1024 * 2048 * 4 is exactly 8 MiB, which is both the threshold for our own memory and the
        // limit of this row. Both bounds include the value itself.
        QTest::newRow("bitmap of exactly the limit")
            << 1024 << 2048 << int(QImage::Format_RGB32) << "BMP" << 8 << true << true;
        // 8960000 bytes against a limit of 8388608: our own memory must not become a way round the
        // reader's limit.
        QTest::newRow("bitmap over the limit")
            << 1600 << 1400 << int(QImage::Format_RGB32) << "BMP" << 8 << false << false;
    }
    void largePicturesReadAsTheReaderAloneReadsThem() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, format);
        QFETCH(QString, type);
        QFETCH(int, limit);
        QFETCH(bool, loads);
        QFETCH(bool, ownMemory);
        // Drawn as ARGB32 first, because the loop writes whole QRgb values of 4 bytes into each
        // line; the row's own format comes from the conversion afterwards. The colour depends on x
        // and y in different ways, so shifted, swapped or missing rows change the picture.
        QImage drawn(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(drawn.scanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] = qRgba(x % 256, y % 256, (x * y) % 256, (x + y) % 256);
        }
        if (format == QImage::Format_Indexed8)
            drawn = drawn.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        else
            drawn = drawn.convertToFormat(QImage::Format(format));
        QTemporaryDir dir;
        const QString path = dir.filePath("logo.bmp");
        QVERIFY(drawn.save(path, type.toLatin1().constData()));

        // The allocation limit holds for the whole process. It is put back before the first
        // QCOMPARE, because a failing check returns from the test at once and would leave the
        // small limit in force for the tests that follow.
        const int oldLimit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(limit);
        const auto picture = orv::loadPicture(path);
        // The reference is read from the same file under the same limit, so that any difference
        // comes from loadPicture.
        const QImage alone = QImageReader(path).read();
        QImageReader::setAllocationLimit(oldLimit);

        QCOMPARE(picture.has_value(), loads);
        QCOMPARE(alone.isNull(), !loads);
        if (loads) {
            QCOMPARE(picture->format(), alone.format());
            QVERIFY(*picture == alone);
            // Our memory starts on a huge page. The reader's own may too, by
            // chance, under the sanitizers' allocator, so only ours is looked at.
            const auto start = reinterpret_cast<std::uintptr_t>(picture->constBits());
            // 2 << 20 is 2 MiB, the size of a huge page; a remainder of 0 means that the first
            // pixel lies on such a boundary.
            if (ownMemory)
                QCOMPARE(start % (std::uintptr_t(2) << 20), std::uintptr_t(0));
        }
    }

    // One verdict on a bitmap: the editor shows exactly the files the
    // player's rule lets through, every one of them, at its size.
    void backgroundsShowWhatThePlayerLoads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        // The expected outcome is derived from the shared table: a kind without a stated problem
        // must load, any other must be refused.
        for (const orv::testing::BitmapKind& kind : orv::testing::bitmapKinds())
            QTest::newRow(kind.name)
                << QByteArray::fromStdString(kind.bytes) << kind.problem.empty();
    }
    void backgroundsShowWhatThePlayerLoads() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("back.bmp"));
        writeAll(path, bytes);
        const auto picture = orv::loadBackgroundBitmap(path);
        QCOMPARE(picture.has_value(), loads);
        if (loads) {
            // The verdict is asked for the size on the same bytes, so the editor's picture is
            // compared with the rule itself and not with a copy of its numbers.
            const orv::BitmapVerdict verdict =
                orv::judgeBitmap(bytes.toStdString(), static_cast<std::uint64_t>(bytes.size()));
            QCOMPARE(picture->size(), QSize(verdict.width, verdict.height));
        }
    }

    void pixelColoursOfALoadedBitmap_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("packed"); // -1: nothing
        QTest::newRow("top left red") << 0 << 0 << 255;
        QTest::newRow("top right green") << 268 << 0 << 65280;
        // The packed form is red + green * 256 + blue * 65536, here 1 + 512 + 196608 = 197121.
        QTest::newRow("bottom right 1, 2, 3") << 268 << 220 << 1 + 2 * 256 + 3 * 65536;
        QTest::newRow("inside") << 100 << 100 << 10 + 20 * 256 + 30 * 65536;
        // Coordinates run from 0 to 268 and from 0 to 220, so -1, 269 and 221 are the nearest ones
        // outside. They give no colour instead of the nearest pixel.
        QTest::newRow("left of the picture") << -1 << 0 << -1;
        QTest::newRow("right of the picture") << 269 << 0 << -1;
        QTest::newRow("below the picture") << 0 << 221 << -1;
    }
    void pixelColoursOfALoadedBitmap() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, packed);
        QTemporaryDir dir;
        const auto picture = orv::loadPicture(drawPicture(dir, "logo.bmp", "BMP"));
        QVERIFY(picture.has_value());
        const auto colour = orv::pixelColour(*picture, x, y);
        // Packed colours run from 0 to 16777215, so -1 can stand for "no colour" without being
        // mistaken for black, which is 0.
        QCOMPARE(colour.value_or(-1), packed);
    }

    // QRgb keeps red in the higher byte and blue in the lowest; the packed form is the other way
    // round, so pure red is 255 and pure blue 255 * 65536 = 16711680. The last row drops the alpha
    // byte: a fully transparent 1, 2, 3 packs like an opaque one.
    void packedColour_data() {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<int>("packed");
        QTest::newRow("black") << qRgb(0, 0, 0) << 0;
        QTest::newRow("red") << qRgb(255, 0, 0) << 255;
        QTest::newRow("green") << qRgb(0, 255, 0) << 65280;
        QTest::newRow("blue") << qRgb(0, 0, 255) << 16711680;
        QTest::newRow("white") << qRgb(255, 255, 255) << 16777215;
        QTest::newRow("1, 2, 3") << qRgb(1, 2, 3) << 197121;
        QTest::newRow("alpha ignored") << qRgba(1, 2, 3, 0) << 197121;
    }
    void packedColour() {
        QFETCH(QRgb, colour);
        QFETCH(int, packed);
        QCOMPARE(orv::packedColour(colour), packed);
    }
};

ORV_WINDOW_TEST(PicturesTest)
#include "pictures_test.moc"
