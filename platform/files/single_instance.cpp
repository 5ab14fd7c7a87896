#include "platform/files/single_instance.h"

#include <QDir>

namespace orv {

SingleInstanceLock::SingleInstanceLock() = default;
SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::acquire(const QString& name, const QString& directory) {
    if (held())
        return true;
    auto lock =
        std::make_unique<QLockFile>(QDir(directory).filePath(name + QLatin1String(".lock")));
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    // Only a lock held by a live process means another instance; QLockFile
    // has already removed a lock whose process is gone.
    return lock->error() != QLockFile::LockFailedError;
}

bool SingleInstanceLock::held() const {
    return m_lock && m_lock->isLocked();
}

} // namespace orv
