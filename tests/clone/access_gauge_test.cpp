// The progress window on the offscreen platform: its worker on a thread
// against the virtual radio on a pty, the posted messages, the cancel
// sequence, and the boxes answered by a scripted prompter on the GUI thread.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>

#include "support/qt_test_app.h"
#include "clone/access_gauge_dlg.h"
#include "base/string_table.h"
#include "support/transfer_fixture.h"

namespace rp58 {
namespace {

using Dlg = CAccessGaugeDlg;

// Answers from a script and notes any box asked off the GUI thread.
class GuiPrompter : public test::ScriptedPrompter {
 public:
  // Stays 0 as long as the boxes are asked on the GUI thread, the only one where Qt allows
  // widgets.
  int offGuiThread = 0;
  void ShowMessage(int id, const std::string& arg, MessageIcon icon) override {
    Check();
    ScriptedPrompter::ShowMessage(id, arg, icon);
  }
  bool AskYesNo(int id, const std::string& arg) override {
    Check();
    return ScriptedPrompter::AskYesNo(id, arg);
  }
  bool AskYesNoDefaultNo(int id, const std::string& arg) override {
    Check();
    return ScriptedPrompter::AskYesNoDefaultNo(id, arg);
  }
  bool AskOkCancel(int id, const std::string& arg, MessageIcon icon) override {
    Check();
    return ScriptedPrompter::AskOkCancel(id, arg, icon);
  }

 private:
  // Runs before the answer is given, so a box from the wrong thread is counted even when its
  // answer is right. The thread that owns the application object is the GUI thread.
  void Check() {
    if (QThread::currentThread() != test::TestApp().thread()) ++offGuiThread;
  }
};

class AccessGauge : public testing::TransferFixture {
 protected:
  // Qt needs its application object before the first widget, so it is created before a test body
  // can build a dialog.
  AccessGauge() { test::TestApp(); }

  // Runs the window modally; a run that would hang is cancelled after 20 s.
  int Exec(Dlg& dlg) {
    // The signal comes after the window has handled a message, so label and title are read here
    // with their new text. For kSetRange, w is the maximum, 424 for an upload.
    QObject::connect(&dlg, &Dlg::GaugeMessageHandled, [&](Dlg::GaugeMessage id, int w, int) {
      if (id == Dlg::GaugeMessage::kSetPos) ++positions;
      if (id == Dlg::GaugeMessage::kStatus) statuses << dlg.Status()->text();
      if (id == Dlg::GaugeMessage::kTitle) titles << dlg.windowTitle();
      if (id == Dlg::GaugeMessage::kSetRange) ranges << w;
    });
    // Bound to the dialog, so the timer is dropped with it when the run ends sooner.
    QTimer::singleShot(20000, &dlg, [&] {
      ADD_FAILURE() << "the transfer did not end";
      dlg.reject();
    });
    return dlg.exec();
  }
  void Mode(Dlg& dlg, TransferMode mode) {
    dlg.SetTransferMode(mode, Job(), gui);
  }

