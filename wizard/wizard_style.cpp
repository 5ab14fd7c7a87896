/*
 * Gives the whole application Qt's "Windows" style and palette, leaving both unchanged when that
 * style cannot be created.
 */
#include "wizard_style.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace orv {

void useWizardStyle() {
    if (QStyle* style = QStyleFactory::create("Windows")) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
}

} // namespace orv
