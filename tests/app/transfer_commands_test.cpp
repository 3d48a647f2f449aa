// Radio > Upload and Radio > Download through the main window on the
// offscreen platform, against the virtual radio on a pty that COM1 maps to.
// Boxes are answered by the scripted prompter; the progress window is
// watched while it is up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QPushButton>
#include <QTreeWidget>

#include <QDir>
#include <QAbstractButton>
#include <QPushButton>
#include <QLabel>
#include <QRegularExpression>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/program_many_dlg.h"
#include "clone/fleet_program.h"
#include "support/qt_test_app.h"
#include "support/scripted_prompter.h"
#include "support/test_support.h"
#include "base/command_ids.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "app/diff_list_dlg.h"
#include "app/read_archive_dlg.h"
#include "document/read_archive.h"
#include "clone/access_gauge_dlg.h"
#include "document/document_file.h"
#include "document/document_history.h"
#include "grid/crp58_view.h"
#include "image/image_layout.h"
#include "radio_sim.h"
#include "support/transfer_fixture.h"
#include "ui/qt_prompter.h"
#include "ui/translation.h"

namespace rp58 {
namespace {

// The header fields that Header() joins, in this order.
constexpr int kHeaderValueIds[] = {1007, 1008, 1009, 1010, 1059, 1061};

// Calls `fn` with each progress window as it is shown.
class ShowWatcher : public QObject {
 public:
  // The filter sits on the application, so it sees windows the command creates itself. It stays in
  // place until the watcher is destroyed, which ties the watching to one Run.
  explicit ShowWatcher(std::function<void(CAccessGaugeDlg&)> fn) : fn_(std::move(fn)) {
    qApp->installEventFilter(this);
  }
  ~ShowWatcher() override { qApp->removeEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* dlg = qobject_cast<CAccessGaugeDlg*>(watched)) {
        ++shown;
        fn_(*dlg);
      }
    }
    // The event is watched, not consumed; returning true would keep the window from handling its
    // own Show.
    return false;
  }

 private:
  std::function<void(CAccessGaugeDlg&)> fn_;
};

class TransferCommands : public ::testing::Test {
 protected:
  test::TempDir work, program, runtime;
  test::ScriptedPrompter prompter;
  std::unique_ptr<CRP58App> app;
  std::unique_ptr<RadioSim> sim;
  std::thread server;
  QString oldCwd;
  DocumentData defaults;
  RadioImage radioImage;
  std::string docPath;
  // What the progress window showed.
  int positions = 0;
  QStringList statuses;
  QString title;
  int range = -1;
  bool realBoxes = false;

  void SetUp() override {
    test::TestApp();
    // Reads are kept in this test's own archive.
    ::setenv("XDG_DATA_HOME", (work / "data").c_str(), 1);
    oldCwd = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(work.path()));
    // The order counts: the defaults are set as fields, PackAll brings them into the image, and
    // the radio's content is derived from the result.
    SetDocumentDefaults(defaults);
    PackAll(defaults);
    radioImage = testing::RadioContent(defaults);
  }
  // The application ends first, while its radio is still there. Stop must come before join, which
  // waits for Serve to return. The checks let this run when Start was never called, as in the
  // first pass of the looping tests; the join is also needed before Start assigns a new thread,
  // because assigning over a running one terminates the program.
  void TearDown() override {
    if (app) app->ExitInstance();
    app.reset();
    if (sim) sim->Stop();
    if (server.joinable()) server.join();
    QDir::setCurrent(oldCwd);
  }

  // The radio (served or silent), COM1 mapped to it, and the tool started
  // on a document file of the defaults.
  void Start(const RadioSimOptions& options = {}, bool serve = true, std::string device = {}) {
    sim = std::make_unique<RadioSim>(radioImage, options);
    ASSERT_TRUE(sim->Open());
    if (serve) server = std::thread([this] { sim->Serve(); });
    if (device.empty()) device = sim->DevicePath();
    std::ofstream(work / "RP58Win.ini")
        << "[Initialize]\nCOM_PORT=1\n[Devices]\nCOM1=" << device << "\n";
    const auto bytes = EncodeDocumentFile(defaults.RawImage(), defaults.DefaultSplit());
    docPath = work / "mine.P58";
    test::WriteBytes(docPath, test::Bytes(bytes.begin(), bytes.end()));
    StartOptions o;
    o.arguments = {QString::fromStdString(docPath)};
    o.workingDirectory = QString::fromStdString(work.path());
    o.programDirectory = QString::fromStdString(program.path());
    o.runtimeDirectory = QString::fromStdString(runtime.path());
    o.prompter = realBoxes ? nullptr : &prompter;  // null: the tool's own message boxes
    app = std::make_unique<CRP58App>(o);
    ASSERT_TRUE(app->InitInstance());
    prompter.log.clear();
    prompter.icons.clear();
  }

  // Runs command `id`; `onWindow` is called as the progress window is shown,
  // before its worker starts.
  void Run(int id, std::function<void(CAccessGaugeDlg&)> onWindow = {}) {
    ShowWatcher watcher([this, onWindow](CAccessGaugeDlg& dlg) {
      // Connected before onWindow runs. Qt calls slots in the order of connection, so what is
      // recorded here is already set when a test's own handler for the same message runs.
      QObject::connect(&dlg, &CAccessGaugeDlg::GaugeMessageHandled, &dlg,
                       [this, &dlg](CAccessGaugeDlg::GaugeMessage message, int, int) {
                         if (message == CAccessGaugeDlg::GaugeMessage::kSetPos) ++positions;
                         if (message == CAccessGaugeDlg::GaugeMessage::kStatus)
                           statuses << dlg.Status()->text();
                         if (message == CAccessGaugeDlg::GaugeMessage::kDone) {
                           // Taken at kDone, while the window still exists; after RunCommand there
                           // may be no window to ask.
                           title = dlg.windowTitle();
                           range = dlg.Bar() ? dlg.Bar()->maximum() : -1;
                         }
                       });
      if (onWindow) onWindow(dlg);
    });
    app->MainFrame()->RunCommand(id);
    // Exactly one progress window is expected, so a command that ends before showing one has to go
    // through RunCommand directly.
    EXPECT_EQ(watcher.shown, 1);
  }

  CRP58Doc& Doc() { return app->Doc(); }
  std::string Title() { return app->MainFrame()->windowTitle().toStdString(); }
  CRP58View& View() { return *app->MainFrame()->View(); }
  // The image as the command's PackAll leaves it.
  RadioImage PackedImage() {
    DocumentData copy = Doc().Data();
    PackAll(copy);
    return copy.RawImage();
  }
  QString Header() {
    QStringList texts;
    for (int id : kHeaderValueIds) texts << View().HeaderValue(id)->text();
    return texts.join('|');
  }
  // The radio's adjustment and marketing bytes, as the document holds them.
  bool HoldsTheRadiosOwnBytes() {
    const RadioImage& image = Doc().Data().RawImage();
    for (std::size_t i = layout::kAdjustmentBlockFirst; i <= layout::kAdjustmentBlockLast; ++i)
      if (image[i] != radioImage[i]) return false;
    for (std::size_t i = layout::kMarketingFirst; i <= layout::kMarketingLast; ++i)
      if (image[i] != radioImage[i]) return false;
    return true;
  }
};

