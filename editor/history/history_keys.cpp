/*
 * Brings the undo and redo keys to the editor by two routes: shortcuts on a window, and a helper
 * for event filters on text boxes, which would otherwise use these keys for their own undo. Both
 * routes end in the same EditorModel calls, so a key added to one must be added to the other.
 */
#include "editor/history/history_keys.h"

#include "editor/app/editor_model.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace orv {
namespace {

enum class HistoryKey { none, undo, redo };

HistoryKey historyKey(const QKeyEvent& key) {
    // Keypad and other modifier bits are masked out so they cannot spoil the exact comparisons
    // below. Alt and Meta stay in, so Ctrl+Alt+Z is not taken for undo.
    const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                                          Qt::AltModifier | Qt::MetaModifier);
    if (key.key() == Qt::Key_Z && held == Qt::ControlModifier)
        return HistoryKey::undo;
    if (key.key() == Qt::Key_Z && held == (Qt::ControlModifier | Qt::ShiftModifier))
        return HistoryKey::redo;
    if (key.key() == Qt::Key_Y && held == Qt::ControlModifier)
        return HistoryKey::redo;
    return HistoryKey::none;
}

} // namespace

void addHistoryShortcuts(QWidget* window, EditorModel& editor) {
    const auto add = [&](const QKeySequence& keys, void (EditorModel::*step)()) {
        auto* shortcut = new QShortcut(keys, window);
        // The editor is captured by reference and must outlive the window's shortcuts.
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [&editor, step] { (editor.*step)(); });
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_Z), &EditorModel::undo);
    add(QKeySequence(Qt::CTRL | Qt::Key_Y), &EditorModel::redo);
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &EditorModel::redo);
}

bool takeHistoryKey(QEvent* event, EditorModel& editor) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    // The cast holds because both event types let through above are delivered as QKeyEvent.
    const HistoryKey key = historyKey(*static_cast<QKeyEvent*>(event));
    if (key == HistoryKey::none)
        return false;
    // Accepting the override keeps the window's shortcut from running too;
    // the key then arrives as a key press, which runs the step once.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        if (key == HistoryKey::undo)
            editor.undo();
        else
            editor.redo();
    }
    return true;
}

} // namespace orv
