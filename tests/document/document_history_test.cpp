#include "document/document_history.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "base/command_ids.h"
#include "document/document.h"
#include "image/signalling_settings.h"
#include "support/scripted_prompter.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

// A document in a scratch working directory, started from the defaults.
class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedCwd = std::filesystem::current_path();
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    doc.NewDocumentStep();
  }
  void TearDown() override { std::filesystem::current_path(savedCwd); }

  // An edit as the grid makes it: the channel, the modified flag, the step.
  bool EditRx(int channel, double rx) {
    doc.Data().EditChannels().Entry(channel).rx = rx;
    doc.SetModified();
    return doc.RecordStep({sid::kStepEdit, std::to_string(channel)});
  }
  double Rx(int channel) const { return doc.Data().Channels().Entry(channel).rx; }
  // What a successful read does (the worker, then the main window's unpack).
  void ReadRadio(const RadioImage& radio) {
    doc.Data().EditRawImage() = radio;
    doc.SetFileName(std::string(kUntitled));
    doc.Data().SetCameFromRadio(true);
    doc.SetModified(false);
    UnpackAll(doc.Data());
    doc.RecordStep({cmd::kUpload, {}});
  }

  test::TempDir dir;
  std::filesystem::path savedCwd;
  test::ScriptedPrompter prompter;
  Document doc{prompter, dir / "prog"};
};

// Each kind of change a command or an edit makes is one step, and undoing it
// gives back the state before; a change of nothing (or of the file name
// alone) records nothing.
TEST_F(HistoryTest, EveryKindOfChangeIsOneStepThatUndoes) {
  struct Case {
    const char* what;
    std::function<void(DocumentData&)> change;
    bool isStep;
  };
  const Case cases[] = {
      {"channel field", [](DocumentData& d) { d.EditChannels().Entry(3).squelchLevel = 9; }, true},
      {"channel in use", [](DocumentData& d) { d.EditChannels().Entry(5).inUse = false; }, true},
      {"priority role", [](DocumentData& d) { d.EditChannels().priorityChannel = 4; }, true},
      {"default split", [](DocumentData& d) { d.SetDefaultSplit(0.6); }, true},
      {"hardware (band)", [](DocumentData& d) { d.EditHardware().band = Band::Uhf; }, true},
      {"marketing", [](DocumentData& d) { d.EditMarketing().serialNumber = "12345678"; }, true},
      {"image bytes a dialog edits",
       [](DocumentData& d) {
         SignallingSettings s;
         s.Unpack(d.RawImage(), d.EditToneFormat());
         s.ani.code = s.ani.code == "123" ? "456" : "123";
         SignallingSettings::PackAni(s.ani, d.EditRawImage());
       },
       true},
      {"came-from-radio flag", [](DocumentData& d) { d.SetCameFromRadio(true); }, true},
      {"marketing-edited flag", [](DocumentData& d) { d.SetMarketingEdited(true); }, true},
      {"2-tone format", [](DocumentData& d) { d.SetToneFormat(TwoToneFormat::Custom); }, true},
      {"nothing", [](DocumentData&) {}, false},
      {"current channel only", [](DocumentData& d) { d.EditChannels().currentChannel = 7; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.NewDocumentStep();
    const DocumentState before = doc.CurrentState();
    c.change(doc.Data());
    doc.SetModified();
    EXPECT_EQ(doc.RecordStep({sid::kStepChange, {}}), c.isStep);
    EXPECT_EQ(doc.History().CanUndo(), c.isStep);
    if (!c.isStep) continue;
    const DocumentState after = doc.CurrentState();
    ASSERT_TRUE(doc.Undo());
    EXPECT_FALSE(doc.History().Differs(before));
    EXPECT_FALSE(doc.IsModified());  // back at the state the document started from
    ASSERT_TRUE(doc.Redo());
    EXPECT_FALSE(doc.History().Differs(after));
    EXPECT_TRUE(doc.IsModified());
  }
}

TEST_F(HistoryTest, RedoAfterUndoAndANewBranchForgetsTheRedo) {
  EditRx(1, 145.0);
  EditRx(2, 146.0);
  EditRx(3, 147.0);
  EXPECT_EQ(doc.History().UndoName(), (StepName{sid::kStepEdit, "3"}));
  ASSERT_TRUE(doc.Undo());
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(Rx(2), 150.0);
  EXPECT_EQ(Rx(3), 150.0);
  EXPECT_EQ(doc.History().RedoName(), (StepName{sid::kStepEdit, "2"}));
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(Rx(2), 146.0);
  EXPECT_EQ(Rx(3), 150.0);

  // A new step here is a new branch: channel 3's edit can no longer be redone.
  EditRx(4, 148.0);
  EXPECT_FALSE(doc.History().CanRedo());
  EXPECT_FALSE(doc.Redo());
  EXPECT_EQ(doc.History().Position(), 3u);
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(Rx(4), 150.0);
  EXPECT_EQ(Rx(2), 146.0);
  while (doc.Undo()) {
  }
  EXPECT_EQ(Rx(1), 150.0);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.Undo());
}

// Back at the saved state the document is unmodified; the save moves that
// mark and keeps the history; New forgets it.
TEST_F(HistoryTest, TheSavedStateIsUnmodifiedAndSaveKeepsTheHistory) {
  const std::string path = (dir / "a.p58");
  prompter.paths = {path};
  EditRx(1, 145.0);
  ASSERT_TRUE(doc.SaveAs());
  doc.RecordStep({cmd::kFileSaveAs, {}});  // as the main window does after the command
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(doc.History().CanUndo());

  EditRx(2, 146.0);
  EXPECT_TRUE(doc.IsModified());
  ASSERT_TRUE(doc.Undo());
  EXPECT_FALSE(doc.IsModified());  // what a.p58 holds
  ASSERT_TRUE(doc.Undo());
  EXPECT_TRUE(doc.IsModified());    // before the save: a.p58 holds channel 1's edit
  EXPECT_EQ(doc.FileName(), path);  // the save's name stays
  ASSERT_TRUE(doc.Redo());
  EXPECT_FALSE(doc.IsModified());

  // A change that nobody recorded is recorded before the save, so the saved
  // mark sits on what was written.
  doc.Data().EditChannels().Entry(9).rx = 160.0;
  doc.SetModified();
  ASSERT_TRUE(doc.Save());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.History().UndoName(), (StepName{sid::kStepChange, {}}));
  ASSERT_TRUE(doc.Undo());
  EXPECT_TRUE(doc.IsModified());

  prompter.answers = {Answer::No};
  ASSERT_TRUE(doc.New());
  EXPECT_FALSE(doc.History().CanUndo());
  EXPECT_FALSE(doc.History().CanRedo());
}