TEST_F(TransferCommands, UploadOfAnUnmodifiedDocument) {
  RadioSimOptions o;
  o.answer = RadioSimOptions::Answer::kPoll;  // the window is up before the block
  o.pollDelayMs = 200;
  Start(o);
  EXPECT_EQ(Title(), docPath + " - RP58Win for KR-416/418");
  EXPECT_FALSE(View().Grid()->TextMatrix(2, 4).contains("155.5"));
  Run(cmd::kUploadButton);
  EXPECT_EQ(title, "读取功能");
  EXPECT_EQ(range, 424);
  EXPECT_EQ(positions, 424);
  EXPECT_EQ(prompter.log, std::vector<std::string>{test::Msg(sid::kReadComplete)});
  EXPECT_EQ(Title(), "<none> - RP58Win for KR-416/418");
  EXPECT_EQ(Doc().Title(), "<none>");
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_TRUE(Doc().Data().CameFromRadio());
  EXPECT_EQ(Doc().Data().RawImage(), radioImage);
  // The grid and the header show the radio's channels and numbers.
  EXPECT_TRUE(View().Grid()->TextMatrix(2, 4).contains("155.5"))
      << View().Grid()->TextMatrix(2, 4).toStdString();
  EXPECT_TRUE(Header().contains(testing::kRadioSerial)) << Header().toStdString();
}

// The read is one step: undo gives back the document as it was before it,
// its name included, and never touches the radio; redo the radio's data.
TEST_F(TransferCommands, UndoOfAnUploadGivesBackTheDocumentBeforeIt) {
  Start();
  const RadioImage before = PackedImage();
  Run(cmd::kUpload);
  ASSERT_EQ(Doc().Data().RawImage(), radioImage);
  QAction* undo = app->MainFrame()->Action(cmd::kEditUndo);
  EXPECT_EQ(undo->text(), "&U撤销 读取\tCtrl+Z");
  app->MainFrame()->RunCommand(cmd::kEditUndo);
  EXPECT_EQ(PackedImage(), before);
  EXPECT_EQ(Doc().Title().toStdString(), docPath);
  EXPECT_EQ(Title(), docPath + " - RP58Win for KR-416/418");
  EXPECT_FALSE(Doc().IsModified());  // what the file holds
  EXPECT_FALSE(Doc().Data().CameFromRadio());
  EXPECT_FALSE(View().Grid()->TextMatrix(2, 4).contains("155.5"));
  EXPECT_EQ(sim->AcceptedWrites(), 0);
  app->MainFrame()->RunCommand(cmd::kEditRedo);
  EXPECT_EQ(Doc().Title(), "<none>");
  EXPECT_TRUE(View().Grid()->TextMatrix(2, 4).contains("155.5"));
  EXPECT_FALSE(Doc().IsModified());
}

// The merge of the radio's own bytes into the document is a step too.
TEST_F(TransferCommands, UndoOfADownloadTakesBackTheMergedBytes) {
  Start();
  const RadioImage before = PackedImage();
  // Without an earlier upload the archive is empty, so the command asks instead of showing a list
  // of changes.
  prompter.answers = {Answer::Yes};  // no read of this radio in the archive: write all the same
  Run(cmd::kDownload);
  ASSERT_TRUE(HoldsTheRadiosOwnBytes());
  EXPECT_EQ(app->MainFrame()->Action(cmd::kEditUndo)->text(), "&U撤销 写入\tCtrl+Z");
  app->MainFrame()->RunCommand(cmd::kEditUndo);
  EXPECT_EQ(PackedImage(), before);
  // Still the one write of the download; taking back the merge sends nothing to the radio.
  EXPECT_EQ(sim->AcceptedWrites(), 1);
}

TEST_F(TransferCommands, UploadOfAModifiedDocumentAnsweredNoChangesNothing) {
  Start();
  Doc().Core().SetModified(true);
  const RadioImage before = PackedImage();
  prompter.answers = {Answer::No};
  Run(cmd::kUpload);
  EXPECT_EQ(prompter.log, std::vector<std::string>{test::YesNoDefaultNo(sid::kOverwriteData)});
  EXPECT_EQ(Doc().Data().RawImage(), before);
  EXPECT_EQ(Doc().Title().toStdString(), docPath);
  EXPECT_EQ(Title(), docPath + " - RP58Win for KR-416/418");
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_FALSE(View().Grid()->TextMatrix(2, 4).contains("155.5"));
}

TEST_F(TransferCommands, UploadWithNoRadioAnsweringIsCancelled) {
  Start({}, /*serve=*/false);
  const RadioImage before = PackedImage();
  bool endedBeforeClose = false;
  Run(cmd::kUpload, [&](CAccessGaugeDlg& dlg) {
    QObject::connect(&dlg, &CAccessGaugeDlg::GaugeMessageHandled, &dlg,
                     [&dlg](CAccessGaugeDlg::GaugeMessage m, int w, int) {
                       if (m == CAccessGaugeDlg::GaugeMessage::kStatus && w == sid::kPowerCycle)
                         dlg.CancelButton()->click();
                     });
    QObject::connect(&dlg, &QDialog::finished, &dlg, [&] {
      // The worker's Done was handled before the window closed.
      endedBeforeClose = !title.isEmpty();
    });
  });
  EXPECT_EQ(statuses, QStringList{"将设备关闭并重新开启"});
  EXPECT_TRUE(endedBeforeClose);
  EXPECT_TRUE(prompter.log.empty());
  EXPECT_EQ(Doc().Data().RawImage(), before);
  EXPECT_EQ(Doc().Title().toStdString(), docPath);
  EXPECT_EQ(CAccessGaugeDlg::Current(), nullptr);
}

class DownloadWithTheWriteRefusedOrNot : public TransferCommands,
                                         public ::testing::WithParamInterface<bool> {};

TEST_P(DownloadWithTheWriteRefusedOrNot, KeepsTheRadiosOwnBytesEvenWhenTheWriteFails) {
  const bool refused = GetParam();
  SCOPED_TRACE(refused ? "refused" : "accepted");
  RadioSimOptions o;
  o.refuseWrite = refused;
  Start(o);
  ASSERT_FALSE(HoldsTheRadiosOwnBytes());
  // No read of this radio in the archive: asked whether to write all the
  // same; the verify (on by default) reads the radio back.
  prompter.answers = {Answer::Yes};
  Run(cmd::kDownloadButton);
  EXPECT_EQ(title, refused ? "写入功能" : "校验写入：读回电台");
  EXPECT_EQ(range, refused ? 853 : 424);
  EXPECT_EQ(prompter.log, refused
                              ? (std::vector<std::string>{test::YesNo(sid::kNoArchivedReadVerify),
                                                          test::Msg(sid::kDataError)})
                              : (std::vector<std::string>{test::YesNo(sid::kNoArchivedReadVerify),
                                                          test::Msg(sid::kWriteComplete),
                                                          test::Msg(sid::kVerifyComplete)}));
  EXPECT_TRUE(HoldsTheRadiosOwnBytes());
  EXPECT_TRUE(Header().contains(testing::kRadioSerial)) << Header().toStdString();
  EXPECT_EQ(sim->AcceptedWrites(), refused ? 0 : 1);
  if (!refused) {
    EXPECT_EQ(sim->Image(), Doc().Data().RawImage());
  }
}
INSTANTIATE_TEST_SUITE_P(Refused, DownloadWithTheWriteRefusedOrNot, ::testing::Bool());

class DownloadOnAHardwareMismatch : public TransferCommands,
                                    public ::testing::WithParamInterface<bool> {};

