#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace carvex {

// Only one copy of the program runs for a user: the first holds the lock file kLockFileName in
// the user's private runtime folder. A lock left behind by a copy that crashed
// (its process is gone), or one that names no process at all (empty or garbage), is stale and
// taken over.
class SingleInstance {
  public:
    static constexpr const char* kLockFileName = "carvex.lock";

    explicit SingleInstance(const QString& directory = DefaultDirectory());

    // True when this is the only running copy; the lock is then held until destruction.
    bool acquire();

    // For the running copy: listens on a local socket in the same folder (the user's own) and
    // calls `arrived` with the files a later start hands over (perhaps none: bring the window
    // to the front).
    void listen(std::function<void(const QStringList& files)> arrived);
    // For a later start: hands the files to the running copy; false when it cannot be reached.
    bool handOver(const QStringList& files, int timeoutMilliseconds = 3000) const;

    // The user's private folder for the lock and the socket, or empty when there is none.
    static QString DefaultDirectory();

  private:
    QString socketPath() const;

    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

}  // namespace carvex
