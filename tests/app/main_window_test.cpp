// The desktop tool through its widgets on the offscreen platform: start-up,
// service mode, second instance, title, routing and refresh, close question,
// COM dialog, help keys. Message boxes and file dialogs are answered by the
// scripted Prompter.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "support/scripted_prompter.h"
#include "support/test_support.h"
#include "app/access_code.h"
#include "base/command_ids.h"
#include "app/crp58_app.h"
#include "base/string_table.h"
#include "app/crp58_doc.h"
#include "app/help_viewer.h"
#include "app/main_frame.h"
#include "support/app_fixture.h"
#include "document/document_file.h"
#include "grid/crp58_view.h"
#include "print/print_setup_dialog.h"
#include "print/report_print_commands.h"
#include "support/qt_test_app.h"

namespace rp58 {
namespace {

// Exercises the complete application object against files in scratch directories. A test lays down
// documents, templates or INI text, calls Start(), then drives the main frame by command number,
// widget or key press and compares the title, grid cells, header values, INI contents and prompter
// log. Modal dialogs block the call that opens them, so their answers are registered with
// test::OnModal beforehand, as are the answers and paths that the prompter hands out. Routing
// tests replace the run function of an entry in Frame().Routes(), which isolates what RunCommand
// does around a handler. Values saved at shutdown are read only after ExitInstance().
constexpr char kTestCode[] = "open-sesame";

// Loads the file from disk on every call, so a test sees what the application has really written
// and not what app->Settings() holds in memory. An absent key yields "<missing>", which makes a
// failed comparison readable.
std::string ReadIni(const std::string& dir, const std::string& section, const std::string& key) {
  IniFile ini;
  ini.Load(dir + "/RP58Win.ini");
  return ini.Get(section, key).value_or("<missing>");
}

// View(), Cell() and Title() go through Frame(), so they need a successful Start() first.
// WriteDocument() and ConfigureTestCode() only write files; the code hash has to be in place
// before the start that asks for it.
class MainWindowTest : public test::AppTest {
 protected:
  CRP58View& View() { return *Frame().View(); }
  // Grid rows run one ahead of channel indexes in these tests: the receive value of Entry(2) is
  // read from row 3, and that of Entry(1) from row 2. Column 4 holds that value as text with five
  // decimals.
  QString Cell(int row, int col) { return View().Grid()->TextMatrix(row, col); }
  std::string Title() { return Frame().windowTitle().toStdString(); }
  // Encodes the raw image, not the unpacked channel and header data, so a caller that edits those
  // must run PackAll first. The returned full path is also what the title shows once the file is
  // open.
  std::string WriteDocument(const std::string& name, const DocumentData& data) {
    const auto bytes = EncodeDocumentFile(data.RawImage(), data.DefaultSplit());
    test::WriteBytes(work / name, test::Bytes(bytes.begin(), bytes.end()));
    return work / name;
  }
  // Types `text` into the access dialog and presses the button `button`.
  void AnswerAccessDialog(const QString& text, const char* button) {
    // The handler runs later, inside Start(), when this helper has already returned. It therefore
    // captures its arguments by value; `button` stays a bare pointer, which is fine for the string
    // literals passed here.
    test::OnModal(QStringLiteral("146"), [text, button](QWidget* dlg) {
      auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("1073"));
      QTest::keyClicks(edit, text);
      dlg->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
  }
  void ConfigureTestCode() {
    // The INI file receives the text form of the hash and never the code itself, so a test types
    // the plain code and the application has to derive the match.
    const auto hash =
        AccessCodeHash::Make(QString::fromLatin1(kTestCode), "0123456789abcdef", 1000);
    WriteIni("[Service]\nAccessCodeHash=" + hash.Text().toStdString() + "\n");
  }
};

TEST_F(MainWindowTest, StartWithoutFileIsUntitledAndReportsThePort) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Title(), "<none> - RP58Win for KR-416/418");
  EXPECT_FALSE(app->IsServiceMode());
  // No template beside the program: the defaults were written as one.
  EXPECT_TRUE(test::Exists(work / "RP58vhf1.p58"));
  // Message 80 with the reason line, once.
  ASSERT_EQ(prompter.log.size(), 1u);
  // rfind with position 0 can match only at index 0, so a result of 0 means that the entry begins
  // with this prefix. The rest of the entry may vary.
  EXPECT_EQ(prompter.log[0].rfind("msg 400", 0), 0u) << prompter.log[0];
  EXPECT_NE(prompter.log[0].find("no-tty"), std::string::npos);
  EXPECT_EQ(prompter.icons[0], MessageIcon::Error);
  EXPECT_EQ(ReadIni(work.path(), "ITEM", "ITEM14"), "1");
  // Also passes when no widget has the focus at all, so it fails only if some other widget took
  // it.
  EXPECT_TRUE(View().Grid()->Body()->hasFocus() || QApplication::focusWidget() == nullptr);
}

TEST_F(MainWindowTest, StartWithFileShowsItsPathInTheTitle) {
  DocumentData data;
  SetDocumentDefaults(data);
  data.EditChannels().Entry(2).rx = 155.5;
  // The edit above changed the channel table alone. Packing carries it into the raw image that
  // WriteDocument encodes; without this step 155.5 would not reach the file.
  PackAll(data);
  const std::string path = WriteDocument("mine.P58", data);
  ASSERT_TRUE(Start({QString::fromStdString(path)}));
  EXPECT_EQ(Title(), path + " - RP58Win for KR-416/418");
  EXPECT_EQ(Cell(3, 4), "155.50000");
  EXPECT_EQ(app->RecentFiles().value(0).toStdString(), path);
}

TEST_F(MainWindowTest, MissingFileOnTheCommandLineEndsTheStart) {
  EXPECT_FALSE(Start({QString::fromStdString(work / "gone.P58")}));
  // at(0) throws on an empty log, so a start that fails without any message fails the test instead
  // of reading out of range.
  EXPECT_EQ(prompter.log.at(0).rfind(test::Msg(sid::kFileOpenError), 0), 0u);
}

TEST_F(MainWindowTest, ServiceModeWithTheRightCode) {
  ConfigureTestCode();
  // Has to be registered before Start(), because the access dialog opens and closes within that
  // call.
  AnswerAccessDialog(QString::fromLatin1(kTestCode), "1");
  ASSERT_TRUE(Start({"/m"}));
  EXPECT_TRUE(app->IsServiceMode());
  EXPECT_EQ(Title(), "<none> - RP58Win for KR-416/418 (M)");
}

TEST_F(MainWindowTest, UpperCaseTypingStillMatches) {
  ConfigureTestCode();
  // The hash was made from the lower-case code, so typing OPEN-SESAME can match only if case is
  // folded before the comparison.
  AnswerAccessDialog(QString::fromLatin1(kTestCode).toUpper(), "1");
  ASSERT_TRUE(Start({"-M"}));
  EXPECT_TRUE(app->IsServiceMode());
}

TEST_F(MainWindowTest, WrongCodeOrCancelStartsNormally) {
  ConfigureTestCode();
  // One character short of the right code. A refused code does not end the start: Start() still
  // returns true and just the mode and the "(M)" in the title differ.
  AnswerAccessDialog(QStringLiteral("open-sesam"), "1");
  ASSERT_TRUE(Start({"/M"}));
  EXPECT_FALSE(app->IsServiceMode());
  EXPECT_EQ(Title(), "<none> - RP58Win for KR-416/418");
  // The first application is shut down and destroyed before the next start, since an instance that
  // is still running makes a later InitInstance() return false.
  app->ExitInstance();
  app.reset();
  // The right code is typed but button "2" cancels, which shows that the text counts only when the
  // dialog is accepted.
  AnswerAccessDialog(QString::fromLatin1(kTestCode), "2");
  ASSERT_TRUE(Start({"-m"}));
  EXPECT_FALSE(app->IsServiceMode());
}

TEST_F(MainWindowTest, MalformedHashSettingGrantsNothing) {
  WriteIni("[Service]\nAccessCodeHash=pbkdf2-sha256$1000$zz$00\n");
  // The typed code is the correct one, so the refusal can come only from the setting that does not
  // parse.
  AnswerAccessDialog(QString::fromLatin1(kTestCode), "1");
  ASSERT_TRUE(Start({"/m"}));
  EXPECT_FALSE(app->IsServiceMode());
}

// Calls the static check directly, with no application started. The list must hold exactly one
// argument, with either prefix and either letter case; a second argument or an empty list gives
// false.
TEST_F(MainWindowTest, ServiceRequestIsTheWholeCommandLineOnly) {
  EXPECT_TRUE(CRP58App::IsServiceRequest({"/m"}));
  EXPECT_TRUE(CRP58App::IsServiceRequest({"-M"}));
  EXPECT_FALSE(CRP58App::IsServiceRequest({"/mm"}));
  EXPECT_FALSE(CRP58App::IsServiceRequest({"/m", "file.P58"}));
  EXPECT_FALSE(CRP58App::IsServiceRequest({}));
}

TEST_F(MainWindowTest, SlashMWithAFileOpensItWithoutTheDialog) {
  DocumentData data;
  SetDocumentDefaults(data);
  PackAll(data);
  const std::string path = WriteDocument("svc.P58", data);
  // With a second argument present, "/m" neither asks for service mode nor is taken as the
  // document: the title shows the path that follows it.
  ASSERT_TRUE(Start({"/m", QString::fromStdString(path)}));
  EXPECT_FALSE(app->IsServiceMode());
  EXPECT_EQ(Title(), path + " - RP58Win for KR-416/418");
}

TEST_F(MainWindowTest, DoubleLetterIsAFileNameNotAServiceRequest) {
  EXPECT_FALSE(Start({"/mm"}));
  ASSERT_FALSE(prompter.log.empty());
  EXPECT_EQ(prompter.log[0], test::Msg(sid::kFileOpenError, "/mm"));
}

TEST_F(MainWindowTest, SecondInstanceRaisesTheFirstAndEnds) {
  ASSERT_TRUE(Start());
  QSignalSpy raised(app.get(), &CRP58App::RaisedByAnotherInstance);
  test::ScriptedPrompter otherPrompter;
  StartOptions o = Options({});
  // The second application gets its own prompter and notice sink, so its output cannot mix with
  // the first one's log, which already holds the port message from the start.
  o.prompter = &otherPrompter;
  std::vector<std::string> lines;
  o.notice = [&lines](const std::string& line) { lines.push_back(line); };
  CRP58App second(o);
  EXPECT_FALSE(second.InitInstance());
  EXPECT_EQ(second.MainFrame(), nullptr);
  // wait() reports only a signal that arrives while it is waiting. If the signal was already
  // delivered during InitInstance(), wait() runs out and returns false, and the count of 1 then
  // decides.
  EXPECT_TRUE(raised.wait(3000) || raised.count() == 1);
  EXPECT_TRUE(otherPrompter.log.empty());  // no box
  EXPECT_EQ(lines, std::vector<std::string>{std::string(StringText(sid::kAlreadyRunning))});
}

TEST_F(MainWindowTest, UnusableRuntimeDirectoryDoesNotStopTheStart) {
  // A regular file stands where the runtime directory should be, so nothing can be created beneath
  // it. The start must go on regardless.
  test::WriteBytes(runtime / "not-a-dir", {1});
  StartOptions o = Options({});
  o.runtimeDirectory = QString::fromStdString(runtime / "not-a-dir");
  app = std::make_unique<CRP58App>(o);
  EXPECT_TRUE(app->InitInstance());
}

TEST_F(MainWindowTest, MenusToolbarAndStatusBar) {
  ASSERT_TRUE(Start());
  // `text` is the full menu text, with the & mnemonic and, after the tab, the shortcut as
  // displayed. An empty `status` is compared and must be empty, whereas an empty `tip` means that
  // the tool tip is not checked.
  struct Item {
    int id;
    const char* text;
    const char* status;
    const char* tip;
  } items[] = {
      {57600, "&N新建\tCtrl+N", "建立新文档", "新建"},
      {57601, "&O打开...\tCtrl+O", "打开已有文档", "打开"},
      {57604, "&A另存为...", "另存活动文档", "另存为"},
      {57607, "&P打印...\tCtrl+P", "Print the active document", "打印"},
      {32850, "&C设置", "Configure RP58", ""},
      {57665, "&X退出", "Quit the application; prompts to save documents", "Exit"},
      {57637, "&P粘贴\tCtrl+V", "Insert Clipboard contents", "粘贴"},
      {32772, "&H硬件", "Hardware dependent data", "Hardware"},
      {32785, "双重2音码表", "2-Tone Frequency Table", "2-Tone Table"},
      {32820, "&U读取", "从设备中读取数据", "读取"},
      {32842, "&A关于RP58...", "Information on RP58", "About RP58..."},
      {32805, "省电", "", ""},
  };
  for (const Item& i : items) {
    QAction* a = Frame().Action(i.id);
    ASSERT_NE(a, nullptr) << i.id;
    EXPECT_EQ(a->text().toStdString(), i.text) << i.id;
    EXPECT_EQ(a->statusTip().toStdString(), i.status) << i.id;
    // QAction::toolTip() falls back to a text derived from the action's own when none is set, so
    // an empty expectation could not be compared directly.
    if (*i.tip) {
      EXPECT_EQ(a->toolTip().toStdString(), i.tip) << i.id;
    }
  }
  // The toolbar button 32833 is a separate action from the menu entry 32820 checked above: both
  // have the same tip, but their status texts differ.
  EXPECT_EQ(Frame().Action(32833)->toolTip(), QStringLiteral("读取"));
  EXPECT_EQ(Frame().Action(32833)->statusTip(), QStringLiteral("Upload"));
  // These key combinations come on top of the one printed in the menu text, so the whole shortcut
  // list is searched and not just the primary shortcut.
  EXPECT_TRUE(Frame().Action(57634)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Insert)));
  EXPECT_TRUE(
      Frame().Action(57637)->shortcuts().contains(QKeySequence(Qt::SHIFT | Qt::Key_Insert)));

  QStringList tops;
  for (QAction* a : Frame().menuBar()->actions()) tops << a->text();
  EXPECT_EQ(tops, QStringList(
                      {"&F文件", "&E编辑", "&V显示", "&C设置", "&S信号", "&R电台操作", "&H帮助"}));

  // Object names of the toolbar actions are their command numbers. Joining them with "|" for
  // separators lets one string check both the order and the grouping.
  QStringList order;
  for (QAction* a : Frame().ToolBar()->actions())
    order << (a->isSeparator() ? "|" : a->objectName());
  EXPECT_EQ(order.join(' '),
            "57600 57601 | 57603 | 57634 57637 57643 57644 | 57607 | 32833 32834 | 57664");
  EXPECT_EQ(Frame().ToolBar()->iconSize(), QSize(18, 15));

  EXPECT_EQ(Frame().IdleLabel()->text(), QStringLiteral("F1帮助   F3 DCS补充   F10菜单"));
  // The time itself changes, so only its shape is checked: a leading space, an hour of one or two
  // digits and two digits of minutes, such as " 9:05".
  EXPECT_TRUE(QRegularExpression("^ \\d{1,2}:\\d\\d$").match(Frame().ClockText()).hasMatch());
  for (const char* pane : {"CAP", "NUM", "SCRL", "clock"})
    EXPECT_NE(Frame().statusBar()->findChild<QLabel*>(pane), nullptr) << pane;
}

