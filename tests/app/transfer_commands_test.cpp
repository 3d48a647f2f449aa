// Radio > Upload and Radio > Download through the main window on the
// offscreen platform, against the virtual radio on a pty that COM1 maps to.
// Boxes are answered by the scripted prompter; the progress window is
// watched while it is up.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <fstream>
#include <thread>

#include "support/qt_test_app.h"
#include "support/scripted_prompter.h"
#include "support/test_support.h"
#include "base/command_ids.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "clone/access_gauge_dlg.h"
#include "document/document_file.h"
#include "grid/crp58_view.h"
#include "image/image_layout.h"
#include "radio_sim.h"
#include "support/transfer_fixture.h"

namespace rp58 {
namespace {

constexpr int kHeaderValueIds[] = {1007, 1008, 1009, 1010, 1059, 1061};

// Calls `fn` with each progress window as it is shown.
class ShowWatcher : public QObject {
 public:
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

  void SetUp() override {
    test::TestApp();
    oldCwd = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(work.path()));
    SetDocumentDefaults(defaults);
    PackAll(defaults);
    radioImage = testing::RadioContent(defaults);
  }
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
    const auto bytes = EncodeDocumentFile(defaults.image, defaults.defaultSplit);
    docPath = work / "mine.P58";
    test::WriteBytes(docPath, test::Bytes(bytes.begin(), bytes.end()));
    StartOptions o;
    o.arguments = {QString::fromStdString(docPath)};
    o.workingDirectory = QString::fromStdString(work.path());
    o.programDirectory = QString::fromStdString(program.path());
    o.runtimeDirectory = QString::fromStdString(runtime.path());
    o.prompter = &prompter;
    app = std::make_unique<CRP58App>(o);
    ASSERT_TRUE(app->InitInstance());
    prompter.log.clear();
    prompter.icons.clear();
  }

  // Runs command `id`; `onWindow` is called as the progress window is shown,
  // before its worker starts.
  void Run(int id, std::function<void(CAccessGaugeDlg&)> onWindow = {}) {
    ShowWatcher watcher([this, onWindow](CAccessGaugeDlg& dlg) {
      QObject::connect(&dlg, &CAccessGaugeDlg::GaugeMessageHandled, &dlg,
                       [this, &dlg](CAccessGaugeDlg::GaugeMessage message, int, int) {
                         if (message == CAccessGaugeDlg::GaugeMessage::kSetPos) ++positions;
                         if (message == CAccessGaugeDlg::GaugeMessage::kStatus)
                           statuses << dlg.Status()->text();
                         if (message == CAccessGaugeDlg::GaugeMessage::kDone) {
                           title = dlg.windowTitle();
                           range = dlg.Bar() ? dlg.Bar()->maximum() : -1;
                         }
                       });
      if (onWindow) onWindow(dlg);
    });
    app->MainFrame()->RunCommand(id);
    EXPECT_EQ(watcher.shown, 1);
  }

