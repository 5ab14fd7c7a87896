/*
 * Gives each window passed in its own three shortcuts, all of which call into the one shared
 * MenuTools when pressed.
 */
#include "editor/app/tool_keys.h"

#include "editor/check/menu_tools.h"
#include "editor/disc/disc_image_maker.h"

#include <QShortcut>

namespace orv {

void bindToolKeys(MenuTools& tools, std::initializer_list<QWidget*> windows) {
    for (QWidget* window : windows) {
        // The window is the shortcut's parent and deletes it; `tools` is the connection's context,
        // so its destruction ends the connection.
        auto* check = new QShortcut(QKeySequence(Qt::Key_F5), window);
        QObject::connect(check, &QShortcut::activated, &tools, [&tools] { tools.checkMenuSet(); });
        auto* tryout = new QShortcut(QKeySequence(Qt::Key_F6), window);
        QObject::connect(tryout, &QShortcut::activated, &tools, [&tools] { tools.tryOpenMenu(); });
        auto* image = new QShortcut(QKeySequence(Qt::Key_F7), window);
        QObject::connect(image, &QShortcut::activated, &tools,
                         [&tools] { tools.discImage().makeDiscImage(); });
    }
}

} // namespace orv
