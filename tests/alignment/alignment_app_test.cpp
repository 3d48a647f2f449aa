// Radio > Alignment through the desktop tool: the main window's command,
// the dialogs driven through their widgets, the read and the write in the
// progress window, against the virtual radio on a pseudo-terminal. Message
// boxes are answered by the scripted Prompter. Also the raw view's key.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <thread>

#include "support/qt_test_app.h"
#include "support/scripted_prompter.h"
#include "support/test_support.h"
#include "alignment/adjust_value_dlg.h"
#include "alignment/alignment_dlg.h"
#include "alignment/raw_view_dlg.h"
#include "alignment/raw_view_key.h"
#include "base/command_ids.h"
#include "document/read_archive.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "grid/crp58_view.h"
#include "radio_sim.h"
#include "served_radio.h"

namespace rp58 {
namespace {

// Joins the simulated radio and the whole application in temporary directories, so settings and
// archived reads stay out of the user's own. A test calls StartRadio, then StartApp, then queues
// the prompter's answers and runs the command.
class AlignmentAppTest : public ::testing::Test {
 protected:
  test::TempDir work, program, runtime;
  test::ScriptedPrompter prompter;
  std::unique_ptr<CRP58App> app;
  testing::ServedRadio radio;
  RadioSim* sim = nullptr;
  RadioImage radioImage;
  QString oldCwd;

  void SetUp() override {
    test::TestApp();
    ::setenv("XDG_DATA_HOME", (work / "data").c_str(), 1);
    // The working directory belongs to the whole process, so it is kept here and put back in
    // TearDown.
    oldCwd = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(work.path()));
  }
  void TearDown() override {
    // The application is shut down and destroyed before the radio whose pseudo-terminal it uses.
    if (app) app->ExitInstance();
    app.reset();
    radio.Stop();
    QDir::setCurrent(oldCwd);
  }

  void StartRadio(const RadioSimOptions& options = {}) {
    ASSERT_TRUE(radio.Start(options));
    sim = radio.sim.get();
    // The image as it was before a run, for later comparison with what the radio holds.
    radioImage = radio.image;
  }
  void StartApp() {
    // Maps COM1 to the simulator's device, which is why the radio must already be started. The
    // temporary stream closes at the end of this statement, so the file is complete when
    // InitInstance runs.
    std::ofstream(work / "RP58Win.ini") << "[Devices]\nCOM1=" << sim->DevicePath() << "\n";
    StartOptions o;
    o.workingDirectory = QString::fromStdString(work.path());
    o.programDirectory = QString::fromStdString(program.path());
    o.runtimeDirectory = QString::fromStdString(runtime.path());
    o.instanceName = QStringLiteral("rp58-alignment-test");
    o.prompter = &prompter;
    app = std::make_unique<CRP58App>(o);
    ASSERT_TRUE(app->InitInstance());
    // Drops messages from the startup, so that tests can compare the whole log with what the run
    // itself produced.
    prompter.log.clear();
  }
  DocumentData& Data() { return app->Doc().Data(); }
  std::vector<AlignLogEntry> Frames() const {
    std::vector<AlignLogEntry> out;
    for (const AlignLogEntry& e : sim->Alignment().Log())
      if (e.framed) out.push_back(e);
    return out;
  }
  bool Logged(const std::string& line) const {
    return std::find(prompter.log.begin(), prompter.log.end(), line) != prompter.log.end();
  }

