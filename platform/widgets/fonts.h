#pragma once

#include <QFont>
#include <QString>

namespace orv {

// The font faces that menus name are not installed here; "Arial" and
// "MS Sans Serif" (in any letter case) map to the metric-compatible
// "Liberation Sans". Any other face is returned as it is.
QString installedFamily(const QString& face);

// A font of the named face (through installedFamily) and point size.
// A size below 1 point, or not a number, gives 1 point, and a size beyond
// kLargestPointSize gives that size, so that no value read from a menu file
// can overflow Qt's conversion to whole pixels.
inline constexpr double kLargestPointSize = 1638.0;
QFont namedFont(const QString& face, double pointSize, bool bold = false, bool italic = false,
                bool underline = false);

// The face of every window of both programs: "MS Sans Serif" at 8.25
// points, the classic dialogs' face at its real size (11 pixels at 96 dpi),
// in which the player also draws its buttons.
QFont classicFace();

// The same font one whole pixel smaller, the stand-in face's nearest smaller
// size. The stand-in is wider than the face the controls' rectangles were
// measured for, and a caption that filled its rectangle exactly shows whole
// only at that size.
QFont oneSizeSmaller(const QFont& font);

// The point size that a font of `requested` points really gets on the
// primary screen: Qt rounds it to whole pixels (at 96 dpi 10 gives 9.75).
double realPointSize(const QString& face, double requested);

} // namespace orv
