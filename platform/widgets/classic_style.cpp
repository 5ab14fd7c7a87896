#include "platform/widgets/classic_style.h"

#include "platform/widgets/fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace orv {

void useClassicStyle() {
    if (QStyle* style = QStyleFactory::create("Windows")) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
    // Setting the program's face also drops the faces a desktop theme gives
    // single kinds of widget (message boxes, item views).
    QApplication::setFont(classicFace());
}

} // namespace orv