TEST_P(DownloadOnAHardwareMismatch, InNormalAndServiceMode) {
  const bool service = GetParam();
  SCOPED_TRACE(service ? "service mode" : "normal mode");
  RadioSimOptions o;
  o.identity = std::array<std::uint8_t, 5>{0x00, 0x01, 0x02, 0x03, 0x04};
  Start(o);
  app->Settings().serviceMode = service;
  prompter.answers = {Answer::Yes};                // write without a list
  if (service) prompter.answers.push_back(Answer::Yes);  // OK
  Run(cmd::kDownload);
  EXPECT_EQ(prompter.log, service
                              ? (std::vector<std::string>{test::YesNo(sid::kNoArchivedReadVerify),
                                                          test::OkCancel(sid::kHardwareMismatch),
                                                          test::Msg(sid::kWriteComplete),
                                                          test::Msg(sid::kVerifyComplete)})
                              : (std::vector<std::string>{test::YesNo(sid::kNoArchivedReadVerify),
                                                          test::Msg(sid::kHardwareMismatch)}));
  EXPECT_EQ(sim->AcceptedWrites(), service ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(ServiceMode, DownloadOnAHardwareMismatch, ::testing::Bool());

TEST_F(TransferCommands, PortThatCannotBeOpenedClosesTheWindowAtOnce) {
  // A path in the test's own directory at which nothing was created, mapped to COM1 in place of
  // the pty.
  Start({}, true, work / "no-tty");
  Run(cmd::kUpload);
  ASSERT_EQ(prompter.log.size(), 1u);
  // rfind with position 0 tests for a prefix. The rest of the text is left open except that it
  // must name the device.
  EXPECT_EQ(prompter.log[0].rfind("msg 400", 0), 0u) << prompter.log[0];
  EXPECT_NE(prompter.log[0].find("no-tty"), std::string::npos) << prompter.log[0];
  EXPECT_EQ(prompter.icons[0], MessageIcon::Error);
  // Run records the title at kDone alone, so this also shows that the message comes when the port
  // fails to open.
  EXPECT_EQ(title, "Access Gauge");  // closed before any title came
  EXPECT_EQ(positions, 0);
  EXPECT_EQ(Doc().Title().toStdString(), docPath);
}

TEST_F(TransferCommands, RetryShowsItsNumber) {
  RadioSimOptions o;
  o.silenceAfter = 100;
  Start(o);
  Run(cmd::kUpload);
  EXPECT_TRUE(statuses.contains("重试 1")) << statuses.join('|').toStdString();
  EXPECT_EQ(prompter.log, std::vector<std::string>{test::Msg(sid::kReadComplete)});
  EXPECT_EQ(Doc().Data().RawImage(), radioImage);
}

}  // namespace
}  // namespace rp58

namespace rp58 {
namespace {

// The rows of the change list or compare window: place | field | old | new.
QStringList Rows(const CDiffListDlg& dlg) {
  // Expects an item in each cell, as a missing one would be a null pointer. An empty table gives
  // an empty list.
  QStringList rows;
  const QTableWidget* t = dlg.Table();
  for (int r = 0; r < t->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < t->columnCount(); ++c) cells << t->item(r, c)->text();
    rows << cells.join('|');
  }
  return rows;
}

class SafeTransfers : public TransferCommands {
 protected:
  std::string Archive() { return work / "data/rp58win/reads"; }
  // Upload (kept in the archive), then the three edits of a dealer.
  void ReadAndEdit() {
    Run(cmd::kUpload);
    prompter.log.clear();
    DocumentData& d = Doc().Data();
    d.EditChannels().Entry(2).rx = 151.25;
    d.EditChannels().Entry(2).tx = 151.25;
    d.EditChannels().Entry(4).squelchLevel = 9;
    d.EditChannels().priorityChannel = 3;
  }
};

TEST_F(SafeTransfers, UploadIsKeptInTheArchive) {
  Start();
  Run(cmd::kUpload);
  const std::vector<ArchivedRead> reads = ListArchivedReads(Archive());
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].serialNumber, testing::kRadioSerial);
  RadioImage kept;
  std::string error;
  // Listing gives just the description of a read; the image is loaded separately, and must be the
  // radio's byte for byte.
  ASSERT_TRUE(LoadArchivedRead(Archive(), reads[0], kept, error)) << error;
  EXPECT_EQ(kept, radioImage);
}

// The GUI's trace setting onto the open document, the settings or the
// radio's line: the transfer goes on, traces nothing into it, and says so.
class TraceOntoAnInput : public SafeTransfers, public ::testing::WithParamInterface<const char*> {};

TEST_P(TraceOntoAnInput, IsRefusedAndTheReadGoesOn) {
  Start();
  const std::string which = GetParam();
  const std::string ini = work / "RP58Win.ini";
  const std::string target = which == "document" ? docPath : which == "settings" ? ini : sim->DevicePath();
  ASSERT_TRUE(app->Config().WriteString("Trace", "File", target));
  const test::Bytes docBefore = test::ReadBytes(docPath);
  const test::Bytes iniBefore = test::ReadBytes(ini);
  Run(cmd::kUpload);
  EXPECT_EQ(Doc().Data().RawImage(), radioImage);
  // The warning, then the read's own "read complete".
  EXPECT_EQ(prompter.log,
            (std::vector<std::string>{"msg " + std::to_string(sid::kOutputIsInput) + " " + target,
                                      test::Msg(sid::kReadComplete)}));
  EXPECT_EQ(test::ReadBytes(docPath), docBefore);
  EXPECT_EQ(test::ReadBytes(ini), iniBefore);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TraceOntoAnInput, ::testing::Values("document", "settings", "device"),
                         [](const auto& info) { return std::string(info.param); });

class DownloadShowsTheChangesFirst : public SafeTransfers,
                                     public ::testing::WithParamInterface<bool> {};

TEST_P(DownloadShowsTheChangesFirst, AndWritesOnlyOnYes) {
  const bool yes = GetParam();
  SCOPED_TRACE(yes ? "yes" : "no");
  Start();
  ReadAndEdit();
  const std::size_t before = ListArchivedReads(Archive()).size();
  QStringList rows;
  test::OnModal(QStringLiteral("DiffList"), [&](QWidget* w) {
    auto* dlg = qobject_cast<CDiffListDlg*>(w);
    rows = Rows(*dlg);
    yes ? dlg->accept() : dlg->reject();
  });
  if (yes) {
    Run(cmd::kDownload);
  } else {
    app->MainFrame()->RunCommand(cmd::kDownload);
  }
  EXPECT_EQ(rows, (QStringList{"扫描|优先信道|-|3", "信道 2|接收频率|150.00000|151.25000",
                               "信道 2|发射频率|150.00000|151.25000", "信道 4|静噪|4|9"}));
  EXPECT_EQ(sim->AcceptedWrites(), yes ? 1 : 0);
  EXPECT_EQ(prompter.log, yes ? (std::vector<std::string>{test::Msg(sid::kWriteComplete),
                                                          test::Msg(sid::kVerifyComplete)})
                              : std::vector<std::string>{});
  // With Yes the read inside the Download and the verify read are kept.
  EXPECT_EQ(ListArchivedReads(Archive()).size(), before + (yes ? 2u : 0u));
}
INSTANTIATE_TEST_SUITE_P(Yes, DownloadShowsTheChangesFirst, ::testing::Bool());

TEST_F(SafeTransfers, NoChangesAreSaidAsSuch) {
  Start();
  Run(cmd::kUpload);
  prompter.log.clear();
  bool none = false;
  test::OnModal(QStringLiteral("DiffList"), [&](QWidget* w) {
    // A label of its own stands for "no changes", so an empty table alone would not pass.
    none = w->findChild<QLabel*>(QStringLiteral("noChanges")) != nullptr;
    qobject_cast<QDialog*>(w)->reject();
  });
  app->MainFrame()->RunCommand(cmd::kDownload);
  EXPECT_TRUE(none);
  EXPECT_EQ(sim->AcceptedWrites(), 0);
}

TEST_F(SafeTransfers, VerifyOfARadioThatStoresSomethingElseIsAnErrorNamingTheField) {
  RadioSimOptions o;
  o.storeWrong = 3;
  Start(o);
  // No read in the archive: write all the same; then no write-back.
  prompter.answers = {Answer::Yes, Answer::No};
  Run(cmd::kDownload);
  ASSERT_EQ(prompter.log.size(), 3u);
  EXPECT_EQ(prompter.log[1], test::Msg(sid::kWriteComplete));
  // The verify's box names the field and asks whether to write back.
  EXPECT_EQ(prompter.log[2], "yesno " + std::to_string(sid::kVerifyFailedWriteBack));
  ASSERT_EQ(prompter.questionArgs.size(), 2u);
  EXPECT_EQ(prompter.questionArgs[1].rfind(SubstituteArg(LocalText(sid::kVerifyFailed), "省电：接收省电模式"), 0),
            0u)
      << prompter.questionArgs[1];
  EXPECT_EQ(sim->AcceptedWrites(), 1);
}