  CRP58Doc& Doc() { return app->Doc(); }
  std::string Title() { return app->MainFrame()->windowTitle().toStdString(); }
  CRP58View& View() { return *app->MainFrame()->View(); }
  // The image as the command's PackAll leaves it.
  RadioImage PackedImage() {
    DocumentData copy = Doc().Data();
    PackAll(copy);
    return copy.image;
  }
  QString Header() {
    QStringList texts;
    for (int id : kHeaderValueIds) texts << View().HeaderValue(id)->text();
    return texts.join('|');
  }
  // The radio's adjustment and marketing bytes, as the document holds them.
  bool HoldsTheRadiosOwnBytes() {
    const RadioImage& image = Doc().Data().image;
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
  EXPECT_EQ(prompter.log, std::vector<std::string>{"msg 83 "});
  EXPECT_EQ(Title(), "<none> - RP58Win for KR-416/418");
  EXPECT_EQ(Doc().Title(), "<none>");
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_TRUE(Doc().Data().cameFromRadio);
  EXPECT_EQ(Doc().Data().image, radioImage);
  // The grid and the header show the radio's channels and numbers.
  EXPECT_TRUE(View().Grid()->TextMatrix(2, 4).contains("155.5"))
      << View().Grid()->TextMatrix(2, 4).toStdString();
  EXPECT_TRUE(Header().contains(testing::kRadioSerial)) << Header().toStdString();
}

TEST_F(TransferCommands, UploadOfAModifiedDocumentAnsweredNoChangesNothing) {
  Start();
  Doc().Core().SetModified(true);
  const RadioImage before = PackedImage();
  prompter.answers = {Answer::No};
  Run(cmd::kUpload);
  EXPECT_EQ(prompter.log, std::vector<std::string>{"yesno 100"});
  EXPECT_EQ(Doc().Data().image, before);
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
    QObject::connect(&dlg, &CAccessGaugeDlg::GaugeMessageHandled, &dlg, [&dlg](CAccessGaugeDlg::GaugeMessage m, int w, int) {
      if (m == CAccessGaugeDlg::GaugeMessage::kStatus && w == 94) dlg.CancelButton()->click();
    });
    QObject::connect(&dlg, &QDialog::finished, &dlg, [&] {
      // The worker's Done was handled before the window closed.
      endedBeforeClose = !title.isEmpty();
    });
  });
  EXPECT_EQ(statuses, QStringList{"将设备关闭并重新开启"});
  EXPECT_TRUE(endedBeforeClose);
  EXPECT_TRUE(prompter.log.empty());
  EXPECT_EQ(Doc().Data().image, before);
  EXPECT_EQ(Doc().Title().toStdString(), docPath);
  EXPECT_EQ(CAccessGaugeDlg::Current(), nullptr);
}

TEST_F(TransferCommands, DownloadKeepsTheRadiosOwnBytesEvenWhenTheWriteFails) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "accepted");
    TearDown();
    SetUp();
    RadioSimOptions o;
    o.refuseWrite = refused;
    Start(o);
    ASSERT_FALSE(HoldsTheRadiosOwnBytes());
    Run(cmd::kDownloadButton);
    EXPECT_EQ(title, "写入功能");
    EXPECT_EQ(range, 853);
    EXPECT_EQ(prompter.log, std::vector<std::string>{refused ? "msg 101 " : "msg 89 "});
    EXPECT_TRUE(HoldsTheRadiosOwnBytes());
    EXPECT_TRUE(Header().contains(testing::kRadioSerial)) << Header().toStdString();
    EXPECT_EQ(sim->AcceptedWrites(), refused ? 0 : 1);
    if (!refused) {
      EXPECT_EQ(sim->Image(), Doc().Data().image);
    }
  }
}

TEST_F(TransferCommands, DownloadOnAHardwareMismatch) {
  for (const bool service : {false, true}) {
    SCOPED_TRACE(service ? "service mode" : "normal mode");
    TearDown();
    SetUp();
    RadioSimOptions o;
    o.identity = std::array<std::uint8_t, 5>{0x00, 0x01, 0x02, 0x03, 0x04};
    Start(o);
    app->Settings().serviceMode = service;
    if (service) prompter.answers = {Answer::Yes};  // OK
    Run(cmd::kDownload);
    EXPECT_EQ(prompter.log, service ? (std::vector<std::string>{"okcancel 87", "msg 89 "})
                                    : std::vector<std::string>{"msg 87 "});
    EXPECT_EQ(sim->AcceptedWrites(), service ? 1 : 0);
  }
}

TEST_F(TransferCommands, PortThatCannotBeOpenedClosesTheWindowAtOnce) {
  Start({}, true, work / "no-tty");
  Run(cmd::kUpload);
  ASSERT_EQ(prompter.log.size(), 1u);
  EXPECT_EQ(prompter.log[0].rfind("msg 4000 ", 0), 0u) << prompter.log[0];
  EXPECT_NE(prompter.log[0].find("no-tty"), std::string::npos) << prompter.log[0];
  EXPECT_EQ(prompter.icons[0], MessageIcon::Error);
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
  EXPECT_EQ(prompter.log, std::vector<std::string>{"msg 83 "});
  EXPECT_EQ(Doc().Data().image, radioImage);
}

}  // namespace
}  // namespace rp58
