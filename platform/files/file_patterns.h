#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// Whether a file name fits a pattern in which "*" stands for any run of
// characters and "?" for one; every other character stands for itself
// ("[" included), and letter case does not count.
bool matchesFilePattern(const QString& name, const QString& pattern);

// The names (without directory) of the regular files in `directory` that fit
// `pattern`, sorted by name without regard to case; a link is listed when it
// leads to a regular file. Directories, FIFOs and devices never appear, even
// when their name fits. Empty when the directory cannot be read.
QStringList filesMatching(const QString& directory, const QString& pattern);

} // namespace orv
