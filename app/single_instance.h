#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace carvex {

// Only one copy of the program runs for a user: the first holds a lock file named
// "SPGHmw178jrlS" in the user's runtime directory. A lock left behind by a copy that crashed
// (its process is gone), or one that names no process at all (empty or garbage), is stale and
// taken over.
class SingleInstance {
  public:
    explicit SingleInstance(const QString& directory = DefaultDirectory());

    // True when this is the only running copy; the lock is then held until destruction.
    bool acquire();

    static QString DefaultDirectory();

  private:
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace carvex