TEST_F(MainWindowTest, EnabledStatesAreTheSameInBothModes) {
  for (bool service : {false, true}) {
    if (service) {
      ConfigureTestCode();
      AnswerAccessDialog(QString::fromLatin1(kTestCode), "1");
    }
    ASSERT_TRUE(Start(service ? QStringList{"/m"} : QStringList{}));
    ASSERT_EQ(app->IsServiceMode(), service);
    // These stay disabled in service mode too, which is why the same lists are checked in both
    // passes of the loop.
    for (int id : {32786, 32787, 32788}) EXPECT_FALSE(Frame().Action(id)->isEnabled()) << id;
    for (int id : {57600, 57601, 57603, 57604, 57606, 57607, 57609, 32850, 57665, 57634,
                   57637, 59392, 59393, 32828, 32800, 32814, 32772, 32777, 32783, 32785,
                   32820, 32821, 32822, 57667, 32840, 32841, 32842, 32880, 32885})
      EXPECT_TRUE(Frame().Action(id)->isEnabled()) << id;
    // Undo and Redo follow the history, which a fresh document does not have.
    for (int id : {57643, 57644}) EXPECT_FALSE(Frame().Action(id)->isEnabled()) << id;
    app->ExitInstance();
    app.reset();
  }
}

TEST_F(MainWindowTest, WindowSizeFromTheFileAndWrittenAtExit) {
  // 100 by 100 is below the minimum, so the window opens at 750 by 540. The later resize to 300 by
  // 200 is held to the same floor, while 1000 by 700 is above it and is the size that gets saved.
  WriteIni("[Initialize]\nCX=100\nCY=100\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Frame().size(), QSize(750, 540));
  Frame().resize(300, 200);
  EXPECT_GE(Frame().width(), 750);
  EXPECT_GE(Frame().height(), 540);
  Frame().resize(1000, 700);
  app->Settings().columnVisibility[2] = 0;
  app->ExitInstance();
  EXPECT_EQ(ReadIni(work.path(), "Initialize", "CX"), "1000");
  EXPECT_EQ(ReadIni(work.path(), "Initialize", "CY"), "700");
  EXPECT_EQ(ReadIni(work.path(), "ITEM", "ITEM2"), "0");
  app.reset();
}

TEST_F(MainWindowTest, RefreshCodes) {
  ASSERT_TRUE(Start());
  // Edits made straight in the data do not show until a refresh reads them. Code 0 leaves both the
  // frequency cell and the serial number as they were, code 2 updates the header alone, and code 1
  // brings the grid cell from 150 to 160.
  DocumentData& data = app->Doc().Data();
  data.EditChannels().Entry(1).rx = 160.0;
  data.EditMarketing().serialNumber = "9Z999999";
  Frame().RefreshAfterCommand(0);
  EXPECT_EQ(Cell(2, 4), "150.00000");
  EXPECT_NE(View().HeaderValue(1007)->text(), "9Z999999");
  Frame().RefreshAfterCommand(2);
  EXPECT_EQ(Cell(2, 4), "150.00000");
  EXPECT_EQ(View().HeaderValue(1007)->text(), "9Z999999");
  Frame().RefreshAfterCommand(1);
  EXPECT_EQ(Cell(2, 4), "160.00000");
}

TEST_F(MainWindowTest, BandChangeLoadsTheTemplateOrWritesIt) {
  DocumentData uhf;
  SetDocumentDefaults(uhf);
  uhf.EditHardware().ApplyBandDefaults(Band::Uhf);
  uhf.EditHardware().SetSpacing(2);
  uhf.EditChannels().ResetForBand(Band::Uhf);
  PackAll(uhf);
  const auto bytes = EncodeDocumentFile(uhf.RawImage(), 0.0);
  // The template name follows band and spacing: UHF with spacing 2 goes with RP58uhf1.p58, and
  // spacing 3 with RP58uhf2.p58. Templates are found beside the program, but a missing one is
  // written to the work directory and the document becomes untitled.
  test::WriteBytes(program / "RP58uhf1.p58", test::Bytes(bytes.begin(), bytes.end()));
  ASSERT_TRUE(Start());
  // The only template is the UHF one: start-up opened it.
  EXPECT_EQ(Title(), program / "RP58uhf1.p58" + " - RP58Win for KR-416/418");
  app->Doc().Data().EditHardware().SetSpacing(2);
  Frame().RefreshAfterCommand(4);
  EXPECT_EQ(Title(), program / "RP58uhf1.p58" + " - RP58Win for KR-416/418");
  EXPECT_EQ(View().HeaderValue(1008)->text().trimmed(), "UHF");
  app->Doc().Data().EditHardware().SetSpacing(3);  // no such template
  Frame().RefreshAfterCommand(4);
  EXPECT_EQ(Title(), "<none> - RP58Win for KR-416/418");
  EXPECT_TRUE(test::Exists(work / "RP58uhf2.p58"));
}

// A band change through the hardware dialog is one step, named after the
// command, that undoes the template it brought in with its file name.
TEST_F(MainWindowTest, ABandChangeIsOneStepThatUndoes) {
  ASSERT_TRUE(Start());
  const std::string title = Title();
  // The reference image comes from a packed copy, so taking it leaves the live document untouched.
  // Undo must restore exactly these bytes, which the comparison further down checks.
  const RadioImage before = [this] {
    DocumentData copy = app->Doc().Data();
    PackAll(copy);
    return copy.RawImage();
  }();
  // Replaces the handler so that no dialog opens, while RunCommand still does its own work around
  // it: recording the undo step and acting on the returned refresh code.
  Frame().Routes()[cmd::kHardware].run = [](CommandContext& ctx) {
    ctx.doc.Data().EditHardware().ApplyBandDefaults(Band::Uhf);
    ctx.doc.Data().EditHardware().SetSpacing(3);
    ctx.doc.Data().EditChannels().ResetForBand(Band::Uhf);
    ctx.doc.Core().SetModified();
    return int{kRefreshBand};
  };
  Frame().RunCommand(cmd::kHardware);
  EXPECT_EQ(Title(), "<none> - RP58Win for KR-416/418");
  EXPECT_EQ(View().HeaderValue(1008)->text().trimmed(), "UHF");
  // The undo entry takes the menu word of the command, without its &H mnemonic.
  EXPECT_EQ(Frame().Action(cmd::kEditUndo)->text(), "&U撤销 硬件\tCtrl+Z");
  Frame().RunCommand(cmd::kEditUndo);
  EXPECT_EQ(Title(), title);
  EXPECT_EQ(View().HeaderValue(1008)->text().trimmed(), "VHF");
  EXPECT_EQ(app->Doc().Data().RawImage(), before);
  // The handler called SetModified(), yet undoing the only change takes the document back to its
  // unmodified state.
  EXPECT_FALSE(app->Doc().IsModified());
  Frame().RunCommand(cmd::kEditRedo);
  EXPECT_EQ(View().HeaderValue(1008)->text().trimmed(), "UHF");
  EXPECT_EQ(Title(), "<none> - RP58Win for KR-416/418");
}

TEST_F(MainWindowTest, SettingsRoutingPacksUnpacksAndRefreshes) {
  ASSERT_TRUE(Start());
  DocumentData& data = app->Doc().Data();
  int calls = 0;
  Frame().Routes()[cmd::kScan].run = [&](CommandContext& ctx) {
    ++calls;
    RadioImage& img = ctx.doc.Data().EditRawImage();
    // PackAll ran first: the image carries the current checksum.
    EXPECT_EQ((img[418] << 8) | img[419], ComputeChecksum(img));
    RecordOf(img, 4).SetLowPower(true);
    return kRefreshNone;
  };
  Frame().Routes()[cmd::kMarketing].run = [&](CommandContext& ctx) {
    ++calls;
    // Changes the image only, while the serial number on the next line goes into the unpacked
    // data. The entry must stay unchanged afterwards, which proves that the image was not unpacked
    // over it.
    RecordOf(ctx.doc.Data().EditRawImage(), 5).SetLowPower(true);
    ctx.doc.Data().EditMarketing().serialNumber = "1C777777";
    return kRefreshHeader;
  };
  Frame().RunCommand(cmd::kScan);
  EXPECT_TRUE(data.Channels().Entry(4).lowPower);  // unpacked
  EXPECT_EQ(Cell(5, 10), "H");                   // refresh code 0
  Frame().RunCommand(cmd::kMarketing);
  EXPECT_FALSE(data.Channels().Entry(5).lowPower);          // no unpack after marketing
  EXPECT_EQ(View().HeaderValue(1007)->text(), "1C777777");  // code 2
  Frame().Routes().erase(cmd::kPowerSave);
  Frame().RunCommand(cmd::kPowerSave);  // nothing installed: nothing happens
  EXPECT_EQ(calls, 2);

  Frame().Routes()[cmd::kTwoToneTable].run = [&](CommandContext& ctx) {
    ctx.doc.Data().EditChannels().Entry(1).primaryPair = 9;
    return kRefreshAll;
  };
  Frame().RunCommand(cmd::kTwoToneTable);
  // Channel 1 is in row 2, and the pair number is padded to two characters, hence the space before
  // the 9.
  EXPECT_EQ(Cell(2, 18), " 9");  // code 1
}

TEST_F(MainWindowTest, RadioSequenceEndsWithUnpackAndFullRedraw) {
  DocumentData data;
  SetDocumentDefaults(data);
  PackAll(data);
  const std::string path = WriteDocument("doc.P58", data);
  ASSERT_TRUE(Start({QString::fromStdString(path)}));
  Frame().Routes()[cmd::kUploadButton].run = [](CommandContext& ctx) {
    RecordOf(ctx.doc.Data().EditRawImage(), 1).SetNarrow(true);
    ctx.doc.MakeUntitled();
    // Code 0 asks for no refresh, so the "N" in the grid and the new title can come only from what
    // RunCommand does itself after a radio command.
    return 0;
  };
  Frame().RunCommand(cmd::kUploadButton);
  EXPECT_EQ(Cell(2, 2), "N");
  EXPECT_EQ(Title(), "<none> - RP58Win for KR-416/418");
}

TEST_F(MainWindowTest, CloseQuestion) {
  ASSERT_TRUE(Start());
  app->Doc().Core().SetModified();
  prompter.answers = {Answer::Cancel};
  EXPECT_FALSE(Frame().close());
  EXPECT_TRUE(Frame().isVisible());
  // Yes, then the Save As dialog cancelled: the changes are not dropped.
  prompter.answers = {Answer::Yes};
  // An empty path stands for a cancelled file dialog. The document is untitled, so answering Yes
  // has to ask for a name first, and without one the window must stay open.
  prompter.paths = {std::nullopt};
  EXPECT_FALSE(Frame().close());
  EXPECT_TRUE(Frame().isVisible());
  EXPECT_TRUE(app->Doc().IsModified());
  prompter.answers = {Answer::No};
  EXPECT_TRUE(Frame().close());
  // Counts by prefix because the log also holds entries of other kinds, such as the port message
  // from the start. Each of the three close() calls asks once.
  const auto questions =
      std::count_if(prompter.log.begin(), prompter.log.end(),
                    [](const std::string& l) { return l.rfind("save-changes", 0) == 0; });
  EXPECT_EQ(questions, 3);
}

TEST_F(MainWindowTest, CloseWithoutChangesAsksNothing) {
  ASSERT_TRUE(Start());
  // The start has already logged the port message, so the size is compared with this value and not
  // with zero.
  const auto before = prompter.log.size();
  EXPECT_TRUE(Frame().close());
  EXPECT_EQ(prompter.log.size(), before);
}

TEST_F(MainWindowTest, ComPortDialogSelectsPortAndDevice) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(View().HeaderValue(1059)->text(), "COM1");
  const std::string device = work / "ttyUSB7";
  test::OnModal(QStringLiteral("174"), [device](QWidget* dlg) {
    EXPECT_TRUE(dlg->findChild<QRadioButton*>("3601")->isChecked());
    dlg->findChild<QRadioButton*>("3603")->click();
    auto* combo = dlg->findChild<QComboBox*>("device3");
    combo->setCurrentText(QString::fromStdString(device));
    dlg->findChild<QPushButton*>("1")->click();
  });
  // Drops the message from the start, so that the count of 1 below covers only the failed opening
  // of the newly chosen port.
  prompter.log.clear();
  Frame().RunCommand(cmd::kConfigure);
  EXPECT_EQ(app->Settings().comPort, 3);
  EXPECT_EQ(View().HeaderValue(1059)->text(), "COM3");
  EXPECT_EQ(ReadIni(work.path(), "Devices", "COM3"), device);
  // The port could not be opened: message 80 with the reason, naming the device.
  ASSERT_EQ(prompter.log.size(), 1u);
  EXPECT_NE(prompter.log[0].find("ttyUSB7"), std::string::npos) << prompter.log[0];
  // The port number reaches the file only at exit.
  EXPECT_EQ(ReadIni(work.path(), "Initialize", "COM_PORT"), "1");
  app->ExitInstance();
  EXPECT_EQ(ReadIni(work.path(), "Initialize", "COM_PORT"), "3");
  app.reset();
}

