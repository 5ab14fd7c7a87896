#pragma once

#include <QSize>
#include <QString>

namespace orv {

// The part of `text` that a label of `size` pixels can show at all. A
// description of many megabytes took seconds to lay out at every hover,
// though the label shows only its beginning. A character is at least a pixel
// wide and a line at least a pixel high, so no font shows more than this;
// the rest is never laid out.
QString shownPart(const QString& text, QSize label);

} // namespace orv
