// The single-instance guard on its own: the socket a later start talks to.
#include "app/single_instance.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstring>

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

}  // namespace
}  // namespace rp58
