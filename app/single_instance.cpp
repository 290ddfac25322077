#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    if (m_lock->tryLock(0)) {
        return true;
    }
    // A lock file that names no process (empty, garbage, cut short by a full disk) would
    // otherwise block every start for good; one that names a process gone is stale already.
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock->error() == QLockFile::LockFailedError &&
        !m_lock->getLockInfo(&pid, &host, &application)) {
        QFile::remove(m_lock->fileName());
        return m_lock->tryLock(0);
    }
    return false;
}

QString SingleInstance::DefaultDirectory() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace carvex
