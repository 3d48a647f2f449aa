// The interface language on the offscreen platform: [Initialize] Language=en
// shows menus, dialogs, messages and status texts in English, without the
// key they are Chinese, and Qt's own texts (buttons, file dialog) with them;
// View > Language writes the key and switches the window at once. With
// English on, every window the tool opens is walked for a text that is still
// Chinese.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <thread>

#include "support/scripted_prompter.h"
#include "support/test_support.h"
#include "app/access_code_dlg.h"
#include "base/command_ids.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "ui/qt_prompter.h"
#include "document/channel_csv.h"
#include "ui/translation.h"
#include "support/app_fixture.h"
#include "clone/access_gauge_dlg.h"
#include "clone/transfer_sink.h"
#include "pickers/code_picker_dlg.h"
#include "pickers/tone_picker_dlg.h"
#include "base/string_table.h"
#include "support/qt_test_app.h"
#include "source_texts.h"

namespace rp58 {
namespace {

// Every text a widget tree shows: titles, labels, buttons, group titles,
// list entries, tool and status tips, and the actions of its menus.
QStringList ChineseTexts(QWidget* root) {
  // Starts the tool with a given ini file and compares the texts of its windows with the expected
  // language. The fixture writes the file, starts the application and opens modal dialogs by
  // command, handing each one to a check before closing it. Two helpers gather texts: one walks a
  // widget tree and returns the strings that still hold Chinese, so an empty result is a pass, and
  // the other collects strings that Qt supplies, in a fixed order. The installed language outlives
  // a single test, so the fixture sets it back to Chinese afterwards.
  QStringList found;
  const auto check = [&](const QString& what, const QString& text) {
    if (test::HasChinese(text)) found << what + QStringLiteral(": ") + text;
  };
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  // findChildren returns descendants only, so the root is added by hand; otherwise its own title
  // and tips would go unchecked.
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    // The class and object name lead each finding, so a failure tells which widget holds the text.
    const QString name =
        QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    // Only a window displays its title, so a title set on an embedded widget is not counted.
    if (w->isWindow()) check(name, w->windowTitle());
    check(name, w->toolTip());
    check(name, w->statusTip());
    if (auto* l = qobject_cast<QLabel*>(w)) check(name, l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) check(name, b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) check(name, g->title());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) check(name, e->toPlainText());
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) check(name, c->itemText(i));
    // These are the actions attached to this widget itself. Those inside a menu turn up when the
    // walk reaches that menu as a widget of its own.
    for (QAction* a : w->actions()) {
      check(name + QStringLiteral(" action"), a->text());
      check(name + QStringLiteral(" action"), a->statusTip());
      check(name + QStringLiteral(" action"), a->toolTip());
      if (a->menu()) check(name + QStringLiteral(" menu"), a->menu()->title());
    }
  }
  return found;
}