// A verify that finds a byte stored wrong (outside the radio's own blocks)
// offers the write-back in its box; Yes, or later the status line, the
// Radio menu or the archive list, puts the radio's read from before the
// write back, byte for byte, after its own change list.
enum class Way { kVerifyBox, kStatusLine, kArchiveList };
class AFailedVerifyOffersTheWriteBack : public SafeTransfers,
                                        public ::testing::WithParamInterface<Way> {};

TEST_P(AFailedVerifyOffersTheWriteBack, WhichRestoresTheRadioByteForByte) {
  const Way way = GetParam();
  SCOPED_TRACE(static_cast<int>(way));
  RadioSimOptions o;
  o.storeWrong = 30;  // a channel byte
  o.storeWrongWrites = 1;
  Start(o);
  Run(cmd::kUpload);
  const RadioImage before = sim->Image();
  Doc().Data().EditChannels().Entry(2).squelchLevel = 9;
  prompter.log.clear();
  prompter.answers = {way == Way::kVerifyBox ? Answer::Yes : Answer::No};
  QStringList writeBackRows;
  const auto acceptWriteBack = [&writeBackRows](QWidget* w) {
    writeBackRows = Rows(*qobject_cast<CDiffListDlg*>(w));
    qobject_cast<QDialog*>(w)->accept();
  };
  test::OnModal(QStringLiteral("DiffList"), [&](QWidget* w) {
    qobject_cast<QDialog*>(w)->accept();  // the Download's changes
    if (way == Way::kVerifyBox) test::OnModal(QStringLiteral("DiffList"), acceptWriteBack);
  });
  app->MainFrame()->RunCommand(cmd::kDownload);  // the write-back's window may follow
  ASSERT_GE(prompter.log.size(), 2u);
  EXPECT_EQ(prompter.log[1], "yesno " + std::to_string(sid::kVerifyFailedWriteBack));
  QPushButton* offer = app->MainFrame()->WriteBackButton();
  if (way == Way::kStatusLine) {
    EXPECT_FALSE(offer->isHidden());
    EXPECT_TRUE(offer->text().contains(QString::fromStdString(testing::kRadioSerial)));
    EXPECT_TRUE(app->MainFrame()->Action(cmd::kWriteBack)->isEnabled());
    test::OnModal(QStringLiteral("DiffList"), acceptWriteBack);
    Run(cmd::kWriteBack);
  } else if (way == Way::kArchiveList) {
    bool offered = false;
    test::OnModal(QStringLiteral("ReadArchive"), [&](QWidget* w) {
      auto* dlg = qobject_cast<CReadArchiveDlg*>(w);
      // Newest first: the verify's read, the read inside the Download, the
      // Upload; Write Back starts on the read before the write.
      QTreeWidgetItem* radio = dlg->Tree()->topLevelItem(0);
      ASSERT_GE(radio->childCount(), 3);
      EXPECT_EQ(dlg->Tree()->currentItem(), radio->child(1));
      EXPECT_TRUE(radio->child(1)->font(0).bold());
      EXPECT_EQ(radio->child(1)->text(4), "写入前读取（最后一次写入前）");
      offered = dlg->WriteBackButton()->isVisible() && dlg->WriteBackButton()->isEnabled();
      test::OnModal(QStringLiteral("DiffList"), acceptWriteBack);
      dlg->WriteBackButton()->click();
    });
    app->MainFrame()->RunCommand(cmd::kRadioReads);
    EXPECT_TRUE(offered);
    QTest::qWait(50);
  }
  // The list said what the write-back changes: the byte stored wrong (a
  // tone of channel 1) and the edit of the failed Download.
  EXPECT_EQ(writeBackRows, (QStringList{"信道 1|编码副载波|C- 67.0|-------", "信道 2|静噪|9|4"}))
      << writeBackRows.join(QStringLiteral("; ")).toStdString();
  EXPECT_EQ(sim->AcceptedWrites(), 2);
  EXPECT_EQ(sim->Image(), before);
  // The Upload, the failed Download's two reads, then the write-back's two,
  // which name the archived read written back.
  const std::vector<ArchivedRead> reads = ListArchivedReads(Archive());
  ASSERT_EQ(reads.size(), 5u);
  std::vector<ReadKind> kinds;
  for (const ArchivedRead& r : reads) kinds.push_back(r.kind);
  EXPECT_EQ(kinds, (std::vector<ReadKind>{ReadKind::kRead, ReadKind::kBeforeWrite, ReadKind::kVerify,
                                          ReadKind::kBeforeWrite, ReadKind::kVerify}));
  EXPECT_EQ(reads[3].written, Archive() + "/" + reads[1].fileName);
  EXPECT_EQ(reads[4].written, reads[3].written);
  EXPECT_TRUE(offer->isHidden());
  EXPECT_FALSE(app->MainFrame()->Action(cmd::kWriteBack)->isEnabled());
}
void PrintTo(Way way, std::ostream* out) { *out << static_cast<int>(way); }
std::string WayName(const ::testing::TestParamInfo<Way>& info) {
  switch (info.param) {
    case Way::kVerifyBox:
      return "VerifyBox";
    case Way::kStatusLine:
      return "StatusLine";
    case Way::kArchiveList:
      break;
  }
  return "ArchiveList";
}
INSTANTIATE_TEST_SUITE_P(Ways, AFailedVerifyOffersTheWriteBack,
                         ::testing::Values(Way::kVerifyBox, Way::kStatusLine, Way::kArchiveList),
                         WayName);

