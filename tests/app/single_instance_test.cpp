// The single-instance guard on its own: the socket a later start talks to.
#include "app/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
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

}  // namespace
}  // namespace rp58
