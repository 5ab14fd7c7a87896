#pragma once

#include <QString>

namespace orv {

// The path that a bare name stands for in the program directory: the file of
// exactly that name, or else the one whose name equals it ignoring letter
// case (the first in byte order of several), or else the name itself, where
// a new file would be made. The same rule as the menu reader's lookup.
QString findInDirectory(const QString& directory, const QString& bareName);

// Whether `path` is a file the programs may read: a regular file (after
// following links) of at most kLargestFileRead bytes. A FIFO, a device, a
// directory or a larger file counts as missing, so that no hostile entry can
// hang or exhaust the program.
bool isReadableFile(const QString& path);

} // namespace orv