// Texts Qt itself supplies: a message box's standard buttons, a label of its
// own file dialog and a file type's name there.
QStringList QtOwnTexts() {
  QMessageBox box(QMessageBox::Question, QString(), QString(),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
  QStringList texts;
  for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
    texts << box.button(b)->text();
  QFileDialog files;
  // Qt's own dialog has to be built here, because a native one would not offer the label as a
  // child widget to look up.
  files.setOption(QFileDialog::DontUseNativeDialog);
  const QLabel* name = files.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
  // A missing label adds an empty string instead of being left out, so the list keeps its length
  // and the comparison fails at that entry.
  texts << (name ? name->text() : QString());
  // This name comes from the MIME database, which chooses it by the default locale and not through
  // a translator. The list therefore also shows whether the locale was switched.
  texts << QMimeDatabase().mimeTypeForName(QStringLiteral("application/pdf")).comment();
  return texts;
}

// The order is that of QtOwnTexts: four buttons, the file name label, the file type. The lists are
// compared whole, so a change there must be made in both of them.
const QStringList kQtChinese = {"是(&Y)", "否(&N)", "确定", "取消", "文件名称(&N)：", "PDF 文档"};
const QStringList kQtEnglish = {"&Yes", "&No", "OK", "Cancel", "File &name:", "PDF document"};

class LanguageTest : public test::AppTest {
 protected:
  void TearDown() override {
    test::AppTest::TearDown();
    InstallUiLanguage(UiLanguage::kChinese);  // the next test starts from the default
  }
  // The argument is the body of the [Initialize] section, each line with its own line break; an
  // empty string leaves the section without a Language key. The file has to be written before the
  // application starts and reads it.
  bool Start(const std::string& initialize) {
    WriteIni("", "[Initialize]\n" + initialize);
    return test::AppTest::Start();
  }
  // Looked up anew on each call because switching the language replaces the main window. A
  // reference kept across the switch would point to the old one.
  CMainFrame& Frame() { return *app->MainFrame(); }
  // The index must be that of an existing menu: value() gives a null pointer past the end, and it
  // is dereferenced here.
  QString MenuTitle(int i) { return Frame().menuBar()->actions().value(i)->text(); }
  // An action's object name is its command number in decimal. An unknown command gives an empty
  // string, which then fails the caller's comparison.
  QString StatusTip(int command) {
    const QAction* a = Frame().findChild<QAction*>(QString::number(command));
    return a ? a->statusTip() : QString();
  }
  // Runs `command` and returns what `inspect` found in its modal dialog,
  // which is then closed.
  template <typename Fn>
  void WithDialog(int command, const QString& dialogName, Fn inspect) {
    bool seen = false;
    // The hook has to be in place before the command runs, because a modal dialog holds up
    // RunCommand until it is closed, and the hook is what closes it.
    test::OnModal(dialogName, [&](QWidget* dlg) {
      seen = true;
      inspect(dlg);
      dlg->close();
    });
    Frame().RunCommand(command);
    // If no such dialog opened, inspect never ran and its checks could not fail, so the absence is
    // reported here.
    EXPECT_TRUE(seen) << "dialog " << dialogName.toStdString();
  }
};

TEST_F(LanguageTest, EnglishWhenTheKeySaysSo) {
  ASSERT_TRUE(Start("Language=en\n"));
  EXPECT_EQ(CurrentUiLanguage(), UiLanguage::kEnglish);
  EXPECT_EQ(MenuTitle(0), "&File");
  EXPECT_EQ(MenuTitle(3), "&Settings");
  EXPECT_EQ(StatusTip(cmd::kFileNew), "Create a new document");
  EXPECT_EQ(StatusTip(cmd::kConfigure), "Configure RP58");  // English in the table already
  EXPECT_EQ(QtOwnTexts(), kQtEnglish);
  EXPECT_EQ(MessageText(sid::kPortBusy, "x"),
            "Serial port error\nx: the port is in use. Close the program that holds it, then try "
            "again.");
  EXPECT_EQ(Frame().findChild<QLabel*>(QStringLiteral("idle"))->text(),
            "F1 Help   F3 DCS complement   F10 Menu");
  WithDialog(cmd::kHardware, QStringLiteral("102"),
             [](QWidget* dlg) { EXPECT_EQ(dlg->windowTitle(), "Hardware Parameters"); });
  // A CSV refusal is composed of several texts, each in English.
  CsvImportResult csv;
  // The first refusal has a channel and a column, and both appear in its line. The second has
  // channel 0 and an empty column, so its line names just the row, with the detail "3 / 26" in
  // brackets. The two lines are joined by a carriage return and line feed, with none at the end.
  csv.refusals = {{2, 1, "Narrow", "x", sid::kCsvFlag, ""},
                  {5, 0, "", "", sid::kCsvFieldCount, "3 / 26"}};
  QtPrompter qt;
  EXPECT_EQ(csv.Message([&](int id) { return qt.Text(id); }),
            "Row 2 (channel 1), column \"Narrow\": \"x\" - must be 0 or 1\r\n"
            "Row 5: the number of fields differs from the header (3 / 26)");
}

TEST_F(LanguageTest, ChineseWithoutTheKeyOrWithAnotherValue) {
  // No key, the explicit "zh" and the unsupported "fr" must all end in Chinese, so an unknown
  // value counts as the default and not as an error.
  for (const char* ini : {"", "Language=zh\n", "Language=fr\n"}) {
    ASSERT_TRUE(Start(ini));
    EXPECT_EQ(CurrentUiLanguage(), UiLanguage::kChinese);
    EXPECT_EQ(MenuTitle(0), "&F文件");
    EXPECT_EQ(MenuTitle(3), "&C设置");
    EXPECT_EQ(StatusTip(cmd::kFileNew), "建立新文档");
    EXPECT_EQ(QtOwnTexts(), kQtChinese);
    EXPECT_EQ(MessageText(sid::kPortBusy, "x"), "串口错误\nx：端口正被占用。请关闭占用它的程序，然后重试。");
    WithDialog(cmd::kHardware, QStringLiteral("102"),
               [](QWidget* dlg) { EXPECT_EQ(dlg->windowTitle(), "硬件参数"); });
    // The loop starts the application three times within one test, so each instance is shut down
    // and released before the next Start.
    app->ExitInstance();
    app.reset();
  }
}

TEST_F(LanguageTest, ViewLanguageWritesTheKeyAndSwitchesAtOnce) {
  ASSERT_TRUE(Start(""));
  // The document is marked as changed so that a switch that reloaded it, or asked about saving it,
  // would show up in the checks below.
  app->Doc().Core().SetModified(true);
  Frame().resize(900, 600);
  // Emptied here so that the later comparison with an empty log covers the switch alone and not
  // the start.
  prompter.log.clear();
  Frame().RunCommand(cmd::kLanguageEnglish);
  // Lets queued events run before the new window is examined.
  QTest::qWait(50);
  IniFile ini;
  // The file is read back from disk, which shows that the key was stored at once and not just held
  // in memory until the tool ends.
  ASSERT_TRUE(ini.Load(work / "RP58Win.ini"));
  EXPECT_EQ(ini.Get("Initialize", "Language").value_or(""), "en");
  EXPECT_EQ(CurrentUiLanguage(), UiLanguage::kEnglish);
  EXPECT_EQ(QtOwnTexts(), kQtEnglish);
  // A new window in English, same size, same document, nothing asked.
  EXPECT_EQ(MenuTitle(0), "&File");
  EXPECT_EQ(Frame().size(), QSize(900, 600));
  EXPECT_TRUE(Frame().isVisible());
  EXPECT_TRUE(app->Doc().Core().IsModified());
  EXPECT_TRUE(Frame().findChild<QAction*>(QString::number(cmd::kLanguageEnglish))->isChecked());
  EXPECT_EQ(prompter.log, std::vector<std::string>{});
  WithDialog(cmd::kScan, QStringLiteral("158"),
             [](QWidget* dlg) { EXPECT_EQ(dlg->windowTitle(), "Scanning Parameters"); });

  Frame().RunCommand(cmd::kLanguageChinese);
  QTest::qWait(50);
  ASSERT_TRUE(ini.Load(work / "RP58Win.ini"));
  // Going back to the default writes "zh" and does not remove the key.
  EXPECT_EQ(ini.Get("Initialize", "Language").value_or(""), "zh");
  EXPECT_EQ(MenuTitle(0), "&F文件");
  EXPECT_EQ(QtOwnTexts(), kQtChinese);
  EXPECT_TRUE(Frame().findChild<QAction*>(QString::number(cmd::kLanguageChinese))->isChecked());
}

TEST_F(LanguageTest, NoWindowShowsChineseInEnglish) {
  ASSERT_TRUE(Start("Language=en\n"));
  // Keeps the menu bar a widget within the window, even on a platform that would hand it to the
  // desktop.
  Frame().menuBar()->setNativeMenuBar(false);
  // Joining the findings and comparing with an empty string makes a failure print every text that
  // is still Chinese, not just their number.
  EXPECT_EQ(ChineseTexts(&Frame()).join(QLatin1Char(10)).toStdString(), "");
  for (QMenu* m : Frame().findChildren<QMenu*>())
    EXPECT_EQ(ChineseTexts(m).join(QLatin1Char(10)).toStdString(), "");

  // Settings and signalling dialogs, column selection, COM port, About,
  // the help texts.
  const std::pair<int, const char*> dialogs[] = {
      {cmd::kHardware, "102"},     {cmd::kScan, "158"},          {cmd::kPowerSave, "159"},
      {cmd::kKeyFunction, "161"},  {cmd::kMarketing, "163"},     {cmd::kSpecial, "164"},
      {cmd::kAni, "149"},          {cmd::kTwoToneParam, "134"},  {cmd::kTwoToneTable, "148"},
      {cmd::kColumnSelect, "169"}, {cmd::kConfigure, "174"},     {cmd::kAbout, "165"},
      {cmd::kGetStarted, "166"},   {cmd::kCommonProblems, "166"}};
  // Dialog 166 stands in the list twice because two commands open it with different texts, and
  // each has to be walked.
  for (const auto& [command, name] : dialogs) {
    WithDialog(command, QString::fromLatin1(name), [&](QWidget* dlg) {
      EXPECT_EQ(ChineseTexts(dlg).join(QLatin1Char(10)).toStdString(), "") << name;
    });
  }

  // Pickers and the access-code dialog.
  CTonePickerDlg tones;
  // The walk reads properties and not pixels, so these dialogs need not be shown.
  EXPECT_EQ(ChineseTexts(&tones).join(QLatin1Char(10)).toStdString(), "");
  CCodePickerDlg codes;
  EXPECT_EQ(ChineseTexts(&codes).join(QLatin1Char(10)).toStdString(), "");
  CAccessCodeDlg access;
  EXPECT_EQ(ChineseTexts(&access).join(QLatin1Char(10)).toStdString(), "");

  // The progress window in the middle of a transfer.
  CAccessGaugeDlg gauge;
  // The worker reports 100 of 424 bytes and a second retry, then waits in a loop until it is
  // cancelled. That holds the window in mid-transfer for as long as the checks need.
  gauge.SetWorker(
      [](TransferSink& sink, WorkerPrompter&) {
        sink.SetTitle(sid::kReadTitle);
        sink.SetRange(424);
        sink.SetPosition(100);
        sink.SetStatus(sid::kRetry, 2);
        while (!sink.CancelRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        sink.Done();
        return false;
      },
      prompter);
  // Set before exec(), which does not return while the transfer lasts. The 300 ms give the worker
  // time to reach its waiting loop, and naming the gauge as context drops the call if the gauge is
  // destroyed first.
  QTimer::singleShot(300, &gauge, [&] {
    EXPECT_EQ(gauge.windowTitle(), "Upload");
    EXPECT_EQ(gauge.Status()->text(), "Retry 2");
    EXPECT_EQ(gauge.ProgressInfo()->text(), "Transferred 100/424 bytes  about 0.4 s left");
    EXPECT_EQ(ChineseTexts(&gauge).join(QLatin1Char(10)).toStdString(), "");
    // This click ends the test: it raises the cancel request, the worker leaves its loop and calls
    // Done, and exec() can return.
    gauge.CancelButton()->click();
  });
  gauge.exec();
}

}  // namespace
}  // namespace rp58
