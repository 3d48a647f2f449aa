// The Qt form of the file filters and message texts; where the boxes sit
// and the help they offer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <thread>

#include "base/string_table.h"
#include "support/qt_test_app.h"
#include "ui/qt_prompter.h"

namespace rp58 {
namespace {

TEST(QtPrompter, FilterAlsoMatchesLowerCaseNames) {
  EXPECT_EQ(QtFileFilter("RP58 Files(*.P58)|*.P58||").toStdString(),
            "RP58 Files(*.P58) (*.P58 *.p58)");
  EXPECT_EQ(QtFileFilter("A|*.a;*.B|C|*.c||").toStdString(), "A (*.a *.B *.b);;C (*.c)");
  EXPECT_EQ(QtFileFilter("").toStdString(), "");
}

TEST(QtPrompter, MessageTextBreaksLinesAndFillsTheArgument) {
  EXPECT_EQ(MessageText(32, "/tmp/x.P58").toStdString(), "文件打开错误\nFile Name = /tmp/x.P58");
  EXPECT_EQ(MessageText(80).toStdString(), "串口错误");
}

// The message box open now, once it is shown.
QMessageBox* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

// Runs `fn` on the box that the next message shows.
template <typename Fn>
void OnBox(Fn fn) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, fn] {
    if (QMessageBox* box = OpenBox()) {
      timer->stop();
      timer->deleteLater();
      fn(box);
    }
  });
  timer->start(10);
}

// A box a worker raises while a progress window is modal sits on that
// window, not on the main window beneath it.
TEST(QtPrompter, WorkersBoxSitsOnTheModalWindow) {
  test::TestApp();
  QWidget main;
  main.show();
  QtPrompter prompter([&main] { return &main; });
  QDialog progress(&main);
  QWidget* parent = nullptr;
  std::thread worker;
  QTimer::singleShot(0, &progress, [&] {
    OnBox([&](QMessageBox* box) {
      parent = box->parentWidget();
      box->accept();
    });
    worker = std::thread([&] {
      prompter.ShowMessage(sid::kCommError, {}, MessageIcon::Error);
      QMetaObject::invokeMethod(&progress, &QDialog::accept, Qt::QueuedConnection);
    });
  });
  progress.exec();
  worker.join();
  EXPECT_EQ(parent, &progress);
}

// The band change and the alignment caution warn; other questions ask.
TEST(QtPrompter, WarningQuestionsShowTheExclamationIcon) {
  test::TestApp();
  QtPrompter prompter;
  for (const auto& [id, icon] :
       {std::pair{50, QMessageBox::Warning}, std::pair{110, QMessageBox::Warning},
        std::pair{36, QMessageBox::Question}}) {
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    OnBox([&shown](QMessageBox* box) {
      shown = box->icon();
      box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(prompter.AskYesNo(id, {}));
    EXPECT_EQ(shown, icon) << id;
  }
}

// A port that does not work: the box offers the help on serial adapters.
TEST(QtPrompter, PortErrorsOfferTheSerialAdapterHelp) {
  test::TestApp();
  QtPrompter prompter;
  int opened = 0;
  SetMessageHelp([&opened](int topic) { opened = topic; });
  for (const int id : {sid::kPortErrorWithReason, sid::kCheckConnection}) {
    opened = 0;
    OnBox([](QMessageBox* box) { box->button(QMessageBox::Help)->click(); });
    prompter.ShowMessage(id, "/dev/ttyUSB0", MessageIcon::Error);
    EXPECT_EQ(opened, kSerialPortHelpTopic) << id;
  }
  // Other messages have no Help button.
  bool hasHelp = true;
  OnBox([&hasHelp](QMessageBox* box) {
    hasHelp = box->button(QMessageBox::Help) != nullptr;
    box->accept();
  });
  prompter.ShowMessage(sid::kCommError, {}, MessageIcon::Error);
  EXPECT_FALSE(hasHelp);
  SetMessageHelp({});
}

}  // namespace
}  // namespace rp58
