#pragma once

class QWidget;

namespace orv {

// For start-up measurements: when the environment sets
// ORV_EXIT_AFTER_FIRST_PAINT, the program writes "painted" on its standard
// output once `window` has been painted the first time, and ends at once.
// Without it, nothing is installed.
void exitAfterFirstPaintIfAsked(QWidget& window);

} // namespace orv
