// The single-instance guard on its own: the socket a later start talks to.
#include "app/single_instance.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QDir>
#include <cstring>
#include <functional>

#include "support/qt_test_app.h"

namespace rp58 {
namespace {

// Connects to `path`, sends `bytes` and closes.
void Send(const QString& path, const std::string& bytes) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.toLocal8Bit().constData(), sizeof addr.sun_path - 1);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  if (!bytes.empty()) {
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  ::close(fd);
}

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override { test::TestApp(); }
  QString Socket() const { return dir.filePath(QStringLiteral("tool.socket")); }
  QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, StaleSocketIsReplacedAndOnlyTheUserMayConnect) {
  // A socket file left behind by an instance that died.
  {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, Socket().toLocal8Bit().constData(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
  }
  SingleInstance first(QStringLiteral("tool"), dir.path());
  ASSERT_TRUE(first.Acquire());
  struct stat st {};
  ASSERT_EQ(::stat(Socket().toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
  Send(Socket(), "raise\n");
  EXPECT_TRUE(raised.wait(3000));
  first.StopListening();
  EXPECT_FALSE(QFile::exists(Socket()));
}

TEST_F(SingleInstanceTest, OnlyTheRaiseMessageRaises) {
  SingleInstance first(QStringLiteral("tool"), dir.path());
  ASSERT_TRUE(first.Acquire());
  QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
  Send(Socket(), "");               // connects and goes
  Send(Socket(), "hello there\n");  // not the message
  Send(Socket(), std::string(4096, 'r'));
  QTest::qWait(200);
  EXPECT_EQ(raised.count(), 0);
  // Then a later start, through the guard itself; the message may arrive
  // in pieces.
  SingleInstance second(QStringLiteral("tool"), dir.path());
  EXPECT_FALSE(second.Acquire());
  EXPECT_TRUE(raised.wait(3000));
  EXPECT_EQ(raised.count(), 1);
}

TEST_F(SingleInstanceTest, ALiveHolderKeepsTheLockADeadOneGivesItUp) {
  const QByteArray lock = QFile::encodeName(dir.filePath(QStringLiteral("tool.lock")));
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {  // another instance: holds the lock until killed
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT, 0600);
    const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
    [[maybe_unused]] const ssize_t n = ::write(ready[1], &ok, 1);
    for (;;) ::pause();
  }
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  {
    SingleInstance second(QStringLiteral("tool"), dir.path());
    EXPECT_FALSE(second.Acquire());
  }
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // The file is still there; its lock went with the process.
  ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(lock)));
  SingleInstance next(QStringLiteral("tool"), dir.path());
  EXPECT_TRUE(next.Acquire());
  EXPECT_TRUE(QFile::exists(Socket()));
}


