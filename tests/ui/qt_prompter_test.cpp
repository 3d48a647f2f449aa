// The Qt form of the file filters and message texts, and the folder the file
// dialogs start in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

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

}  // namespace
}  // namespace rp58