  // Adjusts `item` in the open dialog 190: Enter in its box, the slider to
  // `value`, OK.
  static void AdjustInDialog(CAlignmentDlg& dlg, AlignItem item, int value) {
    // The handler has to be in place before the key press, since the press opens a modal dialog
    // and control comes back once that is closed.
    test::OnModal(QStringLiteral("191"), [value](QWidget* w) {
      auto* slider = qobject_cast<CAdjustValueDlg*>(w);
      slider->Slider()->setValue(value);
      slider->OkButton()->click();
    });
    QLineEdit* box = dlg.ValueBox(item);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
  }
  // Runs the command; `inDialog` acts on dialog 190 once it is up.
  void RunAlignment(std::function<void(CAlignmentDlg&)> inDialog) {
    bool shown = false;
    // Set up before the command for the same reason. The callback must end by closing dialog 190,
    // through OK, Cancel or restore, or RunCommand does not return. The flag catches a run that
    // ends without showing the dialog.
    test::OnModal(QStringLiteral("190"), [&](QWidget* w) {
      shown = true;
      inDialog(*qobject_cast<CAlignmentDlg*>(w));
    });
    app->MainFrame()->RunCommand(cmd::kAlignment);
    EXPECT_TRUE(shown);
  }
};

TEST_F(AlignmentAppTest, ConfirmedRunWritesTheNewAdjustmentBytes) {
  StartRadio();
  StartApp();
  prompter.answers = {Answer::Yes, Answer::Yes};  // caution, then overwrite at the exit
  RunAlignment([](CAlignmentDlg& dlg) {
    QComboBox* list = dlg.ChannelList();
    list->setCurrentIndex(1);
    // QComboBox does not emit activated for a change made by code, so the test emits it as a
    // user's choice would.
    emit list->activated(1);  // channel 2
    AdjustInDialog(dlg, AlignItem::kMicSensitivity, 150);
    AdjustInDialog(dlg, AlignItem::kRfFrequency, 90);
    // click() does not move the focus as a mouse click can, so it is taken out of the value box
    // explicitly.
    dlg.OkButton()->setFocus();
    dlg.OkButton()->click();
  });
  const std::vector<std::string> expected = {
      test::YesNo(sid::kAlignmentCaution), test::Msg(sid::kReadComplete),
      test::YesNo(sid::kOverwriteData), test::Msg(sid::kWriteComplete)};
  EXPECT_EQ(prompter.log, expected);
  const RadioImage after = sim->Image();
  EXPECT_EQ(sim->AcceptedWrites(), 1);
  EXPECT_EQ(after[268], 150);
  EXPECT_EQ(after[267], 90);
  EXPECT_EQ(after[256], 56);  // the radio's own value, read at the entry
  EXPECT_EQ(Data().Hardware().AlignmentByte(268), 150);
  EXPECT_EQ(app->Doc().Title(), QStringLiteral("<none>"));

  bool selected = false, mic = false;
  // Looks for the two frames anywhere in the log, since other selections and preparation frames
  // surround them. Channel 2 appears as index 1.
  for (const AlignLogEntry& f : Frames()) {
    EXPECT_TRUE(f.sumOk);
    selected |= f.code == 0x30 && f.data == std::vector<std::uint8_t>{1};
    mic |= f.code == 0x3B && f.data == std::vector<std::uint8_t>{150};
  }
  EXPECT_TRUE(selected);
  EXPECT_TRUE(mic);
  EXPECT_EQ(sim->Alignment().Log().back().code, 0x20);
}

TEST_F(AlignmentAppTest, EntryReadIsArchivedAndRestoreWritesTheValuesAsRead) {
  StartRadio();
  StartApp();
  prompter.answers = {Answer::Yes, Answer::Yes};  // caution, then overwrite at the exit
  RunAlignment([](CAlignmentDlg& dlg) {
    AdjustInDialog(dlg, AlignItem::kMicSensitivity, 150);
    AdjustInDialog(dlg, AlignItem::kRfFrequency, 90);
    // Found by its object name. It is enabled here because the entry has read the radio, so there
    // are values to go back to.
    auto* restore = dlg.findChild<QPushButton*>(QStringLiteral("restoreAsRead"));
    ASSERT_NE(restore, nullptr);
    EXPECT_TRUE(restore->isEnabled());
    // The click also ends the dialog, and the run goes on to the overwrite question and the write,
    // as the log below shows.
    restore->click();
  });
  EXPECT_EQ(prompter.log, (std::vector<std::string>{
                              test::YesNo(sid::kAlignmentCaution), test::Msg(sid::kReadComplete),
                              test::YesNo(sid::kOverwriteData), test::Msg(sid::kWriteComplete)}));
  // The radio got its factory values back, not the adjusted ones.
  EXPECT_EQ(sim->AcceptedWrites(), 1);
  // Compared with the image from before the run: a write did take place, yet 150 and 90 did not
  // reach the radio.
  EXPECT_EQ(sim->Image()[268], radioImage[268]);
  EXPECT_EQ(sim->Image()[267], radioImage[267]);
  // The read at the entry was kept before anything was adjusted.
  const std::string archive = work / "data/rp58win/reads";
  const std::vector<ArchivedRead> reads = ListArchivedReads(archive);
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].kind, ReadKind::kAlignment);
  EXPECT_EQ(reads[0].written, "");
  RadioImage kept;
  std::string error;
  ASSERT_TRUE(LoadArchivedRead(archive, reads[0], kept, error)) << error;
  // The archive holds the complete image, not just the adjustment bytes.
  EXPECT_EQ(kept, radioImage);
}