// Without XDG_RUNTIME_DIR the lock and the socket live in a folder of the
// user's own under the temporary directory; one that another user (or a
// link, or loose permissions) could control turns the guard off instead of
// deciding whether the tool starts.
TEST_F(SingleInstanceTest, FallbackFolderIsTheUsersOwn) {
  const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray oldTmp = qgetenv("TMPDIR");
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QFile::encodeName(dir.path()));
  const QString folder = dir.filePath(QStringLiteral("rp58win-%1").arg(::geteuid()));
  const QByteArray native = QFile::encodeName(folder);
  struct Case {
    const char* name;
    std::function<void()> plant;  // what is there before the start
    bool guarded;
  };
  const Case cases[] = {
      {"made by the tool", [] {}, true},
      {"made earlier by the tool", [&] { ASSERT_EQ(::mkdir(native.constData(), 0700), 0); }, true},
      {"open to others", [&] { ASSERT_EQ(::mkdir(native.constData(), 0700), 0);
                               ASSERT_EQ(::chmod(native.constData(), 0755), 0); }, false},
      {"a link to a folder", [&] {
         ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
         ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("elsewhere"))).constData(), 0700), 0);
         ASSERT_EQ(::symlink("elsewhere", native.constData()), 0); }, false},
      {"a file", [&] { QFile f(folder); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }, false},
      {"another user's (as root only)", [&] {
         ASSERT_EQ(::mkdir(native.constData(), 0700), 0);
         ASSERT_EQ(::chown(native.constData(), 4242, 4242), 0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name).find("root") != std::string::npos && ::geteuid() != 0) continue;
    QFile::remove(folder);
    QDir(folder).removeRecursively();
    QDir(dir.filePath(QStringLiteral("elsewhere"))).removeRecursively();
    c.plant();
    SingleInstance guard(QStringLiteral("tool"));
    EXPECT_EQ(guard.Directory(), folder);
    EXPECT_TRUE(guard.Acquire());
    EXPECT_EQ(guard.Problem().isEmpty(), c.guarded);
    EXPECT_EQ(QFile::exists(folder + QStringLiteral("/tool.socket")), c.guarded);
    if (c.guarded) {
      struct stat st {};
      ASSERT_EQ(::lstat(native.constData(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u);
      SingleInstance second(QStringLiteral("tool"));
      EXPECT_FALSE(second.Acquire());
    }
  }
  if (oldRuntime.isEmpty()) qunsetenv("XDG_RUNTIME_DIR"); else qputenv("XDG_RUNTIME_DIR", oldRuntime);
  if (oldTmp.isEmpty()) qunsetenv("TMPDIR"); else qputenv("TMPDIR", oldTmp);
}

// A peer that connects and sends nothing (or half the message) is dropped
// after the idle time.
TEST_F(SingleInstanceTest, IdleConnectionsAreDropped) {
  SingleInstance first(QStringLiteral("tool"), dir.path());
  first.SetIdleTimeout(100);
  ASSERT_TRUE(first.Acquire());
  for (const std::string sent : {"", "rai"}) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, Socket().toLocal8Bit().constData(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    if (!sent.empty()) {
      ASSERT_EQ(::write(fd, sent.data(), sent.size()), ssize_t(sent.size()));
    }
    bool closed = false;
    for (int i = 0; i < 300 && !closed; ++i) {
      QTest::qWait(10);
      pollfd p{fd, POLLIN, 0};
      char c = 0;
      closed = ::poll(&p, 1, 0) == 1 && ::recv(fd, &c, 1, MSG_DONTWAIT) == 0;
    }
    EXPECT_TRUE(closed) << "after \"" << sent << "\"";
    ::close(fd);
  }
}

// With the descriptor table full an accept fails while the peer stays in
// the backlog: the socket is then left unwatched for a while (no busy
// loop), and the peer is taken once descriptors are free again.
TEST_F(SingleInstanceTest, AcceptFailuresBackOff) {
  SingleInstance first(QStringLiteral("tool"), dir.path());
  ASSERT_TRUE(first.Acquire());
  QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
  const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, Socket().toLocal8Bit().constData(), sizeof addr.sun_path - 1);
  ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::write(client, "raise\n", 6), 6);
  // Not paused yet. (This first call also lets UndefinedBehaviorSanitizer
  // check the notifier's type now: its check needs a pipe, which a full
  // descriptor table would refuse.)
  EXPECT_FALSE(first.AcceptPaused());
  // Fill the table under a low limit.
  rlimit low = old;
  low.rlim_cur = static_cast<rlim_t>(client + 16);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> filler;
  for (int fd; (fd = ::dup(client)) >= 0;) filler.push_back(fd);
  ASSERT_EQ(errno, EMFILE);
  for (int i = 0; i < 100 && !first.AcceptPaused(); ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(first.AcceptPaused());
  EXPECT_EQ(raised.count(), 0);
  for (const int fd : filler) ::close(fd);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &old), 0);
  EXPECT_TRUE(raised.wait(3000));
  EXPECT_FALSE(first.AcceptPaused());
  ::close(client);
}

}  // namespace
}  // namespace rp58
