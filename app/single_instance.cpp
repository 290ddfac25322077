#include "app/single_instance.h"

#include "app/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QUrl>

namespace carvex {

SingleInstance::SingleInstance(const QString& directory)
    : m_lock(std::make_unique<QLockFile>(QDir(directory).filePath(kLockFileName))) {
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

QString SingleInstance::socketPath() const {
    return QFileInfo(m_lock->fileName()).absolutePath() + QStringLiteral("/carvex.socket");
}

void SingleInstance::listen(std::function<void(const QStringList& files)> arrived) {
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock: a socket file left by a copy that crashed is nobody's.
    QLocalServer::removeServer(socketPath());
    if (!m_server->listen(socketPath())) {
        return;  // a later start then says this window does not answer; this window works on
    }
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(),
                     [this, arrived = std::move(arrived)] {
                         while (QLocalSocket* socket = m_server->nextPendingConnection()) {
                             // One message: the file names, one a line, ended by an empty line.
                             QObject::connect(
                                 socket, &QLocalSocket::readyRead, socket, [socket, arrived] {
                                     const QByteArray waiting = socket->peek(1 << 20);
                                     if (!waiting.startsWith('\n') && !waiting.contains("\n\n")) {
                                         return;  // not all there yet
                                     }
                                     QStringList files;
                                     for (QByteArray line = socket->readLine(); line.size() > 1;
                                          line = socket->readLine()) {
                                         files << QUrl::fromPercentEncoding(line.chopped(1));
                                     }
                                     socket->disconnectFromServer();
                                     arrived(files);
                                 });
                             QObject::connect(socket, &QLocalSocket::disconnected, socket,
                                              &QObject::deleteLater);
                         }
                     });
}

bool SingleInstance::handOver(const QStringList& files, int timeoutMilliseconds) const {
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMilliseconds)) {
        return false;
    }
    QByteArray message;
    for (const QString& file : files) {
        // A name is absolute for the running copy, whose current folder is another.
        // Percent-encoded, so a name holding a line feed cannot end the message early.
        message += QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath()) + "\n";
    }
    socket.write(message + "\n");
    return socket.waitForBytesWritten(timeoutMilliseconds);
}

QString SingleInstance::DefaultDirectory() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const std::filesystem::path folder =
        PrivateRuntimeFolder(runtime.toStdString(), QDir::tempPath().toStdString());
    return QString::fromStdString(folder.string());
}

}  // namespace carvex