TEST_F(MainWindowTest, ComPortDialogTestButtonNamesTheCause) {
  ASSERT_TRUE(Start());
  QString line;
  bool roomy = false;
  const std::string device = work / "ttyACM9";
  // The results are captured by reference: RunCommand returns only after the dialog has closed, so
  // both locals outlive the handler.
  test::OnModal(QStringLiteral("174"), [&line, &roomy, device](QWidget* dlg) {
    dlg->findChild<QRadioButton*>("3602")->click();
    dlg->findChild<QComboBox*>("device2")->setCurrentText(QString::fromStdString(device));
    dlg->findChild<QPushButton*>("test")->click();
    auto* result = dlg->findChild<QLabel*>("testResult");
    line = result->text();
    // The window grew for the result: the port rows keep their height.
    auto* rows = dlg->findChild<QWidget*>("3600");
    // heightForWidth gives the height the wrapped text needs at the label's present width, so a
    // smaller label would cut the message off.
    roomy = result->height() >= result->heightForWidth(result->width()) &&
            rows->height() >= rows->sizeHint().height();
    dlg->findChild<QPushButton*>("2")->click();
  });
  Frame().RunCommand(cmd::kConfigure);
  // The port as chosen: its COM name and its device.
  EXPECT_TRUE(line.startsWith("COM2 (" + QString::fromStdString(device) + ")：没有此设备"))
      << line.toStdString();
  // The device is chosen in this very dialog, not in the INI file.
  EXPECT_FALSE(line.contains(QStringLiteral("RP58Win.ini"))) << line.toStdString();
  EXPECT_TRUE(roomy);
  // Then the adapters that are plugged in (none or some on this machine).
  const QStringList lines = line.split('\n');
  // Two lines are expected even with no adapter plugged in: the cause first, then the adapter
  // line. ASSERT stops here on a mismatch, before lines[1] is read.
  ASSERT_EQ(lines.size(), 2) << line.toStdString();
  EXPECT_TRUE(lines[1].contains(QStringLiteral("USB串口适配器"))) << line.toStdString();
  EXPECT_EQ(ReadIni(work.path(), "Devices", "COM2"), work / "no-tty");  // cancelled
}

