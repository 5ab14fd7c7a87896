#include "platform/widgets/classic_style.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace orv {

void useClassicStyle() {
    if (QStyle* style = QStyleFactory::create("Windows")) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
}

} // namespace orv
