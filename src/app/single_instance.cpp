#include "app/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace rp58 {
namespace {

constexpr char kRaise[] = "raise\n";
constexpr int kConnectTimeoutMs = 1000;

}  // namespace

SingleInstance::SingleInstance(QString name, QString directory, QObject* parent)
    : QObject(parent), name_(std::move(name)), directory_(std::move(directory)) {
  if (directory_.isEmpty())
    directory_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (directory_.isEmpty()) directory_ = QDir::tempPath();
}

SingleInstance::~SingleInstance() { StopListening(); }

QString SingleInstance::SocketPath() const {
  return QDir(directory_).filePath(name_ + QStringLiteral(".socket"));
}

bool SingleInstance::Acquire() {
  QDir().mkpath(directory_);
  lock_ = std::make_unique<QLockFile>(QDir(directory_).filePath(name_ + QStringLiteral(".lock")));
  // A lock left by a process that died is taken over (QLockFile checks the
  // owner's process id).
  if (!lock_->tryLock(0)) {
    const bool heldByAnother = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    // A lock that cannot be made at all (no such or no writable directory)
    // must not keep the tool from starting: run without the guard.
    if (!heldByAnother) return true;
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (socket.waitForConnected(kConnectTimeoutMs)) {
      socket.write(kRaise);
      socket.waitForBytesWritten(kConnectTimeoutMs);
      socket.disconnectFromServer();
    }
    return false;
  }
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(SocketPath());  // we hold the lock: any socket there is stale
  server_->listen(SocketPath());
  connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      connect(s, &QLocalSocket::readyRead, this, [this, s] {
        if (s->readAll().startsWith("raise")) emit RaiseRequested();
      });
    }
  });
  return true;
}

void SingleInstance::StopListening() {
  if (server_) {
    server_->close();
    server_.reset();
  }
}

}  // namespace rp58