TEST_F(MainWindowTest, ExportJobSheetWritesAPdfAndKeepsTheDealerAndCustomer) {
  ASSERT_TRUE(Start());
  prompter.paths.push_back(work / "sheet.pdf");
  test::OnModal(QStringLiteral("jobSheet"), [](QWidget* dlg) {
    dlg->findChild<QLineEdit*>("dealer")->setText(QStringLiteral("Radio Shop Lee"));
    dlg->findChild<QLineEdit*>("customer")->setText(QStringLiteral("City Taxi"));
    dlg->findChild<QPushButton*>("1")->click();
  });
  Frame().RunCommand(cmd::kExportJobSheet);
  const test::Bytes pdf = test::ReadBytes(work / "sheet.pdf");
  // Must hold before the next line, which builds a string from the first five bytes and would run
  // past the end of a shorter file.
  ASSERT_GT(pdf.size(), 1000u);
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
  ASSERT_FALSE(prompter.dialogOptions.empty());
  EXPECT_EQ(prompter.dialogOptions.back().filter, "PDF文件 (*.pdf)|*.pdf||");  // Chinese twin
  EXPECT_EQ(ReadIni(work.path(), "JobSheet", "Dealer"), "Radio Shop Lee");
  EXPECT_EQ(ReadIni(work.path(), "JobSheet", "Customer"), "City Taxi");
  // The next sheet starts from them.
  QString dealer;
  test::OnModal(QStringLiteral("jobSheet"), [&dealer](QWidget* dlg) {
    dealer = dlg->findChild<QLineEdit*>("dealer")->text();
    // The dialog is closed without pressing "1", as this second run only reads back the prefilled
    // dealer.
    dlg->findChild<QLineEdit*>("dealer")->parentWidget()->close();
  });
  Frame().RunCommand(cmd::kExportJobSheet);
  EXPECT_EQ(dealer, QStringLiteral("Radio Shop Lee"));
}

