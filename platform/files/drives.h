#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace orv {

// Drive letters on a system that has none. The mounted volumes become
// drives: the root file system "C:", the others "D:", "E:", ... in the order
// of their mount points, so the same machine always gives the same letters.
// Paths go both ways between the native form ("/media/cd/setup") and the
// drive-letter form that menus and commands use ("D:\setup"); a drive's root
// is "D:\", every other directory has no "\" at its end.
struct Drive {
    QString letter;    // "C:"
    QString mountPath; // native, "/" or "/media/cd"
    QString label;     // the volume's name, shown after the letter; may be empty
};

class DriveTable {
  public:
    // The volumes mounted now. Pseudo file systems and mounts that are not
    // directories are left out; at most the 24 letters C: to Z: are given.
    static DriveTable mounted();
    // A table of the given drives, for tests; the first is drive C.
    explicit DriveTable(QVector<Drive> drives);

    const QVector<Drive>& drives() const { return m_drives; }

    // The drive that holds a native path: the one with the longest mount
    // path that contains it. Nothing for a relative path or an empty table.
    std::optional<Drive> driveOf(const QString& nativePath) const;
    // The drive of a letter such as "D:" or "d:\"; nothing for an unknown one.
    std::optional<Drive> driveForLetter(const QString& letter) const;

    // "/media/cd/setup" -> "D:\setup", "/media/cd" -> "D:\"; the native path
    // unchanged when no drive holds it.
    QString drivePath(const QString& nativePath) const;
    // "D:\setup" -> "/media/cd/setup"; nothing for an unknown letter or a
    // path that is not in drive-letter form.
    std::optional<QString> nativePath(const QString& drivePath) const;

    // Whether a drive answers now: its root can be listed.
    static bool answers(const Drive& drive);

    // This table with the CD root as a drive of its own, after the volumes,
    // whose letters stay as they are; it is labelled with the root folder's
    // name. A root that is a volume's mount path is that volume's drive.
    // With every letter taken, the last volume gives way to the CD root.
    DriveTable withCdRoot(const QString& nativeRoot) const;
    // The CD root's drive, once withCdRoot has given it one.
    std::optional<Drive> cdDrive() const;

  private:
    QVector<Drive> m_drives;
    QString m_cdLetter;
};

} // namespace orv
