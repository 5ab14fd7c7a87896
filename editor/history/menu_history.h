#pragma once

#include "editor/history/menu_snapshot.h"

#include <cstddef>
#include <deque>

namespace orv {

// The author's steps back and forth through a menu: a list of snapshots, each
// taken after a step, and the one the editor shows now. A new step drops
// every step that had been undone. The oldest steps are dropped when there
// are more than `maxSteps`, or when the snapshots together take more than
// `maxBytes` (a menu with very long descriptions); one step back is always
// kept.
class MenuHistory {
  public:
    static constexpr std::size_t kDefaultSteps = 100;
    static constexpr std::size_t kDefaultBytes = std::size_t{64} << 20;

    explicit MenuHistory(std::size_t maxSteps = kDefaultSteps,
                         std::size_t maxBytes = kDefaultBytes);

    // Forgets every step; `snapshot` is the menu as it stands.
    void start(MenuSnapshot snapshot);
    // Adds the menu as it stands after a step, unless it equals the snapshot
    // shown now: a step that changed nothing adds nothing. Returns whether a
    // step was added. Does nothing before start().
    bool record(MenuSnapshot snapshot);

    bool started() const { return !m_snapshots.empty(); }
    bool canUndo() const { return m_current > 0; }
    bool canRedo() const { return m_current + 1 < m_snapshots.size(); }
    // Moves one step back or forward and returns the snapshot to show; null
    // when there is none.
    const MenuSnapshot* undo();
    const MenuSnapshot* redo();

    // The snapshot shown now; null before start().
    const MenuSnapshot* current() const;
    std::size_t undoSteps() const { return m_current; }
    std::size_t redoSteps() const { return started() ? m_snapshots.size() - 1 - m_current : 0; }
    std::size_t bytes() const { return m_bytes; }

  private:
    void dropOldest();

    std::size_t m_maxSteps;
    std::size_t m_maxBytes;
    std::deque<MenuSnapshot> m_snapshots;
    std::size_t m_current = 0;
    std::size_t m_bytes = 0;
};

} // namespace orv