TEST_F(MainWindowTest, ComPortDialogCancelChangesNothing) {
  ASSERT_TRUE(Start());
  test::OnModal(QStringLiteral("174"), [](QWidget* dlg) {
    dlg->findChild<QRadioButton*>("3604")->click();
    // Enter on a radio button does nothing.
    QTest::keyClick(dlg->findChild<QRadioButton*>("3604"), Qt::Key_Return);
    EXPECT_TRUE(dlg->isVisible());
    dlg->findChild<QPushButton*>("2")->click();
  });
  Frame().RunCommand(cmd::kConfigure);
  EXPECT_EQ(app->Settings().comPort, 1);
  EXPECT_EQ(ReadIni(work.path(), "Devices", "COM4"), work / "no-tty");
}

TEST_F(MainWindowTest, PrintCommandsReachThePrintSubsystem) {
  ASSERT_TRUE(Start());
  ASSERT_NE(Frame().Action(32860), nullptr);  // Export PDF, from the print commands
  EXPECT_EQ(Frame().Action(32860)->statusTip(), QStringLiteral("将报表导出为PDF文件"));
  // Set only inside the handler, so it stays false if the command never opens the dialog.
  bool shown = false;
  test::OnModal(QStringLiteral("PrintSetup"), [&shown](QWidget* dlg) {
    shown = true;
    qobject_cast<QDialog*>(dlg)->reject();
  });
  Frame().RunCommand(cmd::kFilePrintSetup);
  EXPECT_TRUE(shown);
}

