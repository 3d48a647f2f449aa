// The Qt form of the file filters and message texts, the folder the file
// dialogs start in, where the boxes sit and the help they offer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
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
  EXPECT_EQ(MessageText(sid::kFileOpenError, "/tmp/x.P58").toStdString(), "文件打开错误\nFile Name = /tmp/x.P58");
  EXPECT_EQ(MessageText(sid::kPortError).toStdString(), "串口错误");
}

// Runs `choose` and hands its file dialog to `inspect` once it is up; the
// dialog is then rejected unless `inspect` closed it.
struct DialogSeen {
  std::string folder;
  std::string selected;
};
DialogSeen WithFileDialog(const std::function<void()>& choose,
                          const std::function<void(QFileDialog&)>& inspect = {}) {
  DialogSeen seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    poll.stop();
    seen.folder = dlg->directory().absolutePath().toStdString();
    seen.selected = dlg->selectedFiles().value(0).toStdString();
    if (inspect) inspect(*dlg);
    if (dlg->isVisible()) dlg->reject();
  });
  poll.start();
  choose();
  return seen;
}

TEST(QtPrompter, FileDialogsStartInDocumentsThenWhereTheUserLastChose) {
  test::TestApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const auto at = [&](const char* name) {
    return home.filePath(QString::fromUtf8(name)).toStdString();
  };
  qputenv("HOME", home.path().toUtf8());
  qunsetenv("XDG_CONFIG_HOME");  // no user-dirs.dirs: documents are ~/Documents
  QtPrompter prompter;
  FileDialogOptions open;
  open.filter = "RP58 Files(*.P58)|*.P58||";
  FileDialogOptions csv;
  csv.initialPath = "channels.csv";

  // Without a documents folder: home; never the working directory.
  EXPECT_EQ(WithFileDialog([&] { prompter.ChooseOpenPath(open); }).folder,
            home.path().toStdString());
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
  EXPECT_EQ(WithFileDialog([&] { prompter.ChooseOpenPath(open); }).folder, at("Documents"));
  const DialogSeen save = WithFileDialog([&] { prompter.ChooseSavePath(csv); });
  EXPECT_EQ(save.folder, at("Documents"));
  EXPECT_EQ(save.selected, at("Documents/channels.csv"));

  // A path with its folder is shown as it is.
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("fleet")));
  open.initialPath = at("fleet/a.P58");
  EXPECT_EQ(WithFileDialog([&] { prompter.ChooseOpenPath(open); }).folder, at("fleet"));

  // A file chosen in one dialog: the next one without a folder starts there.
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("radios")));
  const QString chosen = home.filePath(QStringLiteral("radios/b.P58"));
  QFile file(chosen);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  open.initialPath.clear();
  std::optional<std::string> result;
  WithFileDialog([&] { result = prompter.ChooseOpenPath(open); },
                 [&](QFileDialog& dlg) {
                   // Typed as a user would: selectFile() leaves the name field
                   // alone while it has the focus.
                   auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                   ASSERT_NE(name, nullptr);
                   name->setText(chosen);
                   QMetaObject::invokeMethod(&dlg, "accept");
                 });
  EXPECT_EQ(result.value_or(""), chosen.toStdString());
  EXPECT_EQ(WithFileDialog([&] { prompter.ChooseSavePath(csv); }).selected,
            at("radios/channels.csv"));
  EXPECT_EQ(DialogStartPath(QString()).toStdString(), at("radios"));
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
  QtPrompter boxes([&main] { return &main; });
  GuiThreadPrompter prompter(boxes);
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
  for (const auto& [id, icon] : {std::pair{sid::kBandChangeQuestion, QMessageBox::Warning},
                                 std::pair{sid::kAlignmentCaution, QMessageBox::Warning},
                                 std::pair{sid::kWriteDefaultFile, QMessageBox::Question}}) {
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
  for (const int id : {sid::kPortNoDevice, sid::kCheckConnection, sid::kCheckConnectionDevice}) {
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


// Off the GUI thread the GUI's Prompter shows nothing: each call is refused
// (the hook hears of it) and answers as a No; through a GuiThreadPrompter
// the same calls are shown on the GUI thread.
TEST(QtPrompter, RefusesEveryCallOffTheGuiThread) {
  test::TestApp();
  QtPrompter boxes;
  std::vector<std::string> refused;
  SetOffThreadPromptHook([&refused](const char* call, int id) {
    refused.push_back(std::string(call) + " " + std::to_string(id));
  });
  bool anyYes = false;
  std::thread worker([&] {
    boxes.ShowMessage(sid::kCommError, {}, MessageIcon::Error);
    anyYes |= boxes.AskYesNo(sid::kOverwriteData, {});
    anyYes |= boxes.AskYesNoDefaultNo(sid::kOverwriteData, {});
    anyYes |= boxes.AskOkCancel(sid::kHardwareMismatch, {}, MessageIcon::Error);
    anyYes |= boxes.AskYesNoCancel(40, {}) != Answer::Cancel;
    anyYes |= boxes.AskSaveChanges("a.P58") != Answer::Cancel;
    anyYes |= boxes.ChooseOpenPath({}).has_value();
    anyYes |= boxes.ChooseSavePath({}).has_value();
  });
  worker.join();
  SetOffThreadPromptHook({});
  EXPECT_FALSE(anyYes);
  EXPECT_EQ(refused, (std::vector<std::string>{"ShowMessage 96", "AskYesNo 100",
                                               "AskYesNoDefaultNo 100", "AskOkCancel 87",
                                               "AskYesNoCancel 40", "AskSaveChanges 0",
                                               "ChooseOpenPath 0", "ChooseSavePath 0"}));
  EXPECT_EQ(OpenBox(), nullptr);
}

// The question before a read replaces a modified document keeps the edits on
// Enter; the other Yes/No questions keep Yes as their default.
TEST(QtPrompter, EnterAnswersNoWhereNoIsTheDefault) {
  test::TestApp();
  QtPrompter prompter;
  for (const bool defaultNo : {true, false}) {
    QString defaultText;
    OnBox([&defaultText](QMessageBox* box) {
      defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
      QTest::keyClick(box, Qt::Key_Return);
    });
    const bool yes = defaultNo ? prompter.AskYesNoDefaultNo(sid::kOverwriteData, {})
                               : prompter.AskYesNo(sid::kOverwriteData, {});
    EXPECT_EQ(yes, !defaultNo) << defaultText.toStdString();
  }
}

}  // namespace
}  // namespace rp58