// Help > Save Support Information: the bundle of the last transfer, the
// last read, the open document, the versions and the doctor's report.
TEST_F(SafeTransfers, SupportBundleHoldsTheLastTransferTheReadAndTheOpenDocument) {
  Start();
  Run(cmd::kUpload);
  prompter.log.clear();
  prompter.paths = {work / "support.tar.gz"};
  app->MainFrame()->RunCommand(cmd::kSupportBundle);
  ASSERT_EQ(prompter.log.size(), 2u);
  EXPECT_EQ(prompter.log[1], "msg " + std::to_string(sid::kBundleSaved) + " " + (work / "support.tar.gz"));
  if (std::system("tar --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no tar";
  const std::string list = work / "list.txt";
  ASSERT_EQ(std::system(("tar tzf '" + (work / "support.tar.gz") + "' > '" + list + "'").c_str()), 0);
  const test::Bytes listed = test::ReadBytes(list);
  const std::string text(listed.begin(), listed.end());
  for (const char* name : {"last-transfer.jsonl", "last-read.P58", "open-document.P58", "versions.txt",
                           "doctor.txt"})
    EXPECT_NE(text.find(std::string("rp58win-support/") + name), std::string::npos) << name << "\n" << text;
}

// The power cycles are said before the write, with the verify or without
// it; the verify's window says it is the verify; Program Many starts with
// the Radio menu's setting.
struct VerifyCase {
  bool verify;
  int cycles, noArchive;
};
void PrintTo(const VerifyCase& c, std::ostream* out) { *out << (c.verify ? "verify" : "no verify"); }
class TheVerifyIsAnnounced : public SafeTransfers,
                             public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(TheVerifyIsAnnounced, BeforeTheWriteAndInItsWindow) {
  const VerifyCase& c = GetParam();
  SCOPED_TRACE(c.verify ? "verify" : "no verify");
  Start();
  if (!c.verify) app->MainFrame()->RunCommand(cmd::kVerifyAfterDownload);
  prompter.answers = {Answer::Yes};  // no read in the archive yet: write all the same
  statuses.clear();
  Run(cmd::kDownload);
  ASSERT_FALSE(prompter.log.empty());
  EXPECT_EQ(prompter.log[0], "yesno " + std::to_string(c.noArchive));
  EXPECT_EQ(statuses.contains(StringTr(sid::kVerifyPowerCycle)), c.verify);
  EXPECT_EQ(title, c.verify ? StringTr(sid::kVerifyWindowTitle) : StringTr(sid::kWriteTitle));

  QString question;
  test::OnModal(QStringLiteral("DiffList"), [&](QWidget* w) {
    question = w->findChild<QLabel*>(QStringLiteral("question"))->text();
    qobject_cast<QDialog*>(w)->reject();
  });
  app->MainFrame()->RunCommand(cmd::kDownload);  // the archive now has the radio's read
  EXPECT_TRUE(question.startsWith(StringTr(c.cycles))) << question.toStdString();

  bool checked = !c.verify;
  test::OnModal(QStringLiteral("programMany"), [&](QWidget* w) {
    checked = qobject_cast<CProgramManyDlg*>(w)->Verify()->isChecked();
    qobject_cast<QDialog*>(w)->reject();
  });
  app->MainFrame()->RunCommand(cmd::kProgramMany);
  EXPECT_EQ(checked, c.verify);
}
INSTANTIATE_TEST_SUITE_P(
    VerifyOrNot, TheVerifyIsAnnounced,
    ::testing::Values(VerifyCase{true, sid::kCyclesWithVerify, sid::kNoArchivedReadVerify},
                      VerifyCase{false, sid::kCyclesWithoutVerify, sid::kNoArchivedReadNoVerify}),
    [](const ::testing::TestParamInfo<VerifyCase>& info) {
      return std::string(info.param.verify ? "Verify" : "NoVerify");
    });

TEST_F(SafeTransfers, RadioReadsOpensOneAsAnUntitledDocument) {
  Start();
  Run(cmd::kUpload);
  DocumentData& d = Doc().Data();
  d.EditChannels().Entry(1).rx = 160.0;
  PackAll(d);
  QStringList listed;
  test::OnModal(QStringLiteral("ReadArchive"), [&](QWidget* w) {
    auto* dlg = qobject_cast<CReadArchiveDlg*>(w);
    for (int c = 1; c < 6; ++c) listed << dlg->Tree()->topLevelItem(0)->child(0)->text(c);
    dlg->accept();
  });
  app->MainFrame()->RunCommand(cmd::kRadioReads);
  EXPECT_EQ(listed, (QStringList{QString::fromStdString(testing::kRadioSerial), "KR-418", "VHF",
                                 "读取", ""}));
  EXPECT_EQ(Doc().Data().RawImage(), radioImage);
  EXPECT_EQ(Doc().Title(), "<none>");
  EXPECT_TRUE(View().Grid()->TextMatrix(2, 4).contains("155.5"));
}

// The list after a dealer's morning with two radios: every read says its
// kind and the document written, and each radio's read before its last
// write is bold and marked in words.
TEST_F(SafeTransfers, TheListNamesEachReadsKindAndMarksTheReadBeforeTheLastWrite) {
  Start();
  // This radio: a Download of the open file (no read yet: written all the
  // same), an Upload, then a Download of the untitled read, both verified.
  prompter.answers = {Answer::Yes};
  Run(cmd::kDownload);
  Run(cmd::kUpload);
  Doc().Data().EditChannels().Entry(4).squelchLevel = 9;
  test::OnModal(QStringLiteral("DiffList"), [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
  Run(cmd::kDownload);
  // Another radio's reads from the CLI, in between.
  DocumentData other = defaults;
  other.EditMarketing().serialNumber = "1C019999";
  PackAll(other);
  ASSERT_TRUE(ArchiveRead(Archive(), other.RawImage(), {ReadKind::kBeforeWrite, "/fleet/cars.P58"},
                          1000, std::time(nullptr))
                  .ok);
  ASSERT_TRUE(ArchiveRead(Archive(), other.RawImage(), {}, 1000, std::time(nullptr)).ok);

  QStringList headers;
  std::vector<QStringList> rows;  // per radio, newest first: kind|document|bold
  std::vector<QString> serials;
  QString current;
  test::OnModal(QStringLiteral("ReadArchive"), [&](QWidget* w) {
    auto* dlg = qobject_cast<CReadArchiveDlg*>(w);
    QTreeWidget* tree = dlg->Tree();
    for (int c = 0; c < tree->columnCount(); ++c) headers << tree->headerItem()->text(c);
    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
      QTreeWidgetItem* radio = tree->topLevelItem(r);
      serials.push_back(radio->text(1));
      QStringList reads;
      for (int i = 0; i < radio->childCount(); ++i) {
        const QTreeWidgetItem* read = radio->child(i);
        reads << read->text(4) + "|" + read->text(5) + (read->font(0).bold() ? "|bold" : "");
      }
      rows.push_back(reads);
    }
    dlg->reject();
  });
  app->MainFrame()->RunCommand(cmd::kRadioReads);
  EXPECT_EQ(headers, (QStringList{"时间", "产品机身号", "产品型号", "工作波段", "类型", "写入的文档"}));
  ASSERT_EQ(serials.size(), 2u);
  EXPECT_EQ(serials[0], "1C019999");
  EXPECT_EQ(rows[0], (QStringList{"读取|", "写入前读取（最后一次写入前）|cars.P58|bold"}));
  EXPECT_EQ(rows[1], (QStringList{"校验读取|未命名", "写入前读取（最后一次写入前）|未命名|bold", "读取|",
                                  "校验读取|mine.P58", "写入前读取|mine.P58"}));
  // The archive keeps the written file's path.
  const std::vector<ArchivedRead> reads = ListArchivedReads(Archive());
  ASSERT_EQ(reads.size(), 7u);
  EXPECT_EQ(reads[0].written, docPath);
  EXPECT_EQ(reads[1].written, docPath);
}

// Where the list starts: with a write-back offered, on that radio's read
// before its last write (its newest read when old index lines cannot tell);
// else on the newest read of the radio read last.
TEST(ReadArchiveList, StartsWriteBackOnTheReadBeforeTheLastWrite) {
  test::TestApp();
  constexpr ReadKind R = ReadKind::kRead, W = ReadKind::kBeforeWrite, V = ReadKind::kVerify;
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, ReadKind>> reads;  // oldest first
    bool oldIndex;          // the index rewritten in six columns
    const char* writeBack;  // the offer's serial number, "" none
    int current;            // the read the list starts on (index of `reads`)
  };
  const Case cases[] = {
      {"offer: the read before that radio's last write",
       {{"1C01000A", W}, {"1C01000B", W}, {"1C01000A", V}, {"1C01000B", V}, {"1C01000A", R}},
       false, "1C01000B", 1},
      {"offer, older lines only: that radio's newest read",
       {{"1C01000A", W}, {"1C01000B", W}, {"1C01000A", V}}, true, "1C01000B", 1},
      {"no offer: the newest read", {{"1C01000A", W}, {"1C01000B", W}, {"1C01000A", V}}, false, "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir tmp;
    std::time_t t = 1800000000;
    for (const auto& [serial, kind] : c.reads) {
      DocumentData d;
      SetDocumentDefaults(d);
      d.EditMarketing().serialNumber = serial;
      PackAll(d);
      ASSERT_TRUE(ArchiveRead(tmp.path(), d.RawImage(), {kind, {}}, 100, t++).ok);
    }
    const std::vector<ArchivedRead> kept = ListArchivedReads(tmp.path());
    if (c.oldIndex) {
      std::string index;
      for (const ArchivedRead& r : kept)
        index += r.fileName + "\t" + r.time + "\t" + r.serialNumber + "\t" + r.model + "\t" + r.band +
                 "\t" + r.sha256 + "\n";
      test::WriteBytes(tmp / "index.tsv", test::Bytes(index.begin(), index.end()));
    }
    test::ScriptedPrompter prompter;
    CReadArchiveDlg dlg(tmp.path(), prompter, c.writeBack);
    const std::optional<ArchivedRead> chosen = dlg.Chosen();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->fileName, kept[static_cast<std::size_t>(c.current)].fileName);
    EXPECT_EQ(dlg.WriteBackButton()->isEnabled(), *c.writeBack != '\0');
  }
}

TEST_F(SafeTransfers, CompareWithFileListsAndMarksTheCellsWhileOpen) {
  Start();
  DocumentData other = defaults;
  other.EditChannels().Entry(3).squelchLevel = 9;
  PackAll(other);
  const auto bytes = EncodeDocumentFile(other.RawImage(), other.DefaultSplit());
  test::WriteBytes(work / "other.P58", test::Bytes(bytes.begin(), bytes.end()));
  prompter.paths = {work / "other.P58"};
  app->MainFrame()->RunCommand(cmd::kCompareWithFile);
  ASSERT_FALSE(prompter.dialogOptions.empty());
  EXPECT_EQ(prompter.dialogOptions.back().title, "比较文件");  // not the bare "打开"
  CDiffListDlg* dlg = app->MainFrame()->findChild<CDiffListDlg*>();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(Rows(*dlg), QStringList{"信道 3|静噪|4|9"});
  EXPECT_EQ(dlg->ClipboardText(), "位置\t字段\t打开的文档\tother.P58\n信道 3\t静噪\t4\t9\n");
  EXPECT_TRUE(View().Grid()->CellMarked(4, 13));  // channel 3, SQ
  EXPECT_FALSE(View().Grid()->CellMarked(4, 12));
  ASSERT_TRUE(dlg->ExportPdf(QString::fromStdString(work / "diff.pdf")));
  EXPECT_GT(test::ReadBytes(work / "diff.pdf").size(), 100u);
  dlg->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(View().Grid()->CellMarked(4, 13));
}

}  // namespace
}  // namespace rp58