TEST_F(MainWindowTest, HelpKeys) {
  ASSERT_TRUE(Start());
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  QWidget* body = View().Grid()->Body();
  body->setFocus();
  View().Grid()->SetRow(5);
  View().Grid()->SetCol(4);
  // Comes before the plain F1 because it must leave the last topic at -1, its value when no help
  // has been shown; once F1 has set 304 this could no longer be told.
  QTest::keyClick(body, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(Frame().LastHelpTopic(), -1);
  QTest::keyClick(body, Qt::Key_F1);
  EXPECT_EQ(Frame().LastHelpTopic(), 304);
  EXPECT_EQ(Frame().HelpViewer()->CurrentTopic(), 304);
  Frame().RunCommand(cmd::kHelpIndex);
  EXPECT_EQ(Frame().HelpViewer()->CurrentTopic(), 0);
}

TEST_F(MainWindowTest, PrintCommandsRunOnTheDocument) {
  ASSERT_TRUE(Start());
  QAction* exportPdf = Frame().Action(32860);
  ASSERT_NE(exportPdf, nullptr);
  EXPECT_EQ(exportPdf->text(), QStringLiteral("&D导出PDF..."));
  EXPECT_EQ(exportPdf->statusTip(), QStringLiteral("将报表导出为PDF文件"));
  EXPECT_EQ(exportPdf->toolTip(), QStringLiteral("导出PDF"));

  // Preview: printing is in progress while it is up, so closing the window
  // asks no save question; afterwards the flag is clear again.
  app->Doc().Core().SetModified();
  bool printingDuringPreview = false;
  test::OnModal(QStringLiteral("PrintPreview"), [&](QWidget* dlg) {
    printingDuringPreview = app->Doc().IsPrinting();
    dlg->close();
  });
  Frame().RunCommand(57609);
  EXPECT_TRUE(printingDuringPreview);
  EXPECT_FALSE(app->Doc().IsPrinting());

  // Print Setup: the chosen printer becomes the header's printer name.
  test::OnModal(QStringLiteral("PrintSetup"),
                [](QWidget* dlg) { static_cast<PrintSetupDialog*>(dlg)->accept(); });
  Frame().RunCommand(57606);
  // The print commands object is a child of the frame, which is how the test reaches it without an
  // accessor.
  auto* commands = Frame().findChild<ReportPrintCommands*>();
  ASSERT_NE(commands, nullptr);
  EXPECT_EQ(app->Settings().printerName, commands->PrinterName());
  EXPECT_EQ(View().HeaderValue(1061)->text().toStdString(), commands->PrinterName());

  // The page shows the document's own file name.
  DocumentData data;
  SetDocumentDefaults(data);
  PackAll(data);
  ASSERT_TRUE(app->Doc().Core().FrameworkOpen(WriteDocument("FLEET.P58", data)));
  const QString pdf = QString::fromStdString(work / "fleet.pdf");
  // Exports straight to a given path, so no file dialog has to be answered.
  ASSERT_TRUE(commands->ExportPdfTo(pdf));
  // The text check needs the external pdftotext program and is skipped where that is not
  // installed; the export itself has been asserted by then. The "-" argument sends the extracted
  // text to standard output.
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("FLEET.P58")));
  }
}

}  // namespace
}  // namespace rp58