// After a read, undo gives back the document as it was before the read, its
// name included; redo the radio's data, unmodified (it is what the radio has).
TEST_F(HistoryTest, UndoOfAReadGivesBackTheDocumentBeforeIt) {
  const std::string path = (dir / "before.p58");
  prompter.paths = {path};
  EditRx(6, 151.0);
  ASSERT_TRUE(doc.SaveAs());
  doc.RecordStep({cmd::kFileSaveAs, {}});

  DocumentData radio;
  SetDocumentDefaults(radio);
  radio.EditChannels().Entry(1).rx = 155.0;
  radio.EditChannels().Entry(1).rxFamily =
      radio.Hardware().SnapFrequency(radio.EditChannels().Entry(1).rx);
  PackAll(radio);
  ReadRadio(radio.RawImage());
  EXPECT_EQ(doc.FileName(), "<none>");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.History().UndoName(), (StepName{32820, {}}));

  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.FileName(), path);
  EXPECT_FALSE(doc.IsModified());  // what before.p58 holds
  EXPECT_FALSE(doc.Data().CameFromRadio());
  EXPECT_EQ(Rx(6), 151.0);
  EXPECT_EQ(Rx(1), 150.0);

  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(doc.FileName(), "<none>");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(doc.Data().CameFromRadio());
  EXPECT_EQ(Rx(1), 155.0);
  EXPECT_EQ(Rx(6), 150.0);
}

// No file holds an untitled document: every untitled state left unmodified
// (the fresh start, each read) stays unmodified when undone or redone to.
TEST_F(HistoryTest, UntitledStatesLeftUnmodifiedStayUnmodified) {
  ASSERT_EQ(doc.FileName(), "<none>");
  DocumentData radio;
  SetDocumentDefaults(radio);
  radio.EditChannels().Entry(2).squelchLevel = 9;
  PackAll(radio);
  ReadRadio(radio.RawImage());
  EditRx(3, 146.0);
  ASSERT_TRUE(doc.Undo());
  EXPECT_FALSE(doc.IsModified());  // the radio's data
  ASSERT_TRUE(doc.Undo());
  EXPECT_FALSE(doc.IsModified());  // the fresh start
  ASSERT_TRUE(doc.Redo());
  ASSERT_TRUE(doc.Redo());
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(HistoryTest, OpenClearsTheHistoryAndTheOldestStepsGoBeyondTheLimit) {
  for (std::size_t i = 0; i < DocumentHistory::kMaxSteps + 5; ++i)
    EditRx(1 + static_cast<int>(i % 16), 140.0 + static_cast<double>(i) * 0.1);
  EXPECT_EQ(doc.History().Steps(), DocumentHistory::kMaxSteps);
  std::size_t undone = 0;
  while (doc.Undo()) ++undone;
  EXPECT_EQ(undone, DocumentHistory::kMaxSteps);
  EXPECT_TRUE(doc.IsModified());  // the start is no longer in the history

  const std::string path = (dir / "other.p58");
  {
    DocumentData d;
    SetDocumentDefaults(d);
    PackAll(d);
    ASSERT_TRUE(WriteDocumentFile(path, d, prompter));
  }
  prompter.paths = {path};
  prompter.answers = {Answer::No};
  ASSERT_TRUE(doc.Open());
  EXPECT_EQ(doc.History().Steps(), 0u);
  EXPECT_FALSE(doc.IsModified());
}

TEST(ChannelRangeTest, OneChannelOrARun) {
  EXPECT_EQ(ChannelRange(3, 3), "3");
  EXPECT_EQ(ChannelRange(3, 6), "3\u20136");
  EXPECT_EQ(ChannelRange(6, 3), "3\u20136");
}

}  // namespace
}  // namespace rp58