namespace rp58 {
namespace {

// Radio > Program Many... against a bench of three virtual radios.
TEST_F(TransferCommands, ProgramManyProgramsThreeRadiosWithTheirAniCodesAndSavesTheLog) {
  RadioSimOptions o;
  o.fleet.radios = 3;
  o.fleet.readsAfterWrite = 1;
  o.fleet.faults[2] = FleetFault::kStoreWrong;
  Start(o);
  bool ended = false;
  QStringList serials, anis, results;
  test::OnModal(QStringLiteral("programMany"), [&](QWidget* w) {
    auto* dlg = qobject_cast<CProgramManyDlg*>(w);
    dlg->AniStart()->setText(QStringLiteral("0099"));
    dlg->Count()->setValue(3);
    dlg->Verify()->setChecked(true);
    QObject::connect(dlg, &CProgramManyDlg::RunEnded, dlg, [&, dlg] {
      ended = true;
      for (int r = 0; r < dlg->Table()->rowCount(); ++r) {
        serials << dlg->Table()->item(r, 1)->text();
        anis << dlg->Table()->item(r, 5)->text();
        results << dlg->Table()->item(r, 6)->text();
      }
      // Local time as the tables show it; the checksums only in the tooltip.
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                      .match(dlg->Table()->item(0, 0)->text())
                      .hasMatch())
          << dlg->Table()->item(0, 0)->text().toStdString();
      EXPECT_TRUE(dlg->Table()->isColumnHidden(7) && dlg->Table()->isColumnHidden(8));
      EXPECT_TRUE(dlg->Table()->item(0, 6)->toolTip().contains(dlg->Table()->item(0, 7)->text()));
      // A log that cannot take lines is refused at once, the window free.
      ASSERT_EQ(::mkfifo((work / "fifo.csv").c_str(), 0600), 0);
      for (const std::string& bad : {work / "fifo.csv", std::string("/dev/full"), work.path()}) {
        EXPECT_FALSE(dlg->SaveLogTo(QString::fromStdString(bad))) << bad;
        EXPECT_TRUE(dlg->Status()->text().contains(QString::fromStdString(bad)))
            << dlg->Status()->text().toStdString();
      }
      EXPECT_TRUE(dlg->SaveLogTo(QString::fromStdString(work / "fleet.csv")));
      EXPECT_TRUE(dlg->Status()->text().startsWith(QStringLiteral("日志已保存："))) << dlg->Status()->text().toStdString();
      dlg->reject();
    });
    dlg->StartButton()->click();
    EXPECT_FALSE(dlg->StartButton()->isEnabled());
    EXPECT_TRUE(dlg->StopButton()->isEnabled());
  });
  app->MainFrame()->RunCommand(cmd::kProgramMany);
  ASSERT_TRUE(ended);
  EXPECT_EQ(serials, (QStringList{"1D020304", "1D020305", "1D020306"}));  // from the radio's
  EXPECT_EQ(anis, (QStringList{"0099", "0100", "0101"}));
  ASSERT_EQ(results.size(), 3);
  EXPECT_EQ(results[0], QStringLiteral("成功"));
  EXPECT_TRUE(results[1].startsWith(QStringLiteral("校验失败"))) << results[1].toStdString();
  EXPECT_EQ(results[2], QStringLiteral("成功"));
  EXPECT_EQ(ProgrammedSerials(work / "fleet.csv"),
            (std::vector<std::string>{"1D020304", "1D020306"}));
  // The log keeps "ok"; the next job sheet offers the log just saved.
  EXPECT_EQ(ReadFleetLog(work / "fleet.csv").radios[1].ani, "0101");
  EXPECT_EQ(app->Config().ReadString("JobSheet", "FleetLog"), work / "fleet.csv");
  EXPECT_TRUE(prompter.log.empty());  // failures go into the table, not into boxes
  // Each radio's read before its write and its verify read, naming the file.
  std::vector<std::pair<std::string, ReadKind>> kept;
  for (const ArchivedRead& r : ListArchivedReads(work / "data/rp58win/reads")) {
    kept.emplace_back(r.serialNumber, r.kind);
    EXPECT_EQ(r.written, docPath);
  }
  constexpr ReadKind W = ReadKind::kBeforeWrite, V = ReadKind::kVerify;
  EXPECT_EQ(kept, (std::vector<std::pair<std::string, ReadKind>>{
                      {"1D020304", W}, {"1D020304", V}, {"1D020305", W}, {"1D020305", V},
                      {"1D020306", W}, {"1D020306", V}}));
}

// Program Many with a plan: its rows are in the table before the run, each
// radio gets its row's values; a resumed run from the saved log goes on
// with the radio after the last programmed one.
TEST_F(TransferCommands, ProgramManyShowsThePlanFirstAndAResumeGoesOnAfterTheLoggedRadios) {
  RadioSimOptions o;
  o.fleet.radios = 3;
  Start(o);
  const std::string plan = "Position,ANI,Label,3.Tag\n1,0701,Car 1,CAR1\n2,0702,Car 2,CAR2\n3,0703,Car 3,CAR3\n";
  test::WriteBytes(work / "plan.csv", test::Bytes(plan.begin(), plan.end()));
  const QString log = QString::fromStdString(work / "fleet.csv");
  int runs = 0;
  QStringList before, labels, results;
  test::OnModal(QStringLiteral("programMany"), [&](QWidget* w) {
    auto* dlg = qobject_cast<CProgramManyDlg*>(w);
    dlg->Verify()->setChecked(false);
    dlg->PlanPath()->setText(QString::fromStdString(work / "plan.csv"));
    ASSERT_TRUE(dlg->LoadPlan());
    for (int r = 0; r < dlg->Table()->rowCount(); ++r) before << dlg->Table()->item(r, 11)->text();
    dlg->Count()->setValue(2);
    QObject::connect(dlg, &CProgramManyDlg::RunEnded, dlg, [&, dlg] {
      if (++runs == 1) {
        EXPECT_TRUE(dlg->SaveLogTo(log));
        dlg->Count()->setValue(3);
        EXPECT_TRUE(dlg->ResumeFrom(log));
        return;
      }
      for (int r = 0; r < dlg->Table()->rowCount(); ++r) {
        labels << dlg->Table()->item(r, 10)->text();
        results << dlg->Table()->item(r, 6)->text();
      }
      dlg->reject();
    });
    dlg->StartButton()->click();
  });
  app->MainFrame()->RunCommand(cmd::kProgramMany);
  ASSERT_EQ(runs, 2);
  EXPECT_EQ(before, (QStringList{"ANI=0701; 3.Tag=CAR1", "ANI=0702; 3.Tag=CAR2", "ANI=0703; 3.Tag=CAR3"}));
  EXPECT_EQ(labels, (QStringList{"Car 1", "Car 2", "Car 3"}));
  EXPECT_EQ(results, (QStringList{"成功", "成功", "成功"}));
  EXPECT_EQ(sim->AcceptedWrites(), 3);  // radios 1 and 2, then 3 only
  const FleetLogState state = ReadFleetLog(work / "fleet.csv");
  EXPECT_EQ(state.programmed.size(), 3u);
  EXPECT_EQ(state.lastPosition, 3);
  const RadioImage last = sim->Image();  // radio 3's
  EXPECT_EQ(SignallingSettings::UnpackAni(last).code, "0703");
  DocumentData got;
  got.TakeImage(last, ImageSource::kScratch);
  EXPECT_EQ(got.Channels().Entry(3).tag.substr(0, 4), "CAR3");
}

}  // namespace
}  // namespace rp58