  GuiPrompter gui;
  int positions = 0;
  QStringList statuses, titles;
  QList<int> ranges;
};

TEST_F(AccessGauge, UploadShowsEveryStepAndClosesWithOk) {
  StartRadio();
  Dlg dlg;
  Mode(dlg, TransferMode::kUpload);
  EXPECT_EQ(dlg.windowTitle(), "Access Gauge");
  EXPECT_EQ(Exec(dlg), QDialog::Accepted);
  EXPECT_TRUE(dlg.WorkerResult());
  EXPECT_FALSE(dlg.Cancelled());
  EXPECT_EQ(titles, QStringList{"读取功能"});
  // One range message, then one position per step: 2 for the header and 422 for the image bytes.
  EXPECT_EQ(ranges, QList<int>{424});
  EXPECT_EQ(positions, 424);
  ASSERT_NE(dlg.Bar(), nullptr);
  EXPECT_EQ(dlg.Bar()->objectName(), "100");
  // QRect counts both corners as inside, so the bar is 270 wide (299 - 30 + 1) and 20 high (99 -
  // 80 + 1).
  EXPECT_EQ(dlg.Bar()->geometry(), QRect(QPoint(30, 80), QPoint(299, 99)));
  EXPECT_EQ(dlg.Bar()->maximum(), 424);
  EXPECT_EQ(dlg.Bar()->value(), 424);
  EXPECT_EQ(dlg.ProgressInfo()->text(), "已传送 424/424 字节  剩余约 0.0 秒");
  EXPECT_EQ(statuses, (QStringList{"将设备关闭并重新开启", "请等待"}));
  EXPECT_EQ(gui.log, std::vector<std::string>{test::Msg(sid::kReadComplete)});
  EXPECT_EQ(gui.offGuiThread, 0);
  EXPECT_EQ(doc.Data().RawImage(), radioImage);
  // A finished read gives the document a new content, so the file name it had before is dropped; a
  // cancelled one keeps it.
  EXPECT_EQ(doc.FileName(), kUntitled);
  EXPECT_EQ(Dlg::Current(), nullptr);
}

TEST_F(AccessGauge, NoRadioWaitsUntilEscCancelsAndEnterDoesNothing) {
  StartRadio({}, /*serve=*/false);
  const RadioImage before = doc.Data().RawImage();
  Dlg dlg;
  Mode(dlg, TransferMode::kUpload);
  QObject::connect(&dlg, &Dlg::GaugeMessageHandled, [&](Dlg::GaugeMessage id, int w, int) {
    // For a status message w is the string id, so the keys are pressed only once the worker is
    // waiting for the radio.
    if (id != Dlg::GaugeMessage::kStatus || w != sid::kPowerCycle) return;
    QTimer::singleShot(0, &dlg, [&] {
      // In a QDialog, Enter normally presses the default button; here that must not cancel a
      // running transfer.
      QTest::keyClick(&dlg, Qt::Key_Return);
      QTest::keyClick(dlg.CancelButton(), Qt::Key_Enter);
      EXPECT_TRUE(dlg.isVisible());
      QTest::keyClick(&dlg, Qt::Key_Escape);
    });
  });
  EXPECT_EQ(Exec(dlg), QDialog::Rejected);
  EXPECT_TRUE(dlg.Cancelled());
  EXPECT_FALSE(dlg.WorkerResult());
  EXPECT_TRUE(gui.log.empty());
  EXPECT_EQ(doc.Data().RawImage(), before);
  EXPECT_EQ(doc.FileName(), "/tmp/mine.P58");
  EXPECT_EQ(dlg.ProgressInfo()->text(), "已传送 0/424 字节");
}

TEST_F(AccessGauge, SilentRadioAddsTheNoAnswerHintAndTheWaitGoesOn) {
  StartRadio({}, /*serve=*/false);
  Dlg dlg;
  Mode(dlg, TransferMode::kUpload);
  bool hiddenAtFirst = false, shownLater = false;
  QObject::connect(&dlg, &Dlg::GaugeMessageHandled, [&](Dlg::GaugeMessage id, int w, int) {
    if (id != Dlg::GaugeMessage::kStatus || w != sid::kPowerCycle) return;
    QTimer::singleShot(600, &dlg, [&] {
      hiddenAtFirst = dlg.NoAnswerHint()->isHidden();
      dlg.Activity().Backdate(kNoAnswerHintMs);  // as if ten seconds had passed
      // Gives the window time to notice the shifted clock; the two waits together stay far below
      // the 20 s limit of Exec.
      QTimer::singleShot(700, &dlg, [&] {
        shownLater = dlg.NoAnswerHint()->isVisible() && dlg.isVisible();
        // Readable: clear of the bar and the button, whole inside the window.
        const QRect hint = dlg.NoAnswerHint()->geometry();
        EXPECT_FALSE(hint.intersects(dlg.Bar()->geometry()));
        EXPECT_FALSE(hint.intersects(dlg.findChild<QWidget*>(QString::number(Dlg::kCancelId))->geometry()));
        EXPECT_TRUE(dlg.rect().contains(hint));
        // heightForWidth is the height the wrapped text needs at this width; a lower label would
        // cut off its last line.
        EXPECT_GE(hint.height(), dlg.NoAnswerHint()->heightForWidth(hint.width()));
        QTest::keyClick(&dlg, Qt::Key_Escape);
      });
    });
  });
  EXPECT_EQ(Exec(dlg), QDialog::Rejected);  // only the user's cancel ended the wait
  EXPECT_TRUE(hiddenAtFirst);
  EXPECT_TRUE(shownLater);
  EXPECT_EQ(dlg.NoAnswerHint()->text().toStdString(), FormatString(sid::kNoAnswerHint));
  EXPECT_EQ(dlg.Status()->text().toStdString(), FormatString(sid::kPowerCycle));
}

TEST_F(AccessGauge, WindowClosesOnlyAfterTheWorkerHasEnded) {
  std::atomic<bool> returned{false};
  Dlg dlg;
  dlg.SetWorker(
      [&](TransferSink& sink, WorkerPrompter&) {
        while (!sink.CancelRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A worker in the middle of a 505 ms read sees the request late.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Done goes out before the flag is set, so a window that closed on this message alone
        // could find the flag still false.
        sink.Done();
        returned = true;
        return false;
      },
      gui);
  bool endedAtClose = false;
  QObject::connect(&dlg, &QDialog::finished, [&] { endedAtClose = returned.load(); });
  QTimer::singleShot(20, &dlg, [&] {
    QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dlg.CancelButton()->isEnabled());  // the click was taken
    EXPECT_TRUE(dlg.isVisible());
  });
  EXPECT_EQ(Exec(dlg), QDialog::Rejected);
  EXPECT_TRUE(endedAtClose);
}

TEST_F(AccessGauge, CancelBeforeTheFirstCheckIsKept) {
  std::atomic<bool> clicked{false};
  // A plain bool is enough: the worker writes it, and the test reads it after exec has returned,
  // when the worker has ended.
  bool seen = false;
  Dlg dlg;
  dlg.SetWorker(
      [&](TransferSink& sink, WorkerPrompter&) {
        // Still opening the port while the user clicks.
        while (!clicked) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        seen = sink.CancelRequested();
        const bool again = sink.CancelRequested();  // consumed by the first check
        sink.Done();
        return again;
      },
      gui);
  QTimer::singleShot(0, &dlg, [&] {
    // The click is handled before click() returns, so the request is in place when the flag lets
    // the worker go on.
    dlg.CancelButton()->click();
    clicked = true;
  });
  EXPECT_EQ(Exec(dlg), QDialog::Rejected);
  EXPECT_TRUE(seen);
  // The worker returned its second check, so false here shows that one click gives one request.
  EXPECT_FALSE(dlg.WorkerResult());
}

TEST_F(AccessGauge, PortThatDoesNotOpenClosesAtOnce) {
  job.devices.SetDevice(1, "/nonexistent/ttyRP58");
  Dlg dlg;
  Mode(dlg, TransferMode::kUpload);
  // A failure is not a cancel: the dialog ends as Accepted, and the box tells the user what went
  // wrong.
  EXPECT_EQ(Exec(dlg), QDialog::Accepted);
  ASSERT_EQ(gui.log.size(), 1u);
  const std::string& box = gui.log[0];
  // A search by rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(box.rfind(test::Msg(sid::kPortNoDevice), 0), 0u) << box;  // no such device
  EXPECT_NE(box.find("/nonexistent/ttyRP58"), std::string::npos) << box;
  // "串口错误" with the reason line under it.
  EXPECT_EQ(FormatString(sid::kPortNoDevice, "x").rfind("串口错误\r\nx：", 0), 0u);
  EXPECT_EQ(dlg.Bar(), nullptr);
  EXPECT_TRUE(titles.isEmpty());
  EXPECT_EQ(doc.FileName(), "/tmp/mine.P58");
}

TEST_F(AccessGauge, RetryShowsItsNumberAndTheBarStaysFull) {
  RadioSimOptions o;
  // The radio falls silent after 100 image bytes. The steps of that attempt are not taken back, so
  // more than 424 positions arrive and the bar must hold at its maximum.
  o.silenceAfter = 100;
  StartRadio(o);
  Dlg dlg;
  Mode(dlg, TransferMode::kUpload);
  EXPECT_EQ(Exec(dlg), QDialog::Accepted);
  EXPECT_TRUE(statuses.contains("重试 1")) << statuses.join('|').toStdString();
  EXPECT_GT(positions, 424);
  EXPECT_EQ(dlg.Bar()->value(), 424);
  EXPECT_EQ(doc.Data().RawImage(), radioImage);
}

TEST_F(AccessGauge, DownloadAsksAboutAMismatchOnTheGuiThread) {
  RadioSimOptions o;
  o.identity = std::array<std::uint8_t, 5>{0x00, 0x01, 0x02, 0x03, 0x04};
  StartRadio(o);
  // Outside service mode a mismatch ends the write with an error; here it becomes a question.
  job.serviceMode = true;
  gui.answers = {Answer::Yes};  // OK
  Dlg dlg;
  Mode(dlg, TransferMode::kDownload);
  EXPECT_EQ(Exec(dlg), QDialog::Accepted);
  EXPECT_TRUE(dlg.WorkerResult());
  EXPECT_EQ(titles, QStringList{"写入功能"});
  // 424 steps of reading, 427 of writing and 2 more of the checked write itself.
  EXPECT_EQ(ranges, QList<int>{853});
  EXPECT_EQ(positions, 853);
  EXPECT_EQ(gui.log, (std::vector<std::string>{test::OkCancel(sid::kHardwareMismatch),
                                               test::Msg(sid::kWriteComplete)}));
  EXPECT_EQ(gui.offGuiThread, 0);
  EXPECT_EQ(sim->AcceptedWrites(), 1);
}

}  // namespace
}  // namespace rp58
