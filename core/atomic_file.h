#pragma once

#include <string>
#include <string_view>

namespace orv {

// Replaces the file at `path` with `bytes` so that the old file survives any
// failure: the bytes go to a new file in the same directory, which is synced
// to disk and then renamed over the target. A replaced file keeps its
// permission bits; a new file gets 0666 without the bits of the process's
// file mode creation mask (see modeForNewFile).
// Returns false on any failure; the target is then untouched and no temporary
// file remains.
// `unsynced` skips the sync to disk; it exists only to measure what the sync costs.
enum class Durability { synced, unsynced };
bool replaceFileAtomically(const std::string& path, std::string_view bytes,
                           Durability durability = Durability::synced);

} // namespace orv