namespace rp58 {
namespace {

// Answers the tool's real message boxes and the change list as a user
// would, from a script ("Enter" presses Return: the default button), and
// notes each one: its text, "list" for the change list.
class BoxAnswerer : public QObject {
 public:
  explicit BoxAnswerer(std::deque<std::string> script) : script_(std::move(script)) {
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start(10);
  }
  std::vector<std::string> seen;
  std::vector<std::string> defaults;  // the default button of each box

 private:
  std::string Next() {
    if (script_.empty()) {
      ADD_FAILURE() << "unscripted box: " << (seen.empty() ? "" : seen.back());
      return "Escape";
    }
    std::string a = script_.front();
    script_.pop_front();
    return a;
  }
  void Poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
      seen.push_back(box->text().toStdString());
      const QMessageBox::StandardButton d = box->standardButton(box->defaultButton());
      defaults.push_back(d == QMessageBox::Yes ? "Yes" : d == QMessageBox::No ? "No" : "other");
      const std::string a = Next();
      const std::map<std::string, QMessageBox::StandardButton> buttons = {
          {"Yes", QMessageBox::Yes}, {"No", QMessageBox::No}, {"OK", QMessageBox::Ok},
          {"Cancel", QMessageBox::Cancel}};
      if (a == "Enter") {
        QTest::keyClick(box, Qt::Key_Return);
      } else if (auto b = buttons.find(a); b != buttons.end() && box->button(b->second)) {
        box->button(b->second)->click();
      } else {
        box->reject();
      }
    } else if (auto* list = qobject_cast<CDiffListDlg*>(w); list && list->isVisible()) {
      seen.push_back("list");
      Next() == "accept" ? list->accept() : list->reject();
    }
  }
  std::deque<std::string> script_;
  QTimer timer_;
};

// Every box a worker can raise, with the tool's own Prompter (real message
// boxes) against the virtual radio: the worker's calls reach them through
// the thread-hopping prompter only; a call that reached the GUI's Prompter
// off its thread would be refused and fail here.
class WorkerBoxes : public SafeTransfers {
 protected:
  void SetUp() override {
    SafeTransfers::SetUp();
    realBoxes = true;
    SetOffThreadPromptHook([](const char* call, int id) {
      ADD_FAILURE() << "QtPrompter::" << call << "(" << id << ") off the GUI thread";
    });
  }
  void TearDown() override {
    SafeTransfers::TearDown();
    SetOffThreadPromptHook({});
  }
  // The radio's content with another serial number and, with `otherChannel1`,
  // the document's first channel: a read that the archive holds.
  RadioImage Variant(const std::string& serial, bool otherChannel1) {
    DocumentData d;
    SetDocumentDefaults(d);
    d.EditRawImage() = radioImage;
    UnpackAll(d);
    d.EditMarketing().serialNumber = serial;
    if (otherChannel1) d.EditChannels().channels[0] = defaults.Channels().channels[0];
    PackAll(d);
    return d.RawImage();
  }
  void Archive(const RadioImage& image) {
    ASSERT_TRUE(ArchiveRead(SafeTransfers::Archive(), image, ReadOrigin{}, 1000, 1700000000).ok);
  }
  std::string Text(int id, const std::string& arg = {}) { return MessageText(id, arg).toStdString(); }
};

// A box a case expects: a literal text, or string `id` whole, as a prefix
// (any rest matches) or by its first line.
struct Box {
  enum class Match { kWhole, kPrefix, kFirstLine };
  Box(const char* literal) : text(literal) {}  // NOLINT: a table of texts
  Box(std::string literal) : text(std::move(literal)) {}  // NOLINT
  Box(int stringId, Match how = Match::kWhole) : id(stringId), match(how) {}  // NOLINT
  Box(int stringId, std::string argument) : text(std::move(argument)), id(stringId) {}
  std::string text;  // the literal, or the string's argument
  int id = 0;
  Match match = Match::kWhole;
};

struct BoxCase {
  const char* name;
  enum class Setup {
    kNone,
    kArchiveOf,
    kTamperedArchive,
    kBrokenArchive,
    kModified,
    kServiceMismatch,
    kStoreWrong
  };
  Setup setup;
  const char* archivedSerial;  // kArchiveOf: the read kept, and the document's serial
  bool archivedChannel1;       // that read has the document's first channel
  int command;
  std::deque<std::string> script;
  // A "*" at the end of a literal matches any rest; "#no-read" is string
  // 5302 of the document's serial number.
  std::vector<Box> boxes;
  int writes;
};

