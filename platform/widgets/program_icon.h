#pragma once

#include <QString>

namespace orv {

// Gives the running program the icon drawn for it (`name` is the icon's name
// and its desktop entry's, "org.orvanta.Orvedit"), in every size the desktop
// asks for, from the program's own resources, so that every window shows it
// wherever the program runs. Naming the desktop entry lets a desktop that
// matches windows to entries show the entry's icon too. Needs a
// QGuiApplication.
void useProgramIcon(const QString& name);

} // namespace orv
