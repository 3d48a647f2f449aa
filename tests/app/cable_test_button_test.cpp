// The COM-port dialog's Test button on a pseudo-terminal whose far end
// echoes every byte, as the programming cable does.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <atomic>
#include <fstream>
#include <thread>

#include "support/scripted_prompter.h"
#include "support/test_support.h"
#include "base/command_ids.h"
#include "app/crp58_app.h"
#include "app/main_frame.h"
#include "pseudo_terminal.h"
#include "support/qt_test_app.h"

namespace rp58 {
namespace {

// Returns every byte that arrives on the master, until stopped.
class EchoCable {
 public:
  explicit EchoCable(int master) : master_(master), thread_([this] { Run(); }) {}
  ~EchoCable() {
    stop_ = true;
    thread_.join();
  }

 private:
  void Run() {
    unsigned char buf[256];
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 20) != 1) continue;
      const ssize_t n = ::read(master_, buf, sizeof buf);
      if (n > 0) [[maybe_unused]]
        const ssize_t w = ::write(master_, buf, static_cast<size_t>(n));
    }
  }
  int master_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(CableTestButton, EchoingCableWorks) {
  test::TestApp();
  test::TempDir work, program, runtime;
  const QString oldCwd = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(work.path()));
  PseudoTerminal pty;
  ASSERT_TRUE(pty.Open());
  // COM1 (opened at start-up) is a device that does not exist; COM2 is the cable.
  std::ofstream(work / "RP58Win.ini")
      << "[Devices]\nCOM1=" << work.path() << "/none\nCOM2=" << pty.SlavePath() << "\n";
  test::ScriptedPrompter prompter;
  StartOptions o;
  o.workingDirectory = QString::fromStdString(work.path());
  o.programDirectory = QString::fromStdString(program.path());
  o.runtimeDirectory = QString::fromStdString(runtime.path());
  o.prompter = &prompter;
  {
    CRP58App app(o);
    ASSERT_TRUE(app.InitInstance());
    EchoCable cable(pty.Master());
    QString line;
    test::OnModal(QStringLiteral("174"), [&line](QWidget* dlg) {
      dlg->findChild<QRadioButton*>("3602")->click();
      dlg->findChild<QPushButton*>("test")->click();
      line = dlg->findChild<QLabel*>("testResult")->text();
      dlg->findChild<QPushButton*>("2")->click();
    });
    app.MainFrame()->RunCommand(cmd::kConfigure);
    EXPECT_EQ(line.toStdString(),
              "COM2 (" + pty.SlavePath() + ")：电缆正常；打开电台电源来测试电台。");
    app.ExitInstance();
  }
  QDir::setCurrent(oldCwd);
}

}  // namespace
}  // namespace rp58