std::vector<BoxCase> BoxCases() {
  using S = BoxCase::Setup;
  using M = Box::Match;
  const std::string b = testing::kRadioSerial;  // the radio connected
  const std::string otherRadio =
      "连接的电台是 " + b + "，所显示的更改是针对 1C010001 的。没有写入。\n"
      "这台电台的读取已存档——请再次写入以查看它的更改。";
  return {
      {"no archived read: asked first, then written and verified", S::kNone, "", false,
       cmd::kDownload, {"Yes", "OK", "OK"},
       {"#no-read", sid::kWriteComplete, sid::kVerifyComplete}, 1},
      {"list of this radio's read: written and verified", S::kArchiveOf, testing::kRadioSerial, false,
       cmd::kDownload, {"accept", "OK", "OK"},
       {"list", sid::kWriteComplete, sid::kVerifyComplete}, 1},
      {"this radio changed since its read: refused", S::kArchiveOf, testing::kRadioSerial, true,
       cmd::kDownload, {"accept", "OK"}, {"list", sid::kRadioNotAsArchived}, 0},
      {"another radio, changes the list did not show: refused naming both", S::kArchiveOf,
       "1C010001", true, cmd::kDownload, {"accept", "OK"}, {"list", otherRadio}, 0},
      {"another radio, nothing the list did not show: written", S::kArchiveOf, "1C010001", false,
       cmd::kDownload, {"accept", "OK", "OK"},
       {"list", sid::kWriteComplete, sid::kVerifyComplete}, 1},
      {"verify finds a difference", S::kStoreWrong, "", false, cmd::kDownload, {"Yes", "OK", "OK"},
       {"#no-read", sid::kWriteComplete, Box(sid::kVerifyFailed, M::kPrefix)},
       1},
      {"hardware mismatch in service mode, cancelled", S::kServiceMismatch, "", false,
       cmd::kDownload, {"Yes", "Cancel"},
       {"#no-read", sid::kHardwareMismatch}, 0},
      {"the radio's archived read was altered: named as such, No writes nothing",
       S::kTamperedArchive, testing::kRadioSerial, false, cmd::kDownload, {"No"},
       {Box(sid::kArchiveTampered, testing::kRadioSerial)}, 0},
      {"the read cannot be archived", S::kBrokenArchive, "", false, cmd::kUpload,
       {"OK", "OK", "OK"},
       {Box(sid::kTraceFailed, M::kPrefix), Box(sid::kArchiveFailed, M::kPrefix),
        sid::kReadComplete},
       0},
      {"Download over a radio whose memory cannot be archived: asked, No writes nothing",
       S::kBrokenArchive, "", false, cmd::kDownload, {"Yes", "OK", "No"},
       {"#no-read", Box(sid::kTraceFailed, M::kPrefix), Box(sid::kArchiveBeforeWriteAsk, M::kFirstLine)},
       0},
      {"Download over a radio whose memory cannot be archived: Yes writes", S::kBrokenArchive, "",
       false, cmd::kDownload, {"Yes", "OK", "Yes", "OK", "OK", "OK"},
       {"#no-read", Box(sid::kTraceFailed, M::kPrefix), Box(sid::kArchiveBeforeWriteAsk, M::kFirstLine),
        sid::kWriteComplete, Box(sid::kArchiveFailed, M::kPrefix), sid::kVerifyComplete},
       1},
      {"read over a modified document, Enter keeps it", S::kModified, "", false, cmd::kUpload,
       {"Enter"}, {sid::kOverwriteData}, 0},
      {"read over a modified document, Yes replaces it", S::kModified, "", false, cmd::kUpload,
       {"Yes", "OK"}, {sid::kOverwriteData, sid::kReadComplete}, 0},
  };
}

class WorkerBox : public WorkerBoxes, public ::testing::WithParamInterface<BoxCase> {
 protected:
  // The text a box must show; a "*" at the end matches any rest.
  std::string Want(const Box& box, const std::string& serial) {
    if (box.id == 0) return box.text == "#no-read" ? Text(sid::kNoArchivedReadVerify, serial) : box.text;
    const std::string text = Text(box.id, box.text);
    switch (box.match) {
      case Box::Match::kWhole: return text;
      case Box::Match::kPrefix: return text + "*";
      case Box::Match::kFirstLine: return text.substr(0, text.find('\n') + 1) + "*";
    }
    return text;
  }
};

TEST_P(WorkerBox, EveryBoxOfAWorkerIsShownOnTheGuiThread) {
  using S = BoxCase::Setup;
  const BoxCase& c = GetParam();
  RadioSimOptions o;
  if (c.setup == S::kStoreWrong) o.storeWrong = 3;
  if (c.setup == S::kServiceMismatch) o.identity = std::array<std::uint8_t, 5>{0, 1, 2, 3, 4};
  std::filesystem::remove_all(work / "data");  // each case with an archive of its own
  if (c.setup == S::kBrokenArchive) {
    test::WriteBytes(work / "data", test::Bytes{1});  // the data folder is a file
  }
  Start(o);
  if (c.setup == S::kArchiveOf || c.setup == S::kTamperedArchive) {
    Archive(Variant(c.archivedSerial, c.archivedChannel1));
    Doc().Data().EditMarketing().serialNumber = c.archivedSerial;
  }
  if (c.setup == S::kTamperedArchive) {
    const ArchivedRead kept = ListArchivedReads(SafeTransfers::Archive()).back();
    const std::string file = SafeTransfers::Archive() + "/" + kept.fileName;
    test::Bytes bytes = test::ReadBytes(file);
    bytes[100] ^= 0xFF;
    test::WriteBytes(file, bytes);
  }
  if (c.setup == S::kServiceMismatch) app->Settings().serviceMode = true;
  if (c.setup == S::kModified) {
    // An edit in the grid: one step of the undo history.
    Doc().Data().EditChannels().Entry(4).squelchLevel = 9;
    Doc().Core().SetModified(true);
    ASSERT_TRUE(Doc().Core().RecordStep({sid::kStepEdit, "4"}));
  }
  const std::string serial = Doc().Data().Marketing().serialNumber;
  BoxAnswerer answerer(c.script);
  app->MainFrame()->RunCommand(c.command);
  ASSERT_EQ(answerer.seen.size(), c.boxes.size()) << ::testing::PrintToString(answerer.seen);
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    const std::string want = Want(c.boxes[i], serial);
    if (!want.empty() && want.back() == '*') {
      EXPECT_EQ(answerer.seen[i].rfind(want.substr(0, want.size() - 1), 0), 0u) << answerer.seen[i];
    } else {
      EXPECT_EQ(answerer.seen[i], want);
    }
  }
  EXPECT_EQ(sim->AcceptedWrites(), c.writes);
  if (c.setup == S::kModified) {
    // The question that throws the edits away defaults to keeping them.
    EXPECT_EQ(answerer.defaults[0], "No");
    const bool replaced = c.script.front() == "Yes";
    EXPECT_EQ(Doc().Data().RawImage() == radioImage, replaced);
    EXPECT_EQ(Doc().IsModified(), !replaced);
    const QString note = app->MainFrame()->statusBar()->currentMessage();
    EXPECT_EQ(note.toStdString(), replaced ? StringTr(sid::kReadReplacedEdits).toStdString() : "");
    if (replaced) {
      app->MainFrame()->RunCommand(cmd::kEditUndo);
      EXPECT_EQ(Doc().Data().Channels().Entry(4).squelchLevel, 9);
      EXPECT_TRUE(Doc().IsModified());  // so Exit asks again
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkerBox, ::testing::ValuesIn(BoxCases()),
                         [](const ::testing::TestParamInfo<BoxCase>& info) {
                           return test::CaseName(info.param.name);
                         });

// Program Many's workers raise no box: their failures go into the table.
TEST_F(WorkerBoxes, ProgramManyRaisesNoBoxFromItsWorker) {
  RadioSimOptions o;
  o.fleet.radios = 2;
  o.fleet.readsAfterWrite = 1;
  o.fleet.faults[2] = FleetFault::kStoreWrong;  // the second radio
  Start(o);
  QStringList results;
  BoxAnswerer answerer({});
  test::OnModal(QStringLiteral("programMany"), [&](QWidget* w) {
    auto* dlg = qobject_cast<CProgramManyDlg*>(w);
    dlg->Count()->setValue(2);
    dlg->Verify()->setChecked(true);
    QObject::connect(dlg, &CProgramManyDlg::RunEnded, dlg, [&, dlg] {
      for (int r = 0; r < dlg->Table()->rowCount(); ++r) results << dlg->Table()->item(r, 6)->text();
      dlg->reject();
    });
    dlg->StartButton()->click();
  });
  app->MainFrame()->RunCommand(cmd::kProgramMany);
  ASSERT_EQ(results.size(), 2);
  EXPECT_EQ(results[0], QStringLiteral("成功"));
  EXPECT_TRUE(results[1].startsWith(QStringLiteral("校验失败"))) << results[1].toStdString();
  EXPECT_TRUE(answerer.seen.empty()) << ::testing::PrintToString(answerer.seen);
}

}  // namespace
}  // namespace rp58
