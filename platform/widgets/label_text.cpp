/*
 * Cuts a text to an upper bound computed from the label's size.
 */
#include "platform/widgets/label_text.h"

#include <algorithm>

namespace orv {

QString shownPart(const QString& text, QSize label) {
    // Widened before multiplying, against int overflow; 99 x 19 pixels give 20 * 100 = 2000
    // characters.
    const qsizetype limit =
        (qsizetype(std::max(0, label.height())) + 1) * (qsizetype(std::max(0, label.width())) + 1);
    return text.size() <= limit ? text : text.left(limit);
}

} // namespace orv
