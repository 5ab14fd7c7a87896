#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace orv {

// Tells the first running instance of a program from later ones, through a
// lock file "<name>.lock" in a directory that the caller chooses (the
// program directory keeps copies installed in different places apart).
// The lock is released when this object is destroyed; a lock left behind by
// a process that died does not block the next start.
class SingleInstanceLock {
  public:
    SingleInstanceLock();
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // False only when another running instance holds the lock. When the lock
    // file cannot be made at all (a read-only directory, a missing one), that
    // proves nothing about other instances: the answer is true and held()
    // stays false. `name` is a bare file name such as "Orvedit".
    bool acquire(const QString& name, const QString& directory);

    // Whether this object holds the lock now.
    bool held() const;

  private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace orv
