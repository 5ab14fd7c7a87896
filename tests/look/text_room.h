#pragma once

#include <QStringList>

class QWidget;

namespace orv::testing {

// What a person would see cut off in `window` as it is shown now, one line
// per fault naming the control: a caption of a label, check box, option,
// push button or frame that, laid out as the control lays it out with the
// style in use, needs more room than the control gives it; a control inside
// a frame that reaches beyond the frame's contents rectangle. Hidden
// controls are not looked at.
QStringList cutOffTexts(QWidget* window);

// The same for a message box: besides its label's room, every line of its
// text must show on one line, as its author broke them.
QStringList cutOffMessageLines(QWidget* box);

} // namespace orv::testing
