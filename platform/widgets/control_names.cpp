/*
 * Fills in the name before the index, so `name` must hold no "%1"-like marker.
 */
#include "platform/widgets/control_names.h"

namespace orv {

QString indexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace orv
