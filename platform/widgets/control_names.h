#pragma once

#include <QString>

namespace orv {

// The object name of an indexed control, "Label1(7)", "Option1(0)": the
// names both programs' windows give their control arrays, so that a test
// finds a control by the name the forms use.
QString indexedName(const char* name, int index);

} // namespace orv
