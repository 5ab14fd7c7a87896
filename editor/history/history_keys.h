#pragma once

class QEvent;
class QWidget;

namespace orv {

class EditorModel;

// Ctrl+Z undoes; Ctrl+Y and Ctrl+Shift+Z redo. The keys are shortcuts of a
// whole window, with nothing shown for them.
void addHistoryShortcuts(QWidget* window, EditorModel& editor);

// For an event filter on a text box: takes Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z
// from the box and runs the editor's undo or redo instead of the box's own.
// True when the event was one of them and must go no further.
bool takeHistoryKey(QEvent* event, EditorModel& editor);

} // namespace orv
