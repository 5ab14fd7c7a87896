#pragma once

#include "disc/disc_tree.h"
#include "disc/volume_label.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace orv::disc {

struct ImageSettings {
    VolumeLabel label;
    // Every time in the image, files, folders and volume alike, so that the
    // same tree and time give the same bytes.
    std::time_t timestamp = 0;
};

enum class WriteStatus { written, failed, cancelled };

struct WriteResult {
    WriteStatus status = WriteStatus::failed;
    std::string problem; // when failed: why, as the end of a sentence
    std::uint64_t bytes = 0;
};

// Told how far the image is, `written` of `total` bytes; gives false to stop.
// It is called on the thread that writes.
using ImageProgress = std::function<bool(std::uint64_t written, std::uint64_t total)>;

// Writes an ISO 9660 image with Joliet and Rock Ridge names of `tree` to
// `target`: first to a temporary file beside it, which is synced and then
// renamed over the target. A file of the tree that is not, once written,
// what the walk saw (cut, grown, removed or rewritten meanwhile), or one the
// library reports it could not read whole, fails the write with a problem
// that names it. On failure or cancel the temporary file is removed and the
// target, old image or none, is as it was. Level 3 of the format lets a
// file larger than 4 GiB go on the disc in pieces.
WriteResult writeDiscImage(const DiscTree& tree, const ImageSettings& settings,
                           const std::string& target, const ImageProgress& progress);

} // namespace orv::disc
