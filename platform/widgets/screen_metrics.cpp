/*
 * Derives a whole twips-per-pixel factor from the primary screen's logical DPI and scales the
 * screen's pixel size by it, asking for the screen anew at each call.
 */
#include "platform/widgets/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace orv {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kUsualDpi = 96.0;

} // namespace

int twipsPerPixelForDpi(double logicalDpi) {
    // The negated comparison also catches NaN.
    if (!(logicalDpi > 0.0) || !std::isfinite(logicalDpi))
        logicalDpi = kUsualDpi;
    // Positions are divided by this factor everywhere, so it must not be 0.
    const long factor = std::lround(kTwipsPerInch / logicalDpi);
    // 120 dpi gives 12; above 2880 dpi the quotient rounds to 0 and is raised to 1.
    return factor < 1 ? 1 : static_cast<int>(factor);
}

int twipsPerPixelOfScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twipsPerPixelForDpi(screen ? screen->logicalDotsPerInchX() : kUsualDpi);
}

double screenWidthInTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? double(screen->geometry().width()) * twipsPerPixelOfScreen() : 0.0;
}

double screenHeightInTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The horizontal factor serves the height too: 1080 pixels at 96 dpi give 16200 twips.
    return screen ? double(screen->geometry().height()) * twipsPerPixelOfScreen() : 0.0;
}

} // namespace orv
