#pragma once

#include "editor/dialogs/dialog_place.h"
#include "platform/widgets/control_names.h"
#include "platform/widgets/twips_placement.h"

#include <QString>
#include <functional>

class QWidget;

namespace orv {

// Moves a top-level window so that its frame stands at the place that
// `placeFor` gives for its outer size in twips. Runs once now and once more
// after the window is shown, when the window system knows the frame.
void keepPlaced(QWidget* window, int twipsPerPixel,
                std::function<TwipPoint(double outerWidth, double outerHeight)> placeFor);

} // namespace orv
