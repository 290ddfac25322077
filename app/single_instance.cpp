#include "app/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace carvex {

SingleInstance::SingleInstance(const QString& directory)
    : m_lock(
          std::make_unique<QLockFile>(QDir(directory).filePath(QStringLiteral("SPGHmw178jrlS")))) {
    // A lock is stale only when its process is gone, never because it is old.
    m_lock->setStaleLockTime(0);
}

bool SingleInstance::acquire() {
    QDir().mkpath(QFileInfo(m_lock->fileName()).absolutePath());
    return m_lock->tryLock(0);
}

QString SingleInstance::DefaultDirectory() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace carvex
