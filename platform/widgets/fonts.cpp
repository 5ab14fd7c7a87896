#include "platform/widgets/fonts.h"

#include <QFontInfo>
#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// Qt ignores a size that is not positive and keeps its own default; a fixed
// small size instead shows the author that the value in the menu is odd.
constexpr double kSmallestPointSize = 1.0;

double usablePointSize(double requested) {
    if (!(requested > 0.0)) // also catches NaN
        return kSmallestPointSize;
    return std::clamp(requested, kSmallestPointSize, kLargestPointSize);
}

} // namespace

QString installedFamily(const QString& face) {
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return face;
}

QFont namedFont(const QString& face, double pointSize, bool bold, bool italic, bool underline) {
    QFont font(installedFamily(face));
    font.setPointSizeF(usablePointSize(pointSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont classicFace() {
    return namedFont(QStringLiteral("MS Sans Serif"), 8.25);
}

QFont oneSizeSmaller(const QFont& font) {
    QFont smaller = font;
    smaller.setPixelSize(std::max(1, QFontInfo(font).pixelSize() - 1));
    return smaller;
}

double realPointSize(const QString& face, double requested) {
    return QFontInfo(namedFont(face, requested)).pointSizeF();
}

} // namespace orv
