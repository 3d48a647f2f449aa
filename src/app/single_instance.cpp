#include "app/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace rp58 {
namespace {

constexpr char kRaise[] = "raise\n";
constexpr int kConnectTimeoutMs = 1000;
constexpr std::size_t kMaxMessage = 64;  // "raise\n", with room to spare

// The socket address of `path`; false when the path does not fit.
bool AddressOf(const QString& path, sockaddr_un& addr) {
  const QByteArray native = QFile::encodeName(path);
  addr = {};
  addr.sun_family = AF_UNIX;
  if (native.size() >= static_cast<qsizetype>(sizeof addr.sun_path)) return false;
  std::memcpy(addr.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
  return true;
}

// Tells the instance listening at `path` to raise its window.
void AskToRaise(const QString& path) {
  sockaddr_un addr;
  if (!AddressOf(path, addr)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  if (!connected && (errno == EINPROGRESS || errno == EAGAIN)) {
    // A full backlog: wait a while for the first instance to accept.
    pollfd p{fd, POLLOUT, 0};
    int err = 0;
    socklen_t len = sizeof err;
    connected = ::poll(&p, 1, kConnectTimeoutMs) == 1 &&
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
  }
  if (connected) {
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, kConnectTimeoutMs) == 1) {
      [[maybe_unused]] const ssize_t n = ::send(fd, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL);
    }
  }
  ::close(fd);
}

// Makes `path` (mode 0700) unless it exists, then checks that it is a
// folder, not a link, owned by this user and closed to everyone else: in a
// shared temporary directory anyone could have made it first.
bool PrivateFolder(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) return false;
  struct stat st {};
  return ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace

SingleInstance::SingleInstance(QString name, QString directory, QObject* parent)
    : QObject(parent), name_(std::move(name)), directory_(std::move(directory)) {
  // With XDG_RUNTIME_DIR, Qt checks the folder it names (the user's, 0700).
  if (directory_.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    directory_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (directory_.isEmpty()) {
    directory_ = QDir(QDir::tempPath()).filePath(QStringLiteral("rp58win-%1").arg(::geteuid()));
    ownFolder_ = true;
  }
}

SingleInstance::~SingleInstance() {
  StopListening();
  // The file stays: removing a file another start may be about to lock
  // would let two instances hold locks on different files.
  if (lockFd_ >= 0) ::close(lockFd_);
}

QString SingleInstance::SocketPath() const {
  return QDir(directory_).filePath(name_ + QStringLiteral(".socket"));
}

bool SingleInstance::Acquire() {
  if (ownFolder_) {
    if (!PrivateFolder(directory_)) {
      // Another user's folder (or a link) must not decide whether the tool
      // starts: run without the guard, and say so.
      problem_ = directory_;
      return true;
    }
  } else {
    QDir().mkpath(directory_);
  }
  const QByteArray path = QFile::encodeName(QDir(directory_).filePath(name_ + QStringLiteral(".lock")));
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A lock that cannot be made at all (no such or no writable directory)
  // must not keep the tool from starting: run without the guard.
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool heldByAnother = errno == EWOULDBLOCK;
    ::close(fd);
    if (!heldByAnother) return true;
    AskToRaise(SocketPath());
    return false;
  }
  lockFd_ = fd;
  Listen();
  return true;
}

void SingleInstance::Listen() {
  sockaddr_un addr;
  if (!AddressOf(SocketPath(), addr)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  ::unlink(addr.sun_path);  // we hold the lock: any socket there is stale
  // Only this user may connect (the runtime directory is the user's alone
  // as well).
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::chmod(addr.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    return;
  }
  listenFd_ = fd;
  listener_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(listener_.get(), &QSocketNotifier::activated, this, &SingleInstance::AcceptPending);
  // Made now, not when the descriptors have run out.
  resumeAccept_ = std::make_unique<QTimer>();
  resumeAccept_->setSingleShot(true);
  connect(resumeAccept_.get(), &QTimer::timeout, this, [this] {
    if (listener_) listener_->setEnabled(true);
  });
}

bool SingleInstance::AcceptPaused() const { return listener_ && !listener_->isEnabled(); }

void SingleInstance::AcceptPending() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        // The peer stays in the backlog and the socket stays readable: left
        // watched, it would wake the loop at once, again and again.
        listener_->setEnabled(false);
        resumeAccept_->start(kAcceptBackOffMs);
      }
      return;
    }
    Connection& c = connections_[fd];
    c.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(c.notifier.get(), &QSocketNotifier::activated, this, [this, fd] { ReadFrom(fd); });
    c.idle = std::make_unique<QTimer>();
    c.idle->setSingleShot(true);
    connect(c.idle.get(), &QTimer::timeout, this, [this, fd] { Close(fd); });
    c.idle->start(idleTimeoutMs_);
  }
}

void SingleInstance::ReadFrom(int fd) {
  auto it = connections_.find(fd);
  if (it == connections_.end()) return;
  char buf[kMaxMessage];
  const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (n > 0) it->second.received.append(buf, static_cast<std::size_t>(n));
  const std::string& got = it->second.received;
  const bool raise = got.rfind("raise", 0) == 0;
  // One message per connection: done once it is whole, the peer has gone,
  // or what came cannot be the message.
  if (raise || n <= 0 || got.size() >= kMaxMessage || std::string("raise").rfind(got, 0) != 0) {
    Close(fd);
    if (raise) emit RaiseRequested();
  }
}

void SingleInstance::Close(int fd) {
  const auto it = connections_.find(fd);
  if (it == connections_.end()) return;
  // Its notifier may be the one reporting: off now, deleted later, and off
  // before the descriptor closes.
  it->second.notifier->setEnabled(false);
  it->second.notifier.release()->deleteLater();
  it->second.idle->stop();
  it->second.idle.release()->deleteLater();
  connections_.erase(it);
  ::close(fd);
}

void SingleInstance::StopListening() {
  while (!connections_.empty()) Close(connections_.begin()->first);
  if (listenFd_ >= 0) {
    resumeAccept_.reset();
    listener_.reset();
    ::close(listenFd_);
    listenFd_ = -1;
    QFile::remove(SocketPath());
  }
}

}  // namespace rp58
