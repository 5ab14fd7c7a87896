/*
 * Keeps the snapshots in a deque with m_current as the place shown; undo and redo only move that
 * index. The pointers they return lead into the deque, so they must not be used after start or
 * record, which may drop the snapshot.
 */
#include "editor/history/menu_history.h"

#include <utility>

namespace orv {

MenuHistory::MenuHistory(std::size_t maxSteps, std::size_t maxBytes)
    : m_maxSteps(maxSteps < 1 ? 1 : maxSteps), m_maxBytes(maxBytes) {}

void MenuHistory::start(MenuSnapshot snapshot) {
    m_snapshots.clear();
    m_bytes = snapshotBytes(snapshot);
    m_snapshots.push_back(std::move(snapshot));
    m_current = 0;
}

bool MenuHistory::record(MenuSnapshot snapshot) {
    if (!started() || snapshot == m_snapshots[m_current])
        return false;
    while (canRedo()) {
        m_bytes -= snapshotBytes(m_snapshots.back());
        m_snapshots.pop_back();
    }
    m_bytes += snapshotBytes(snapshot);
    m_snapshots.push_back(std::move(snapshot));
    m_current = m_snapshots.size() - 1;
    // With 100 steps, 101 snapshots stay. The byte limit stops at two, so dropOldest always finds
    // m_current at 1 or more and cannot take it below zero.
    while (m_snapshots.size() > m_maxSteps + 1 || (m_bytes > m_maxBytes && m_snapshots.size() > 2))
        dropOldest();
    return true;
}

const MenuSnapshot* MenuHistory::undo() {
    if (!canUndo())
        return nullptr;
    --m_current;
    return &m_snapshots[m_current];
}

const MenuSnapshot* MenuHistory::redo() {
    if (!canRedo())
        return nullptr;
    ++m_current;
    return &m_snapshots[m_current];
}

const MenuSnapshot* MenuHistory::current() const {
    return started() ? &m_snapshots[m_current] : nullptr;
}

void MenuHistory::dropOldest() {
    m_bytes -= snapshotBytes(m_snapshots.front());
    m_snapshots.pop_front();
    --m_current;
}

} // namespace orv