TEST_F(AlignmentAppTest, CancelledRunAfterSeveralSlidersWritesNothing) {
  StartRadio();
  StartApp();
  // One answer is enough: after Cancel the overwrite question is not asked.
  prompter.answers = {Answer::Yes};
  RunAlignment([](CAlignmentDlg& dlg) {
    AdjustInDialog(dlg, AlignItem::kMicSensitivity, 150);
    // Several items are adjusted, so that the check afterwards covers more than the last slider.
    AdjustInDialog(dlg, AlignItem::kMaxDeviation, 20);
    AdjustInDialog(dlg, AlignItem::kRxSensitivity, 30);
    dlg.CancelButton()->click();
  });
  EXPECT_EQ(prompter.log, (std::vector<std::string>{test::YesNo(sid::kAlignmentCaution),
                                                    test::Msg(sid::kReadComplete)}));
  EXPECT_EQ(sim->AcceptedWrites(), 0);
  EXPECT_EQ(sim->Image(), radioImage);
  // The unpack after the run shows the values read from the radio again.
  EXPECT_EQ(Data().Hardware().AlignmentByte(268), radioImage[268]);
  EXPECT_EQ(Data().Hardware().AlignmentByte(258), radioImage[258]);
}

TEST_F(AlignmentAppTest, RadioAlreadyPollingIsNotReadAndGetsTheDocumentBlock) {
  RadioSimOptions o;
  o.align.pollingAtStart = true;
  StartRadio(o);
  StartApp();
  // Copied before the run, because the document's values are about to change. The array starts at
  // image byte 254, so byte 267 is own[13].
  const std::array<std::uint8_t, 18> own = Data().Hardware().alignment;
  prompter.answers = {Answer::Yes, Answer::Yes};
  RunAlignment([](CAlignmentDlg& dlg) {
    AdjustInDialog(dlg, AlignItem::kMicSensitivity, 77);
    dlg.OkButton()->setFocus();
    dlg.OkButton()->click();
  });
  // No read-complete message appears, as the read is skipped for a radio that already polls.
  EXPECT_EQ(prompter.log, (std::vector<std::string>{test::YesNo(sid::kAlignmentCaution),
                                                    test::YesNo(sid::kOverwriteData),
                                                    test::Msg(sid::kWriteComplete)}));
  EXPECT_EQ(sim->ReadBlocksSent(), 0);
  const RadioImage after = sim->Image();
  for (std::size_t at = 254; at <= 271; ++at) {
    if (at == 268) continue;
    EXPECT_EQ(after[at], own[at - 254]) << at;
  }
  EXPECT_EQ(after[268], 77);
}

TEST_F(AlignmentAppTest, DeclinedCautionTouchesNothing) {
  StartRadio();
  StartApp();
  prompter.answers = {Answer::No};
  // Calls the command directly, since RunAlignment expects dialog 190 to appear and here it must
  // not.
  app->MainFrame()->RunCommand(cmd::kAlignment);
  EXPECT_EQ(prompter.log, (std::vector<std::string>{test::YesNo(sid::kAlignmentCaution)}));
  EXPECT_EQ(sim->ReadBlocksSent(), 0);
  EXPECT_TRUE(sim->Alignment().Log().empty());
}

TEST_F(AlignmentAppTest, ShiftF9OpensTheRawViewOnlyInServiceMode) {
  StartRadio();
  StartApp();
  // The raw view has 16 bytes to a row, after one heading row and one heading column. Byte 0x1a5
  // is in data row 26, column 5, and so in cell (27, 6), shown as "0a". The next cell holds a zero
  // byte, and cell (27, 15), for 0x1ae, is blank.
  Data().EditRawImage()[0x1a5] = 0x0A;
  Data().SetDefaultSplit(0.0);
  QWidget* body = app->MainFrame()->View()->Grid()->Body();
  // Sends the key straight to the grid's body, where the shortcut is handled, without depending on
  // window focus.
  const auto press = [body](Qt::KeyboardModifiers mods) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_F9, mods);
    return QApplication::sendEvent(body, &e) && e.isAccepted();
  };
  int opened = 0;
  QString last;
  const auto expectDialog = [&] {
    test::OnModal(QStringLiteral("170"), [&](QWidget* w) {
      ++opened;
      auto* dlg = qobject_cast<CRawViewDlg*>(w);
      last = dlg->CellText(27, 6) + "|" + dlg->CellText(27, 7) + "|" + dlg->CellText(27, 15);
      dlg->OkButton()->click();
    });
  };
  press(Qt::ShiftModifier);
  press(Qt::NoModifier);
  QTest::qWait(50);
  EXPECT_EQ(opened, 0);

  // Service mode alone does not open the view; the plain key still does nothing, and Shift is
  // needed as well.
  app->Settings().serviceMode = true;
  press(Qt::NoModifier);
  QTest::qWait(50);
  EXPECT_EQ(opened, 0);
  // Registered just before the press that should open the dialog. The handler reads the cells and
  // closes it, so the count and text are ready when press returns.
  expectDialog();
  press(Qt::ShiftModifier);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(last, QStringLiteral("0a|00|"));
}

}  // namespace
}  // namespace rp58
